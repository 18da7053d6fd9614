// The bill line InvoiceLineitems: a key the database numbers, the unit
// defaults of Save, the six columns only Load reads, and the list the till
// creates and fills itself.
#include <gtest/gtest.h>

#include "core/invoices/InvoiceLineitems.h"
#include "platform/com/Registry.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InvoiceLineitems;
using tol::InvoiceLineitemsList;
using LinePtr = std::shared_ptr<InvoiceLineitems>;

// Line builds an unsaved line, and Stored reads one column straight from the table, so the tests
// can tell what was written from what the object holds.
class LineTest : public fwtest::FrameworkDb {
protected:
    // A line as the till's split-bill screen fills one.
    static LinePtr Line(const std::string& bill, const std::string& item) {
        // Line number, units and the six columns only Load reads are left unset; the tests that
        // need them set them themselves. The amounts agree with each other: 2 x 18810 = 37620, 5
        // percent of that is the discount of 1881, and 35739 remains.
        auto l = std::make_shared<InvoiceLineitems>();
        l->setInvoiceNumber(bill);
        l->setItemNumber(item);
        l->setQuantity(2.0f);
        l->setDescription("Nasi goreng");
        l->setPrice(rt::Currency::fromInt(18810));
        l->setDiscount(0.05f);
        l->setTaxable(true);
        l->setWarehouseCode("G1");
        l->setAmount(rt::Currency::fromInt(35739));
        l->setCurrencyCode("IDR");
        l->setCurrencyRate(rt::Currency::fromInt(1));
        l->setDiscountAmount(rt::Currency::fromInt(1881));
        l->setMUQty(2.0f);
        return l;
    }
    // The column name is pasted between brackets, so it is given without them.
    rt::Variant Stored(const std::string& column, int32_t line) {
        return Scalar("Select [" + column + "] From [Invoice Lineitems] Where [Line Number]=" + std::to_string(line));
    }
};

// After the insert the object must carry the number of its own row, or its next Save could not
// find that row.
TEST_F(LineTest, NewLineTakesTheNumberTheDatabaseGaveIt) {
    LinePtr first = Line("B-1", "NG01"), second = Line("B-1", "ES02");
    int saved = 0;
    first->OnRecordSaved.connect([&](tol::TableRecord&) { ++saved; });
    ASSERT_TRUE(first->Save(true));
    ASSERT_TRUE(second->Save(true));
    // Only the first line has a listener, so one save gives one event and the second line's save
    // is not heard.
    EXPECT_EQ(saved, 1);
    EXPECT_GT(first->LineNumber(), 0);
    EXPECT_GT(second->LineNumber(), first->LineNumber());
    // The original key moves along with the new number. The update further down relies on it.
    EXPECT_TRUE(first->OriginalKey() == rt::Variant(first->LineNumber()));
    EXPECT_FALSE(first->IsNew());
    EXPECT_FALSE(first->IsDirty());
    EXPECT_EQ(rt::CStr(Stored("Item Number", second->LineNumber())), "ES02");

    // Saved again, the first line updates its own row.
    first->setQuantity(3.0f);
    ASSERT_TRUE(first->Save());
    // Still two rows: the second Save changed the row instead of inserting another.
    EXPECT_EQ(RowCount("Invoice Lineitems"), 2);
    EXPECT_EQ(rt::CDbl(Stored("Quantity", first->LineNumber())), 3.0);
}

