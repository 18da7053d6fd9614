// Opening balances, InventoryBeginningBalance: the list's Add takes its 47
// values in the order of the table's columns and Save puts each into its own
// column; the rows of one item on several dates are reached by the caller's
// clause, and a listed row of one date saves into that row alone.
#include <gtest/gtest.h>

#include "core/stock/InventoryBeginningBalance.h"
#include "platform/runtime/Conversions.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::ColType;
using tol::InventoryBeginningBalance;
using tol::InventoryBeginningBalanceList;

// The clause test compares a loaded Tanggal with this day, so it has to match the literal
// #12/1/2026#, where the month comes first.
const rt::DateTime kFirstDay = rt::DateTime::fromParts(2026, 12, 1);

// Raw units are ten-thousandths, so Money(2) is 20025 raw, or 2.0025. The whole part tells the
// column, and the 25 fills the last two of the four decimals, so rounding to two places would
// show.
rt::Currency Money(int column) { return rt::Currency::fromRaw(10000 * column + 25); }

// What the Add below passes for the column at that index (from 0).
rt::Variant Passed(ColType t, int column) {
    // The value follows from the column's type and index alone, so it has to agree with the
    // literals in the Add call: index 5 is a Single and gives 5.5, index 40 is a Currency and
    // gives Money(40). A type without a case expects an empty Variant.
    switch (t) {
    case ColType::Text: return rt::Variant("BRG-01");
    case ColType::Date: return rt::Variant(kFirstDay);
    case ColType::Currency: return rt::Variant(Money(column));
    // Halves this small are exact in a float, so the tests can compare with == even after a trip
    // through the database.
    case ColType::Single: return rt::Variant(static_cast<float>(column) + 0.5f);
    case ColType::Boolean: return rt::Variant(true);
    default: return rt::Variant();
    }
}

using Balances = fwtest::FrameworkDb;

TEST_F(Balances, AddTakesTheFortySevenValuesInTheColumnsOrderAndSaveStoresEachInItsColumn) {
    InventoryBeginningBalanceList list;
    // Each number carries its column's index from 0, so two neighbours of the same type that
    // changed places would be noticed. The flag at index 42 can only be true, and the last
    // argument is the list's key, not a column.
    auto b = list.Add("BRG-01", kFirstDay, Money(2), Money(3), Money(4), 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f,
                      12.5f, 13.5f, 14.5f, 15.5f, 16.5f, 17.5f, 18.5f, 19.5f, 20.5f, 21.5f, 22.5f, 23.5f, 24.5f, 25.5f,
                      26.5f, 27.5f, 28.5f, 29.5f, 30.5f, 31.5f, 32.5f, 33.5f, 34.5f, 35.5f, 36.5f, 37.5f, 38.5f, 39.5f,
                      Money(40), Money(41), true, Money(43), Money(44), 45.5f, Money(46), ":BRG-01");
    ASSERT_EQ(list.Count(), 1);
    // Add returns the same object the list holds under the key, so the Save below acts on the
    // list's own entry.
    EXPECT_EQ(list.Item(":BRG-01"), b);
    EXPECT_TRUE(b->IsNew());
    EXPECT_TRUE(b->IsDirty());

    const tol::TableDef& d = InventoryBeginningBalance::Def();
    ASSERT_EQ(d.columns.size(), 47u);
    // The loop below goes by index only; these getters tie property names to positions, from
    // QtyAwalGD1 at 5 to harga at 46.
    EXPECT_EQ(b->QtyAwalGD1(), 5.5f);
    EXPECT_EQ(b->QtyAkhirGD10(), 34.5f);
    EXPECT_EQ(b->TtlQtyTrans(), 36.5f);
    EXPECT_EQ(b->AmountOUT(), Money(41));
    EXPECT_EQ(b->hpp_akhir(), Money(44));
    EXPECT_EQ(b->harga(), Money(46));
    for (int i = 0; i < 47; ++i) {
        const tol::ColumnDef& c = d.columns[static_cast<size_t>(i)];
        EXPECT_TRUE(b->Value(i) == Passed(c.type, i)) << c.name;
    }

    ASSERT_TRUE(b->Save());
    EXPECT_EQ(Boxes().Count(), 0u);
    for (int i = 0; i < 47; ++i) {
        const tol::ColumnDef& c = d.columns[static_cast<size_t>(i)];
        // No Where clause is needed, as the row just saved is the only one this test adds.
        // CoerceTo brings the stored value to the column's type first, so the comparison does not
        // depend on the type the database returns.
        rt::Variant stored = Scalar("Select [" + c.name + "] From [Inventory Beginning Balance]");
        EXPECT_TRUE(tol::CoerceTo(stored, c.type) == Passed(c.type, i)) << c.name;
    }
}

