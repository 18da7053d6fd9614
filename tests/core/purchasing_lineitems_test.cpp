// PurchaseOrderLineitems on an older table that lacks the multi-unit columns
// ([Multi Unit], [MU Qty], [MU Harga]): Load reads the rest and leaves those
// three cleared; LoadList fails at the first row it would read, and Save of a
// change fails, each with the error box; deleting a loaded line still works.
#include "core/framework/TableDef.h"
#include "core/purchasing/PurchaseOrderLineitems.h"
#include "platform/runtime/Strings.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::PurchaseOrderLineitems;

// Rebuilds the line item table without three of its columns and puts one row in it, which the
// tests then load, list, change and delete.
class LinesWithoutMultiUnit : public fwtest::FrameworkDb {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because the statements below need its open database.
        FrameworkDb::SetUp();
        const tol::TableDef& d = PurchaseOrderLineitems::Def();
        std::vector<std::string> columns;
        // The column list comes from the class's own definition, so a column added there later
        // also appears in this table. Names are bracketed because they contain spaces.
        for (const tol::ColumnDef& c : d.columns)
            if (c.name != "Multi Unit" && c.name != "MU Qty" && c.name != "MU Harga")
                columns.push_back("[" + c.name + "] " + tol::JetTypeWord(c.type, c.width));
        Exec("DROP TABLE [Purchase Order Lineitems]");
        Exec("CREATE TABLE [Purchase Order Lineitems] (" + rt::Join(columns, ", ") + ")");
        // Columns not named here, such as [Qty Recvd], stay Null in the row. The save test relies
        // on that.
        Exec(
            "INSERT INTO [Purchase Order Lineitems] ([Purchase Order Number], [Line Number], [Item Number], "
            "[Quantity], [Price], [Date Expec], [Disc_2]) VALUES ('PO-7', 12, 'BRG-01', 3, 1500.25, #3/5/2024#, 2.5)");
    }
    // Calling back() on an empty list is undefined, so a test must first assert that a box was
    // shown.
    std::string LastBox() { return Boxes().Shown().back().prompt; }
};

TEST_F(LinesWithoutMultiUnit, LoadReadsTheOtherColumnsAndLeavesTheseCleared) {
    PurchaseOrderLineitems line;
    ASSERT_TRUE(line.Load(rt::Variant(int32_t(12))));
    EXPECT_EQ(line.PurchaseOrderNumber(), "PO-7");
    EXPECT_EQ(line.ItemNumber(), "BRG-01");
    EXPECT_EQ(line.Quantity(), 3.0f);
    // Currency keeps four decimals: 1500.25 is held as the raw value 15002500.
    EXPECT_EQ(line.Price(), rt::Currency::fromRaw(15002500));
    // The literal #3/5/2024# is read month first, so this is 5 March and not 3 May.
    EXPECT_EQ(line.DateExpec(), rt::DateTime::fromParts(2024, 3, 5));
    EXPECT_EQ(line.Disc_2(), 2.5f);
    EXPECT_EQ(line.MultiUnit(), "");
    EXPECT_EQ(line.MUQty(), 0.0f);
    EXPECT_EQ(line.MUHarga(), rt::Currency());
    EXPECT_FALSE(line.IsNew());
    EXPECT_FALSE(line.IsDirty());
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(LinesWithoutMultiUnit, LoadListFailsAtTheFirstRowItWouldRead) {
    PurchaseOrderLineitems line;
    // A filter that matches no row gives an empty list and no error box, even on this table,
    // because no row's columns are read. The prefix a. is the alias LoadList gives the table.
    auto none = line.LoadList(" WHERE a.[Purchase Order Number]='PO-8'");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(Boxes().Count(), 0u);

    // With one matching row the result is a null pointer, not a partly filled list, so a caller
    // has to test it before use.
    EXPECT_EQ(line.LoadList(" WHERE a.[Purchase Order Number]='PO-7' ORDER BY a.[Line Number]"), nullptr);
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(LastBox().find(fwtest::ErrorBoxTail("PurchaseOrderLineitems", "LoadList")), std::string::npos);
}

TEST_F(LinesWithoutMultiUnit, SavingAChangeFailsAndDeletingStillWorks) {
    PurchaseOrderLineitems line;
    ASSERT_TRUE(line.Load(rt::Variant(int32_t(12))));
    // The changed column does exist in the table, yet the save still fails.
    line.setQtyRecvd(3.0f);
    EXPECT_FALSE(line.Save());
    // The object stays dirty after the failed save, so the change is still pending in memory.
    EXPECT_TRUE(line.IsDirty());
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(LastBox().find(fwtest::ErrorBoxTail("PurchaseOrderLineitems", "Save")), std::string::npos);
    // Null is what the row held from the start, which shows that the failed save wrote nothing to
    // this column.
    EXPECT_TRUE(Scalar("SELECT [Qty Recvd] FROM [Purchase Order Lineitems]").isNull());

    // The same object is used on purpose: neither its failed save nor its pending change may block
    // the deletion, which is complete once Save returns.
    line.Delete();
    EXPECT_TRUE(line.Save());
    EXPECT_EQ(RowCount("Purchase Order Lineitems"), 0);
}

}  // namespace