// A number set by the caller is dropped in both directions: an insert takes the database's number,
// and an update goes to the row the line was loaded from.
TEST_F(LineTest, AGivenLineNumberNeverReachesTheTable) {
    LinePtr l = Line("B-1", "NG01");
    l->setLineNumber(500);
    ASSERT_TRUE(l->Save());
    EXPECT_NE(l->LineNumber(), 500);
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Invoice Lineitems] Where [Line Number]=500")), 0);

    LinePtr other = Line("B-1", "ES02");
    ASSERT_TRUE(other->Save());
    InvoiceLineitems loaded;
    ASSERT_TRUE(loaded.Load(l->LineNumber()));
    // This is the number of a row that exists. If Save looked for its row by the current
    // LineNumber, "TEH03" would overwrite the other line.
    loaded.setLineNumber(other->LineNumber());
    loaded.setItemNumber("TEH03");
    ASSERT_TRUE(loaded.Save());
    // Save also puts the object's own number back, so the object and its row agree again.
    EXPECT_EQ(loaded.LineNumber(), l->LineNumber());
    EXPECT_EQ(rt::CStr(Stored("Item Number", l->LineNumber())), "TEH03");
    EXPECT_EQ(rt::CStr(Stored("Item Number", other->LineNumber())), "ES02");
}

// The units given to the line and the ones expected in its row.
struct UnitCase {
    const char* unit;
    const char* multiUnit;
    const char* storedUnit;
    const char* storedMultiUnit;
};
// The unit is settled first and the multi unit falls back on the result: with both empty, Unit
// becomes PCS and Multi Unit follows it, while BOX alone gives BOX twice. A multi unit that was
// given is kept, and has no effect on an empty unit.
const UnitCase kUnits[] = {
    {"", "", "PCS", "PCS"},
    {"BOX", "", "BOX", "BOX"},
    {"", "LUSIN", "PCS", "LUSIN"},
    {"BOX", "LUSIN", "BOX", "LUSIN"},
};

// Each case inserts a row of its own and reads it back by its number, so the rows of earlier cases
// do not get in the way.
TEST_F(LineTest, EmptyUnitsAreStoredAsPcsOrTheLinesUnit) {
    for (const UnitCase& c : kUnits) {
        LinePtr l = Line("B-1", "NG01");
        l->setUnit(c.unit);
        l->setMultiUnit(c.multiUnit);
        ASSERT_TRUE(l->Save());
        EXPECT_EQ(rt::CStr(Stored("Unit", l->LineNumber())), c.storedUnit) << c.unit << "/" << c.multiUnit;
        EXPECT_EQ(rt::CStr(Stored("Multi Unit", l->LineNumber())), c.storedMultiUnit) << c.unit << "/" << c.multiUnit;
        // The object keeps what it was given.
        EXPECT_EQ(l->Unit(), c.unit);
        EXPECT_EQ(l->MultiUnit(), c.multiUnit);
    }
}

// The first Save stored BTL in both columns and Load brought both back. Emptying Unit therefore
// gives PCS for that column alone, and Multi Unit keeps the loaded BTL.
TEST_F(LineTest, LoadedLineWhoseUnitIsEmptiedGetsPcs) {
    LinePtr l = Line("B-1", "NG01");
    l->setUnit("BTL");
    ASSERT_TRUE(l->Save());
    // A second object is needed here: l itself still has an empty multi unit, which would follow
    // the new unit.
    InvoiceLineitems loaded;
    ASSERT_TRUE(loaded.Load(l->LineNumber()));
    loaded.setUnit("");
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(rt::CStr(Stored("Unit", l->LineNumber())), "PCS");
    EXPECT_EQ(rt::CStr(Stored("Multi Unit", l->LineNumber())), "BTL");
}

