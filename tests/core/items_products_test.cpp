// InventoryProducts: goods-in and goods-out lines, keyed by the item number
// that repeats over the lines of every document.
#include "core/items/InventoryProducts.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InventoryProducts;

// Rows go in and are read back by plain SQL, so a fault in the class's own Save or Load cannot
// hide itself in the set-up or in the check.
class ProductsDb : public fwtest::FrameworkDb {
protected:
    // One document line as the goods forms write them with their own SQL.
    void Line(const std::string& doc, const std::string& item, double qty, const std::string& date = "#12/01/2026#") {
        // The arguments are pasted in unescaped, so doc and item must hold no apostrophe. The date
        // goes in without quotes, which lets a caller pass a #...# literal or the bare word Null.
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID], [Item Number], [Quantity Received], [Date Received], "
            "[Supplier Number], [receipt_type]) VALUES ('" +
            doc + "', '" + item + "', " + std::to_string(qty) + ", " + date + ", 'POS', 'ETC')");
    }
    // Quantities of an item's lines, in the order the table holds them.
    std::vector<double> Quantities(const std::string& item) {
        // The query has no ORDER BY, so the expected vectors below count on rows coming back in
        // the order they were inserted.
        std::vector<double> q;
        auto rs =
            conn->Execute("SELECT [Quantity Received] FROM [Inventory Products] WHERE [Item Number]='" + item + "'");
        for (; !rs->EOF_(); rs->MoveNext()) q.push_back(rt::CDbl(rs->Fields(0L).Value()));
        rs->Close();
        return q;
    }
};

TEST_F(ProductsDb, ADocumentListsEachItemOnceWithItsFirstLine) {
    Line("ETC-I-261214", "A", 5);
    Line("ETC-I-261214", "B", 2);
    Line("ETC-I-261214", "A", 7);
    Line("ETC-I-261213", "C", 1);
    auto list = InventoryProducts().LoadList(" where [shipment id]='ETC-I-261214'");
    ASSERT_TRUE(list);
    // Three rows match the clause but two share the key ":A". The later one is dropped, neither
    // summed nor put in place of the first, so A reads 5 and not 12 or 7.
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":A")->QuantityReceived(), 5.0f);
    // A string argument to Item is a key, a colon and the item number; a number is a position
    // counted from 1.
    EXPECT_EQ(list->Item(2)->ItemNumber(), "B");
    // A repeated item is normal data here, so dropping it must not raise a message box.
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(ProductsDb, LoadOfAnItemOnSeveralDocumentsGivesItsFirstLine) {
    Line("ETC-I-261201", "A", 5);
    Line("ETC-O-261202", "A", -2);
    InventoryProducts line;
    // The item number alone picks the row, and two rows share it. The document cannot be chosen
    // through Load; the tests use LoadList with a clause for that.
    ASSERT_TRUE(line.Load(rt::Variant("A")));
    EXPECT_EQ(line.ShipmentID(), "ETC-I-261201");
    EXPECT_EQ(line.QuantityReceived(), 5.0f);
    EXPECT_TRUE(line.OriginalKey() == rt::Variant("A"));
}

TEST_F(ProductsDb, FreshLinesForOneItemAreAddedBesideItsOldOnes) {
    Line("ETC-I-261201", "A", 5);
    for (float qty : {3.0f, 4.0f}) {
        // The object must be new on each pass. One that has been saved is tied to its row, so
        // reusing it would overwrite the 3 with the 4.
        InventoryProducts line;  // as the item form writes each goods-in line
        line.setItemNumber("A");
        line.setQuantityReceived(qty);
        line.setShipmentID("ETC-I-261214");
        line.setSupplierNumber("POS");
        line.setreceipt_type("ETC");
        ASSERT_TRUE(line.Save(true));
    }
    // The old 5 is still there, so a new line does not update a row that already has its item
    // number.
    EXPECT_EQ(Quantities("A"), (std::vector<double>{5, 3, 4}));
}

