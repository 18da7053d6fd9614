// The catalogue's small tables: categories, item classes with their numeric
// key, and item import rows.
#include "core/items/InventoryCategories.h"
#include "core/items/InventoryClass.h"
#include "core/items/InventoryImport.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::InventoryCategories;
using tol::InventoryClass;
using tol::InventoryImport;

class CatalogueDb : public fwtest::FrameworkDb {};

TEST_F(CatalogueDb, CategoriesListInTableOrderAndAnEmptyTableGivesAnEmptyList) {
    auto empty = InventoryCategories().LoadList("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    // The codes go in as 02, 01, 03, so a list sorted by key would fail the comparison below. The
    // third row has a Null category, which must come out as empty text.
    for (const char* row : {"('02', 'MINUMAN')", "('01', 'MAKANAN')", "('03', Null)"})
        Exec(std::string("INSERT INTO [Inventory Categories] ([Kode], [Category]) VALUES ") + row);
    auto list = InventoryCategories().LoadList("");
    ASSERT_TRUE(list);
    std::vector<std::string> names;
    for (auto c : *list) names.push_back(c->Category());
    EXPECT_EQ(names, (std::vector<std::string>{"MINUMAN", "MAKANAN", ""}));
    EXPECT_EQ(list->Item(":01")->Category(), "MAKANAN");
}

TEST_F(CatalogueDb, AClassListKeysByTheTextOfItsNumber) {
    for (int id : {3, 7, 1}) {
        InventoryClass c;
        c.setID(id);
        c.setKode("K" + std::to_string(id));
        ASSERT_TRUE(c.Save());
    }
    // These seven rows bring the list to ten entries, enough for a position and an ID to share the
    // number 7 while they mean different rows.
    for (int id = 10; id <= 16; ++id)
        Exec("INSERT INTO [Inventory Class] ([ID], [Kode]) VALUES (" + std::to_string(id) + ", 'K" +
             std::to_string(id) + "')");
    auto list = InventoryClass().LoadList("");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 10);
    EXPECT_EQ(list->Item(":7")->Kode(), "K7");  // by key
    // The load order is 3, 7, 1, 10, 11, 12, 13, so the seventh entry is K13, while the key ":7"
    // leads to K7 at position 2.
    EXPECT_EQ(list->Item(7)->Kode(), "K13");    // by position in load order
    // A number inside a Variant also counts as a position: 2 gives the second entry, ID 7, not a
    // class numbered 2.
    EXPECT_EQ(list->Item(rt::Variant(int32_t(2)))->ID(), 7);
    EXPECT_EQ(list->Key(*list->Item(1)), ":3");
}

TEST_F(CatalogueDb, LoadOfAMissingNumberLeavesTheClassCleared) {
    InventoryClass c;
    c.setKode("X");
    c.setClass("Y");
    c.setID(4);
    // The three values set above must not survive a failed Load. Otherwise a caller that ignored
    // the result would go on with data of a class that was never found.
    EXPECT_FALSE(c.Load(rt::Variant(int32_t(99))));
    EXPECT_EQ(c.Kode(), "");
    EXPECT_EQ(c.Class(), "");
    EXPECT_EQ(c.ID(), 0);
    EXPECT_TRUE(c.IsNew());
}

TEST_F(CatalogueDb, ANewClassWritesTheNumberItsCallerSet) {
    InventoryClass c;
    c.setID(25);
    c.setKode("MK");
    c.setClass("Makanan");
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(c.ID(), 25);
    // Save also remembers the number as the key of the stored row. Later saves search by this
    // remembered key, not by the current ID.
    EXPECT_TRUE(c.OriginalKey() == rt::Variant(int32_t(25)));
    EXPECT_EQ(rt::CLng(Scalar("SELECT [ID] FROM [Inventory Class] WHERE [Kode]='MK'")), 25);
    // Changing the number of a stored class does not renumber its row.
    c.setID(26);
    c.setClass("Makanan berat");
    ASSERT_TRUE(c.Save());
    // The row is found through the remembered 25, so the new Class text is stored there. The 26 is
    // discarded, and ID reads 25 again after Save.
    EXPECT_EQ(c.ID(), 25);
    EXPECT_EQ(Scalar("SELECT [Class] FROM [Inventory Class] WHERE [ID]=25").asString(), "Makanan berat");
    EXPECT_EQ(RowCount("Inventory Class"), 1);
}

TEST_F(CatalogueDb, ANewClassAddsItsOwnRowBesideARowNumberedZero) {
    // Zero is also the ID of a cleared object. If a new object looked for its row under an unset
    // key read as zero, it would overwrite NOL instead of adding a second row.
    Exec("INSERT INTO [Inventory Class] ([ID], [Kode]) VALUES (0, 'NOL')");
    InventoryClass c;
    c.setID(5);
    c.setKode("LIMA");
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(RowCount("Inventory Class"), 2);
    EXPECT_EQ(Scalar("SELECT [Kode] FROM [Inventory Class] WHERE [ID]=0").asString(), "NOL");
    EXPECT_EQ(c.ID(), 5);
}

TEST_F(CatalogueDb, AnImportRowWithNullNumbersLoadsZeros) {
    Exec("INSERT INTO [Inventory Import] ([Item Number], [Retail]) VALUES ('A', 1500)");
    InventoryImport row;
    ASSERT_TRUE(row.Load(rt::Variant("A")));
    EXPECT_EQ(row.Cost(), rt::Currency());
    EXPECT_EQ(row.Retail(), rt::Currency::fromInt(1500));
    EXPECT_EQ(row.QuantityinStock(), 0.0f);
    // The same Nulls are read once through Load and once through LoadList, since both ways of
    // filling an object have to turn them into zeros.
    auto listed = InventoryImport().LoadList("")->Item(":A");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Cost(), rt::Currency());
    EXPECT_EQ(listed->QuantityinStock(), 0.0f);
}

TEST(ImportFields, SetByPropertyNamesAndReadByColumnNames) {
    InventoryImport row;
    // The setter knows only the property name without blanks. The column name matches nothing and
    // is ignored without an error, so the object is not even marked as changed.
    row.SetDataByName("Quantity in Stock", rt::Variant(3.0f));
    EXPECT_FALSE(row.IsDirty());
    row.SetDataByName("QuantityinStock", rt::Variant(3.0f));
    EXPECT_EQ(row.QuantityinStock(), 3.0f);
    EXPECT_TRUE(row.GetData(4) == rt::Variant(3.0f));
    // Reading is more tolerant than setting: here the column name with its blanks does find the
    // value.
    EXPECT_TRUE(row.GetDataByName("Quantity in Stock") == rt::Variant(3.0f));
    tol::InventoryImportList list;
    EXPECT_EQ(list.GetFieldName(1), "Item Number");
    EXPECT_EQ(list.GetFieldName(4), "Quantity in Stock");
}

}  // namespace