// Forex Price, Base Curr Amount, Disc_2, Disc_Amount_2, Disc_3 and
// Disc_Amount_3 come in through Load only.
TEST_F(LineTest, SixColumnsAreReadByLoadAlone) {
    LinePtr l = Line("B-1", "NG01");
    ASSERT_TRUE(l->Save());
    const std::string n = std::to_string(l->LineNumber());
    // Save does not write these columns, so the values are put into the row directly.
    Exec("Update [Invoice Lineitems] Set [Forex Price]=25, [Disc_2]=5, [Disc_Amount_3]=7 Where [Line Number]=" + n);

    InvoiceLineitems loaded;
    ASSERT_TRUE(loaded.Load(l->LineNumber()));
    EXPECT_EQ(loaded.ForexPrice(), rt::Currency::fromInt(25));
    EXPECT_EQ(loaded.Disc_2(), 5.0f);
    EXPECT_EQ(loaded.Disc_Amount_3(), rt::Currency::fromInt(7));

    // CopyMe leaves the six at their zero values but does copy the line number and the ordinary
    // columns.
    auto copy = loaded.CopyMe();
    EXPECT_EQ(copy->ForexPrice(), rt::Currency());
    EXPECT_EQ(copy->Disc_2(), 0.0f);
    EXPECT_EQ(copy->ItemNumber(), "NG01");
    EXPECT_EQ(copy->Price(), loaded.Price());
    EXPECT_EQ(copy->LineNumber(), loaded.LineNumber());

    // The clause names the table by the alias a, so the statement LoadList builds has to keep that
    // alias.
    auto list = InvoiceLineitems().LoadList(" WHERE a.[Line Number]=" + n);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->ForexPrice(), rt::Currency());
    EXPECT_EQ(list->Item(1)->Disc_2(), 0.0f);
    // The list's key for a loaded line is a colon followed by its line number.
    EXPECT_TRUE(list->Item(":" + n));

    // Set on the object, they make it dirty, but Save leaves the row's values.
    loaded.setForexPrice(rt::Currency::fromInt(99));
    EXPECT_TRUE(loaded.IsDirty());
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(rt::CDbl(Stored("Forex Price", l->LineNumber())), 25.0);
    // Loading again replaces the 99 that was never stored with the row's 25.
    ASSERT_TRUE(loaded.Load(l->LineNumber()));
    EXPECT_EQ(loaded.ForexPrice(), rt::Currency::fromInt(25));
}

// The till writes these columns with its own statements; Save of a line
// through the class leaves them as they are.
TEST_F(LineTest, TableHoldsTheTillsOwnColumnsAndSaveLeavesThem) {
    LinePtr l = Line("B-1", "NG01");
    ASSERT_TRUE(l->Save());
    const std::string n = std::to_string(l->LineNumber());
    Exec(
        "Update [Invoice Lineitems] Set [Discount Addition]=100, [PPN Amount]=1881, [Nett Amount]=18810, "
        "[SC Amount]=940, [employee_id]='E1', [line_order_type]='T', [start_time]=#12/14/2026 19:00:00#, "
        "[duration_minute]=90 Where [Line Number]=" +
        n);
    // The object knows nothing of the direct update. The new quantity makes it dirty, so Save
    // really writes the row and the checks below mean something.
    l->setQuantity(4.0f);
    ASSERT_TRUE(l->Save());
    EXPECT_EQ(rt::CDbl(Stored("PPN Amount", l->LineNumber())), 1881.0);
    EXPECT_EQ(rt::CDbl(Stored("Nett Amount", l->LineNumber())), 18810.0);
    EXPECT_EQ(rt::CDbl(Stored("SC Amount", l->LineNumber())), 940.0);
    EXPECT_EQ(rt::CDbl(Stored("Discount Addition", l->LineNumber())), 100.0);
    EXPECT_EQ(rt::CStr(Stored("employee_id", l->LineNumber())), "E1");
    EXPECT_EQ(rt::CDbl(Stored("duration_minute", l->LineNumber())), 90.0);
    EXPECT_EQ(rt::CDbl(Stored("Quantity", l->LineNumber())), 4.0);
}

// A failed Load does not leave the previous line in place: the object that held NG01 ends up new
// and empty. A missing number, even a negative one, is an ordinary false and shows no box.
TEST_F(LineTest, MissingLineLoadsFalse) {
    LinePtr l = Line("B-1", "NG01");
    ASSERT_TRUE(l->Save());
    InvoiceLineitems o;
    ASSERT_TRUE(o.Load(l->LineNumber()));
    EXPECT_FALSE(o.Load(l->LineNumber() + 1000));
    EXPECT_FALSE(o.Load(-3));
    EXPECT_TRUE(o.IsNew());
    EXPECT_EQ(o.ItemNumber(), "");
    EXPECT_EQ(o.ShipDate(), rt::Date());
    EXPECT_EQ(Boxes().Count(), 0u);
}