TEST_F(ProductsDb, ALoadedLineSavesAndDeletesOnlyItsOwnRow) {
    Line("ETC-I-261201", "A", 5);
    Line("ETC-O-261202", "A", -2);
    Line("ETC-I-261203", "A", 9);
    // The line of the second document, as its document's list gives it.
    auto line = InventoryProducts().LoadList(" where [shipment id]='ETC-O-261202'")->Item(":A");
    ASSERT_TRUE(line);
    line->setQuantityReceived(-3.0f);
    ASSERT_TRUE(line->Save());
    // The middle row changes in place. An update that matched on item number "A" alone would have
    // turned the 5 and the 9 into -3 as well.
    EXPECT_EQ(Quantities("A"), (std::vector<double>{5, -3, 9}));
    line->Delete();
    ASSERT_TRUE(line->Save());
    EXPECT_EQ(Quantities("A"), (std::vector<double>{5, 9}));
    // A fresh line saved twice changes its own row the second time.
    InventoryProducts fresh;
    fresh.setItemNumber("A");
    fresh.setQuantityReceived(1.0f);
    // The insert has to leave the object knowing its new row, otherwise the second Save would add
    // another and the table would end in 1, 2 instead of 2.
    ASSERT_TRUE(fresh.Save());
    fresh.setQuantityReceived(2.0f);
    ASSERT_TRUE(fresh.Save());
    EXPECT_EQ(Quantities("A"), (std::vector<double>{5, 9, 2}));
}

TEST_F(ProductsDb, ANullDateIsTodayThroughLoadAndTheZeroDateThroughLoadList) {
    Line("ETC-I-261201", "A", 5, "Null");
    InventoryProducts line;
    ASSERT_TRUE(line.Load(rt::Variant("A")));
    // The expected day is a constant, so this holds only while the fixture keeps the program's
    // clock at 14 December 2026.
    EXPECT_EQ(line.DateReceived(), rt::DateTime::fromParts(2026, 12, 14));
    // The same Null row gives a default DateTime here. The two ways of loading are not
    // interchangeable for undated lines.
    EXPECT_EQ(InventoryProducts().LoadList("")->Item(1)->DateReceived(), rt::DateTime());
}

// Setting by name takes the column names without blanks, letter case included.
TEST(ProductsFields, SetDataByNameTakesColumnNamesWithoutBlanks) {
    // The column "Quantity In Stock" is reached as QuantityInStock, while the spelling used in the
    // constant, QuantityinStock, is refused.
    struct Case {
        const char* name;
        int column;  // the column it sets, -1 for none
    } cases[] = {
        {"QuantityInStock", InventoryProducts::col_QuantityinStock},
        {"QuantityinStock", -1},
        {"comments", InventoryProducts::col_Comments},
        {"Comments", -1},
        {"unit", InventoryProducts::col_Unit},
        {"Unit", -1},
        {"ShipmentID", InventoryProducts::col_ShipmentID},
        {"Shipment ID", -1},
        {"receipt_by", InventoryProducts::col_receipt_by},
        {"new_cost", InventoryProducts::col_new_cost},
    };
    for (const Case& c : cases) {
        InventoryProducts line;
        // A name that matches nothing is ignored without an error, so IsDirty is what tells
        // whether a field was set. The text "7" suits both text and number columns.
        line.SetDataByName(c.name, rt::Variant("7"));
        EXPECT_EQ(line.IsDirty(), c.column >= 0) << c.name;
        if (c.column >= 0) {
            EXPECT_EQ(rt::CStr(line.Value(c.column)), "7") << c.name;
        }
    }
}

TEST(ProductsFields, ColumnsWithUnderscoresReadAsEmpty) {
    InventoryProducts line;
    const tol::TableDef& d = InventoryProducts::Def();
    int readable = 0;
    // Field numbers start at 1 and the columns vector at 0, hence the field - 1 below.
    for (int field = 1; field <= line.GetFieldCount(); ++field) {
        const tol::ColumnDef& c = d.columns[static_cast<size_t>(field - 1)];
        // A value is set first, so that an empty reading comes from the column's name and not from
        // a field left unset.
        line.SetData(field, rt::Variant(int32_t(1)));
        const bool underscore = c.name.find('_') != std::string::npos;
        EXPECT_EQ(line.GetData(field).isEmpty(), underscore) << c.name;
        EXPECT_EQ(line.GetDataByName(c.name).isEmpty(), underscore) << c.name;
        if (!underscore) ++readable;
    }
    EXPECT_EQ(line.GetFieldCount(), 24);
    // The other nine of the 24 columns have an underscore in their names.
    EXPECT_EQ(readable, 15);
    EXPECT_EQ(line.GetFieldName(10), "Quantity In Stock");
    EXPECT_EQ(line.GetFieldName(17), "comments");
}

}  // namespace