TEST(BalanceFields, FortySevenNamesSetByPropertyNameReadAsTheCleanerDecides) {
    InventoryBeginningBalanceList list;
    EXPECT_EQ(list.GetFieldCount(), 47);
    EXPECT_EQ(list.GetFieldName(1), "Item Number");
    EXPECT_EQ(list.GetFieldName(6), "Qty Awal GD1");
    EXPECT_EQ(list.GetFieldName(47), "harga");
    // Positions run from 1 to 47; one past the end gives an empty name.
    EXPECT_EQ(list.GetFieldName(48), "");

    InventoryBeginningBalance b;
    // Neither the lower-case name nor the column name with its spaces sets the field, and an
    // unmatched name leaves the object unchanged. Only the exact property name works, and the
    // integer 5 is then held as 5.0f.
    b.SetDataByName("qtyawalgd1", rt::Variant(5));
    b.SetDataByName("Qty Awal GD1", rt::Variant(5));
    EXPECT_FALSE(b.IsDirty());
    b.SetDataByName("QtyAwalGD1", rt::Variant(5));
    EXPECT_TRUE(b.IsDirty());
    EXPECT_EQ(b.QtyAwalGD1(), 5.0f);
    EXPECT_TRUE(b.GetDataByName("Qty Awal GD1") == rt::Variant(5.0f));

    // The cleaner takes the underscore out of "hpp_awal", so no property
    // answers a read by that name; setting by the property name reaches it.
    b.SetDataByName("hpp_awal", rt::Variant(1250));
    EXPECT_EQ(b.hpp_awal(), rt::Currency::fromInt(1250));
    EXPECT_TRUE(b.GetDataByName("hpp_awal").isEmpty());
    // Reading by position comes back empty too. Position 44 counts from 1, so it is index 43, just
    // before hpp_akhir.
    EXPECT_TRUE(b.GetData(44).isEmpty());
    b.setflagawal(true);
    EXPECT_TRUE(b.GetDataByName("FlagAwal") == rt::Variant(true));
}

TEST_F(Balances, RowsOfOneItemOnSeveralDatesAreReachedByTheClause) {
    const std::string insert =
        "INSERT INTO [Inventory Beginning Balance] ([Item Number], Tanggal, [Qty Awal GD1]) VALUES ('BRG-01', ";
    for (const char* day : {"#11/1/2026#", "#12/1/2026#"}) Exec(insert + day + ", 4)");
    // Both rows would get the key ":BRG-01", so the date in the clause is what makes that key
    // stand for the December row.
    auto december = InventoryBeginningBalance().LoadList("WHERE a.[Item Number]='BRG-01' AND a.Tanggal=#12/1/2026#");
    ASSERT_TRUE(december);
    ASSERT_EQ(december->Count(), 1);
    auto b = december->Item(":BRG-01");
    EXPECT_TRUE(b->Tanggal() == kFirstDay);
    b->setQtyAwalGD1(9.5f);
    ASSERT_TRUE(b->Save());
    // Still two rows: the save updated one and added none.
    EXPECT_EQ(RowCount("Inventory Beginning Balance"), 2);
    auto qtyOn = [&](const std::string& day) {
        return rt::CSng(Scalar("Select [Qty Awal GD1] From [Inventory Beginning Balance] Where Tanggal=" + day));
    };
    // November was inserted first, so a save that looked for the item alone could have changed
    // that row instead; its 4 has to stay.
    EXPECT_EQ(qtyOn("#12/1/2026#"), 9.5f);
    EXPECT_EQ(qtyOn("#11/1/2026#"), 4.0f);
}

}  // namespace