// The split-bill screen: the till creates the list itself, fills it with
// fresh lines under keys of its own, reads them back by position and saves
// each one as a new row.
TEST_F(LineTest, TillFillsItsOwnListAndSavesEachLine) {
    // The list is created by its registered name, as the till does it, and comes back as a general
    // object, so the cast also proves that the right class is behind the name.
    rt::ObjectPtr created = com::CreateObject("TOL_BASE.InvoiceLineitemsList");
    auto list = std::dynamic_pointer_cast<InvoiceLineitemsList>(created);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    const char* items[] = {"NG01", "ES02", "TEH03"};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->AddExisting(Line("B-7", items[i]), "row" + std::to_string(i)));
    // Keys ignore letter case, so "ROW1" meets the existing "row1" and the count stays at three.
    EXPECT_FALSE(list->AddExisting(Line("B-7", "XX"), "ROW1"));  // a repeated key is refused quietly
    ASSERT_EQ(list->Count(), 3);
    for (int i = 1; i <= list->Count(); ++i) {
        // Positions count from one and follow the order of adding, hence items[i - 1].
        LinePtr l = list->Item(i);
        EXPECT_EQ(l->ItemNumber(), items[i - 1]);
        ASSERT_TRUE(l->Save(true));
    }
    // The keys given by the caller still work after the lines were saved and received their
    // numbers.
    EXPECT_EQ(list->Item("row2")->ItemNumber(), "TEH03");
    EXPECT_EQ(rt::CLng(Scalar("Select Count(*) From [Invoice Lineitems] Where [Invoice Number]='B-7'")), 3);
}

// A list key is made from the line number, which is 0 before the first Save. Two unsaved lines
// both get ":0" and the second is refused, so fresh lines need keys of the caller's own, as in the
// split-bill test above.
TEST_F(LineTest, UnsavedLinesShareTheirListKey) {
    InvoiceLineitemsList list;
    LinePtr a = Line("B-1", "A"), b = Line("B-1", "B");
    EXPECT_EQ(list.Key(*a), ":0");
    EXPECT_TRUE(list.AddExisting(a, list.Key(*a)));
    EXPECT_FALSE(list.AddExisting(b, list.Key(*b)));
    EXPECT_EQ(list.Count(), 1);
    // The refused line is not harmed: it saves on its own, and its new number gives it a distinct
    // key.
    ASSERT_TRUE(b->Save());
    EXPECT_EQ(list.Key(*b), ":" + std::to_string(b->LineNumber()));
}

// The last six arguments are the load-only values. All are nonzero, 5 for the forex price and 10
// and 3 for the two discounts, so one that was taken over would show.
TEST_F(LineTest, ListAddIgnoresTheSixLoadOnlyValues) {
    InvoiceLineitemsList list;
    const rt::DateTime day = rt::DateTime::fromParts(2026, 12, 14);
    const rt::Currency c1 = rt::Currency::fromInt(1);
    LinePtr l = list.Add("B-1", 4, "NG01", 2.0f, "PRS", "Nasi", c1, 0.1f, true, false, day, 1.0f, 0.0f, "SN", "JR",
                         "cm", c1, "red", "L", "G1", 400, c1, "IDR", c1, c1, "A", "box", "PRS", 2.0f, c1,
                         rt::Currency::fromInt(5), c1, 10.0f, c1, 3.0f, c1);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->IsNew());
    EXPECT_TRUE(l->IsDirty());
    // Add keeps the given number on the object; it is Save that replaces it.
    EXPECT_EQ(l->LineNumber(), 4);
    EXPECT_EQ(l->ShipDate(), day);
    EXPECT_EQ(l->MUHarga(), c1);
    EXPECT_EQ(l->ForexPrice(), rt::Currency());
    EXPECT_EQ(l->BaseCurrAmount(), rt::Currency());
    EXPECT_EQ(l->Disc_2(), 0.0f);
    EXPECT_EQ(l->Disc_3(), 0.0f);
    // No key was passed here, and the line is still reached by its position.
    EXPECT_EQ(list.Item(1), l);
}

}  // namespace
