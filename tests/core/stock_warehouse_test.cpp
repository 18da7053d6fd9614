// Stock per warehouse, InventoryWarehouse: the table holds the seven columns
// the class maps, with fractional quantities, while CheckTables' script for
// it still makes its three; the warehouse code repeats over the items kept
// there, and each object reaches its own row.
#include <gtest/gtest.h>

#include "core/framework/CheckTables.h"
#include "core/stock/InventoryWarehouse.h"
#include "platform/runtime/Conversions.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InventoryWarehouse;

class Warehouses : public fwtest::FrameworkDb {
protected:
    // Starts from a new object on every call, so Save has to decide by item and warehouse code
    // whether a row is already there.
    bool Stock(const std::string& item, const std::string& warehouse, float qty) {
        InventoryWarehouse w;
        w.setItemNumber(item);
        w.setWarehouseCode(warehouse);
        w.setQuantity(qty);
        return w.Save();
    }
    // Needs both columns in the clause, as either one alone can fit several rows.
    float Quantity(const std::string& item, const std::string& warehouse) {
        return rt::CSng(Scalar("Select Quantity From [Inventory Warehouse] Where [Item Number]='" + item +
                               "' And [Warehouse Code]='" + warehouse + "'"));
    }
};

TEST_F(Warehouses, TheTableHoldsTheSevenColumnsWithTheirTypes) {
    InventoryWarehouse w;
    w.setItemNumber("A");
    w.setWarehouseCode("W1");
    // 2.5, 1.25 and 0.5 are exact in a float, so they compare equal after loading, while a
    // whole-number column would lose their fractions.
    w.setQuantity(2.5f);
    w.setReOrderLevel(1.25f);
    w.setLastOrderDate(rt::DateTime::fromParts(2026, 11, 30));
    w.setLastOrderQty(0.5f);
    w.setWhType(3);
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(Boxes().Count(), 0u);
    // Counts the columns of the real table, not those in the class's definition.
    EXPECT_EQ(conn->Execute("Select * From [Inventory Warehouse]")->FieldCount(), 7);
    InventoryWarehouse back;
    // The code alone is enough here because W1 has just one row.
    ASSERT_TRUE(back.Load(rt::Variant("W1")));
    EXPECT_EQ(back.Quantity(), 2.5f);
    EXPECT_EQ(back.ReOrderLevel(), 1.25f);
    EXPECT_TRUE(back.LastOrderDate() == rt::DateTime::fromParts(2026, 11, 30));
    EXPECT_EQ(back.LastOrderQty(), 0.5f);
    EXPECT_EQ(back.WhType(), 3);
}

TEST(WarehouseScript, StillMakesItsThreeColumnsInAFileWithoutTheTable) {
    testsupport::TempDir dir;
    // An empty schema leaves the file without the table, so the script has to make it. That is why
    // this test does not use the fixture.
    db::CreateDatabase(dir.file("data.mdb"), {}, db::Schema());
    ado::ConnectionPtr conn = ado::Connection::Create();
    conn->Open(tol::Connect::BuildConnectionString(dir.path()));
    // CheckTables is given no connection of its own, so the shared one is set before it runs and
    // reset before this connection closes; otherwise later code could pick up a closed one.
    tol::gobjConnection.replace(conn);
    auto rec = win::DialogRecorder::Install();
    tol::CheckTables ct;
    // Exist comes first because it names the table; Create takes no name.
    ct.Exist("Inventory WareHouse", "");
    ct.Create();
    EXPECT_EQ(conn->Execute("Select * From [Inventory Warehouse]")->FieldCount(), 3);
    tol::gobjConnection.reset();
    conn->Close();
}

TEST_F(Warehouses, ItemsOfOneWarehouseShareItsCodeAndKeepTheirOwnRows) {
    ASSERT_TRUE(Stock("A", "W1", 10));
    ASSERT_TRUE(Stock("A", "W2", 4));
    ASSERT_TRUE(Stock("B", "W1", 7));  // beside A's row of W1
    EXPECT_EQ(RowCount("Inventory Warehouse"), 3);
    EXPECT_EQ(Quantity("A", "W1"), 10.0f);

    auto all = InventoryWarehouse().LoadList();
    ASSERT_TRUE(all);
    // Three rows give two entries: A and B in W1 share the key ":W1".
    EXPECT_EQ(all->Count(), 2);  // one per code
    auto ofA = InventoryWarehouse().LoadList("WHERE a.[Item Number]='A'");
    ASSERT_TRUE(ofA);
    ASSERT_EQ(ofA->Count(), 2);
    // With the clause limited to item B, ":W1" can only mean B's row, although A's row with that
    // code was added first.
    auto bInW1 = InventoryWarehouse().LoadList("WHERE a.[Item Number]='B'")->Item(":W1");
    ASSERT_TRUE(bInW1);
    bInW1->setQuantity(6.5f);
    ASSERT_TRUE(bInW1->Save());
    EXPECT_EQ(Quantity("B", "W1"), 6.5f);
    EXPECT_EQ(Quantity("A", "W1"), 10.0f);
    // Delete only marks the object; the Save after it removes the row. The count falls from 3 to 2
    // and A keeps its 10 in W1.
    bInW1->Delete();
    ASSERT_TRUE(bInW1->Save());
    EXPECT_EQ(RowCount("Inventory Warehouse"), 2);
    EXPECT_EQ(Quantity("A", "W1"), 10.0f);
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
