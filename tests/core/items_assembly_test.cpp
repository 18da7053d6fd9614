// InventoryAssembly (menu package components, keyed by the component) and
// InventorySuppliers (item suppliers, keyed by the supplier): tables whose key
// value repeats. The item form finds a component row by package and component
// together and expects exactly that row to change or go.
#include "core/items/InventoryAssembly.h"
#include "core/items/InventorySuppliers.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InventoryAssembly;
using tol::InventorySuppliers;

class AssemblyDb : public fwtest::FrameworkDb {
protected:
    void Component(const std::string& package, const std::string& component, double qty) {
        // Rows go in by plain SQL, so the tests do not rely on the class they check. to_string
        // writes 1 as 1.000000, which is still a number to the database and reads back as "1" in
        // Rows.
        Exec("INSERT INTO [Inventory Assembly] ([Item Number], [Assembly Item Number], [Quantity]) VALUES ('" +
             package + "', '" + component + "', " + std::to_string(qty) + ")");
    }
    // Every row as package/component=quantity, in the order the table holds them.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        auto rs = conn->Execute("SELECT [Item Number], [Assembly Item Number], [Quantity] FROM [Inventory Assembly]");
        // An empty table skips the loop and gives an empty vector. The recordset counts its fields
        // from 0, unlike the field numbers of the list classes, which start at 1.
        for (; !rs->EOF_(); rs->MoveNext())
            rows.push_back(rt::CStr(rs->Fields(0L).Value()) + "/" + rt::CStr(rs->Fields(1L).Value()) + "=" +
                           rt::CStr(rs->Fields(2L).Value()));
        rs->Close();
        return rows;
    }
    // The item form's clause for one package's component.
    static std::string PairClause(const std::string& package, const std::string& component) {
        // The leading blank matters because LoadList takes the clause as a tail to its own select
        // statement. Both columns are needed: either one alone can match several rows.
        return " where [item number]='" + package + "' and [assembly item number]='" + component + "'";
    }
};

TEST_F(AssemblyDb, APackagesComponentsListByItsNumber) {
    Component("PAKET1", "NASI", 1);
    Component("PAKET1", "AYAM", 2);
    Component("PAKET2", "NASI", 3);
    auto list = InventoryAssembly().LoadList(" where [item number]='PAKET1'");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    // Without an order clause, positions follow the order in which the rows were added, so NASI
    // comes first. The key is the component alone, hence ":AYAM" without the package.
    EXPECT_EQ(list->Item(1)->AssemblyItemNumber(), "NASI");
    EXPECT_EQ(list->Item(1)->Quantity(), 1.0f);
    EXPECT_EQ(list->Item(":AYAM")->Quantity(), 2.0f);
    auto none = InventoryAssembly().LoadList(" where [item number]='PAKET9'");
    // No match gives an empty list, not a null pointer, so callers can read Count without a check
    // for a null list.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
}

TEST_F(AssemblyDb, AComponentUnderTwoPackagesListsAndLoadsOnceWithItsFirstRow) {
    Component("PAKET1", "NASI", 1);
    Component("PAKET2", "NASI", 3);
    auto list = InventoryAssembly().LoadList(" where [assembly item number]='NASI'");
    ASSERT_TRUE(list);
    // Both rows would get the key ":NASI". The list keeps the first, PAKET1, and leaves out the
    // second without raising an error box, as the last check confirms.
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(":NASI")->ItemNumber(), "PAKET1");
    InventoryAssembly one;
    ASSERT_TRUE(one.Load(rt::Variant("NASI")));
    EXPECT_EQ(one.ItemNumber(), "PAKET1");
    EXPECT_EQ(Boxes().Count(), 0u);
}

// Both rows carry the same key value, NASI, so an update that searched by key alone could change
// PAKET1. The expected rows prove that the quantity of 1 there survives.
TEST_F(AssemblyDb, TheItemFormsSaveChangesTheRowOfItsPairOnly) {
    Component("PAKET1", "NASI", 1);
    Component("PAKET2", "NASI", 3);
    // Saving PAKET2 with NASI at 4: the pair's row when there is one...
    auto found = InventoryAssembly().LoadList(PairClause("PAKET2", "NASI"));
    // The pair clause narrows the result to one row, so no repeated key can hide the wanted one. A
    // clause on the component alone would have listed PAKET1 instead.
    ASSERT_EQ(found->Count(), 1);
    auto row = found->Item(1);
    row->setItemNumber("PAKET2");
    row->setAssemblyItemNumber("NASI");
    row->setQuantity(4.0f);
    ASSERT_TRUE(row->Save(true));
    // ...else a new object, which adds a row whatever rows hold NASI already.
    ASSERT_EQ(InventoryAssembly().LoadList(PairClause("PAKET3", "NASI"))->Count(), 0);
    // A new object takes the insert path. It must not search for NASI first, because it would then
    // find a row of another package and overwrite it.
    InventoryAssembly added;
    added.setItemNumber("PAKET3");
    added.setAssemblyItemNumber("NASI");
    added.setQuantity(5.0f);
    ASSERT_TRUE(added.Save(true));
    // The 4 landed in the existing PAKET2 row and the 5 in a third row, while PAKET1 kept its 1.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PAKET1/NASI=1", "PAKET2/NASI=4", "PAKET3/NASI=5"}));
}

// PAKET1 shares the component and PAKET2/AYAM shares the package, so a delete that matched on only
// one of the two columns would remove a row too many.
TEST_F(AssemblyDb, TheItemFormsDeleteRemovesTheRowOfItsPairOnly) {
    Component("PAKET1", "NASI", 1);
    Component("PAKET2", "NASI", 3);
    Component("PAKET2", "AYAM", 2);
    auto row = InventoryAssembly().LoadList(PairClause("PAKET2", "NASI"))->Item(1);
    ASSERT_TRUE(row);
    row->Delete();
    // Delete comes first and Save carries it to the table, so the rows are compared only after
    // Save.
    ASSERT_TRUE(row->Save(true));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PAKET1/NASI=1", "PAKET2/AYAM=2"}));
    // The list's own Save does the same for its members.
    auto list = InventoryAssembly().LoadList(" where [item number]='PAKET1'");
    // The 1 is a position in this list, which holds just PAKET1/NASI. The AYAM row of PAKET2 is
    // outside the list and has to stay.
    list->Delete(1);
    EXPECT_TRUE(list->Save());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PAKET2/AYAM=2"}));
}

TEST_F(AssemblyDb, NullColumnsLoadAsEmptyTextAndZero) {
    Exec("INSERT INTO [Inventory Assembly] ([Assembly Item Number]) VALUES ('NASI')");
    // Only the component is stored; the other columns are Null. The getters return plain text and
    // numbers, so Load has to replace each Null before it can be read.
    InventoryAssembly row;
    ASSERT_TRUE(row.Load(rt::Variant("NASI")));
    EXPECT_EQ(row.ItemNumber(), "");
    EXPECT_EQ(row.Comment(), "");
    EXPECT_EQ(row.Quantity(), 0.0f);
}

TEST(AssemblyList, AddTakesItsFourValuesAndTheKey) {
    tol::InventoryAssemblyList list;
    // The values follow the field order, package, component, comment and quantity, with the list
    // key last. No database is needed, as Add works in memory.
    auto row = list.Add("PAKET1", "NASI", "", 2.0f, ":NASI");
    // Keys are matched without regard to letter case, but Key gives back the spelling used in Add.
    // Field numbers start at 1, so number 2 is the component column.
    EXPECT_EQ(list.Item(":nasi"), row);
    EXPECT_EQ(list.Key(*row), ":NASI");
    EXPECT_EQ(list.GetFieldName(2), "Assembly Item Number");
    EXPECT_EQ(list.GetFieldCount(), 4);
}

class SuppliersDb : public fwtest::FrameworkDb {};

TEST_F(SuppliersDb, ALeadTimeInWordsAndDigitsIsKeptAsText) {
    InventorySuppliers s;
    s.setItemNumber("KOPI");
    s.setSupplierNumber("S-01");
    // The text holds two numbers, 2 and 14, between words. Any conversion to a number on the way
    // in or out would lose part of it.
    s.setLeadTime("2 minggu (14 hari)");
    s.setCost(rt::Currency::fromInt(25000));
    ASSERT_TRUE(s.Save());
    InventorySuppliers back;
    ASSERT_TRUE(back.Load(rt::Variant("S-01")));
    EXPECT_EQ(back.LeadTime(), "2 minggu (14 hari)");
    EXPECT_EQ(back.Cost(), rt::Currency::fromInt(25000));
}

TEST_F(SuppliersDb, ASupplierOfTwoItemsChangesOnlyTheRowItWasLoadedFrom) {
    Exec("INSERT INTO [Inventory Suppliers] ([Item Number], [Supplier Number], [Cost]) VALUES ('KOPI', 'S-01', 100)");
    Exec("INSERT INTO [Inventory Suppliers] ([Item Number], [Supplier Number]) VALUES ('TEH', 'S-01')");
    auto list = InventorySuppliers().LoadList(" where [supplier number]='S-01'");
    // Both rows have the key ":S-01", so only the first, KOPI, is listed. The tea row is therefore
    // out of reach through a clause on the supplier.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->ItemNumber(), "KOPI");
    // Searching by item makes the tea row the only match, so it gets its place in the list. Save
    // must then return to this row, although KOPI has the same supplier number.
    auto tea = InventorySuppliers().LoadList(" where [item number]='TEH'")->Item(1);
    ASSERT_TRUE(tea);
    // A Null text loads as empty text, a Null cost as 0.
    EXPECT_EQ(tea->SupplierItemNumber(), "");
    EXPECT_EQ(tea->Cost(), rt::Currency());
    tea->setCost(rt::Currency::fromInt(300));
    ASSERT_TRUE(tea->Save());
    // KOPI keeps its cost of 100, and the 300 is found on the TEH row alone.
    EXPECT_EQ(rt::CDbl(Scalar("SELECT [Cost] FROM [Inventory Suppliers] WHERE [Item Number]='KOPI'")), 100.0);
    EXPECT_EQ(rt::CDbl(Scalar("SELECT [Cost] FROM [Inventory Suppliers] WHERE [Item Number]='TEH'")), 300.0);
}

}  // namespace
