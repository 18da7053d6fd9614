// The item master Inventory against a database: the picture column that only
// LoadList, CopyMe and field setting reach, the columns no property maps, the
// values a new item gets, and LoadList as the label form calls it.
#include "core/items/Inventory.h"
#include "platform/com/Registry.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::Inventory;

class InventoryDb : public fwtest::FrameworkDb {
protected:
    // An item row written with the test's own statement, as the till writes them.
    void Item(const std::string& code, const std::string& more_columns = "", const std::string& more_values = "") {
        // The extra texts are placed inside the brackets, so each must begin with its own comma.
        // Item("A", ", [Gudang 4]", ", 3") gives ([Item Number], [Gudang 4]) VALUES ('A', 3).
        // Columns left out stay Null.
        Exec("INSERT INTO [Inventory] ([Item Number]" + more_columns + ") VALUES ('" + code + "'" + more_values + ")");
    }
    // Reads the column straight from the table. The getters turn Null into zero or empty text, so
    // only this way can a test tell a stored zero from a Null.
    rt::Variant Stored(const std::string& column, const std::string& code) {
        return Scalar("SELECT [" + column + "] FROM [Inventory] WHERE [Item Number]='" + code + "'");
    }
    std::vector<std::string> Codes(const tol::InventoryList& list) {
        // Keeps the order of the list, which lets the tests check sorting and content in one
        // comparison.
        std::vector<std::string> codes;
        for (auto item : list) codes.push_back(item->ItemNumber());
        return codes;
    }
};

TEST(InventoryClass, IsRegisteredWithItsClassIdentifiers) {
    // COM clients find a class by these identifiers, so a changed one breaks every client built
    // against it. The item can be created from outside, while its list is registered as not
    // creatable.
    const com::ClassInfo* entity = com::FindClass("{CEC87B68-6120-4231-B117-7AA268C91CA0}");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->progId, "TOL_BASE.Inventory");
    EXPECT_TRUE(entity->creatable);
    const com::ClassInfo* list = com::FindClass("{DB6640FA-7F7B-453F-A3AC-F65C1FFF0BEB}");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->progId, "TOL_BASE.InventoryList");
    EXPECT_FALSE(list->creatable);
    const tol::ClassDecl& d = Inventory::Def().decl;
    EXPECT_STREQ(d.iid, "{5BCCAE91-9BEB-4EFB-8C70-3C8144BC9BBE}");
    EXPECT_STREQ(d.eventsIid, "{0AEB8257-F51E-45D0-ABF3-3A6F1DB5BE54}");
    EXPECT_STREQ(d.listIid, "{45B66369-06F9-46DC-AE99-278EE79A6F45}");
    EXPECT_STREQ(d.listEventsIid, "{8BDCF01B-A37A-40C9-8FFA-9989C953B6EA}");
}

TEST_F(InventoryDb, LoadLeavesThePictureOutAndLoadListReadsIt) {
    Item("A", ", [Item Picture], [Description]", ", 'picture-bytes', 'Kopi'");
    Item("B", ", [Description]", ", 'Teh'");

    Inventory loaded;
    ASSERT_TRUE(loaded.Load(rt::Variant("A")));
    EXPECT_EQ(loaded.Description(), "Kopi");
    // Row A does have a picture, yet Load leaves the property at the 16-bit zero. That is also
    // what LoadList gives for a Null picture, so after Load the value does not tell whether a
    // picture is stored.
    EXPECT_EQ(loaded.ItemPicture().type(), rt::VarType::Integer);
    EXPECT_TRUE(loaded.ItemPicture() == rt::Variant(int16_t(0)));

    auto list = Inventory().LoadList(" order by [item number]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_TRUE(list->Item(":A")->ItemPicture() == rt::Variant("picture-bytes"));
    // A Null picture is the 16-bit integer 0.
    EXPECT_EQ(list->Item(":B")->ItemPicture().type(), rt::VarType::Integer);
    EXPECT_TRUE(list->Item(":B")->ItemPicture() == rt::Variant(int16_t(0)));
    // A copy carries it along.
    EXPECT_TRUE(list->Item(":A")->CopyMe()->ItemPicture() == rt::Variant("picture-bytes"));
}

TEST_F(InventoryDb, SaveNeverWritesThePicture) {
    Item("A", ", [Item Picture]", ", 'stored'");
    auto item = Inventory().LoadList("")->Item(1);
    // Setting the picture marks the item as changed although Save will not write it. The price set
    // next must arrive in the table, which proves that the update did run and left only the
    // picture out.
    item->setItemPicture(rt::Variant("replaced"));
    EXPECT_TRUE(item->IsDirty());
    item->setRetail(rt::Currency::fromInt(15000));
    ASSERT_TRUE(item->Save());
    EXPECT_TRUE(Stored("Item Picture", "A") == rt::Variant("stored"));
    EXPECT_TRUE(Stored("Retail", "A") == rt::Variant(rt::Currency::fromInt(15000)));

    // Nor on insert.
    Inventory fresh;
    fresh.setItemNumber("N");
    fresh.setItemPicture(rt::Variant("new picture"));
    ASSERT_TRUE(fresh.Save());
    // The insert leaves the column out as well, so it stays Null and the picture given to the new
    // item is not stored.
    EXPECT_TRUE(Stored("Item Picture", "N").isNull());
}

TEST_F(InventoryDb, ANewItemGetsTheDayOfItsCreationAndZeros) {
    // The item has to be created before the clock moves. It takes its dates here, on the 14th, and
    // the Save on the 15th must not replace them.
    Inventory item;
    item.setItemNumber("K-01");
    rt::SetClock(rt::DateTime::fromParts(2026, 12, 15, 8, 0, 0));  // saved the next morning
    ASSERT_TRUE(item.Save());
    const rt::DateTime created = rt::DateTime::fromParts(2026, 12, 14);
    for (const char* column : {"Last Inventory Date", "Last Order Date", "Expected Delivery"})
        EXPECT_EQ(Stored(column, "K-01").asDate(), created) << column;
    // These names cover several number types, among them currency, single, double and integer
    // columns, each of which has to start at zero.
    for (const char* column : {"Picking Order", "Cost", "Retail", "Case Pack", "Quantity in Stock", "Gudang 10",
                               "Discount Percent", "qty_awal", "upd_qty_asm_method"})
        EXPECT_EQ(rt::CDbl(Stored(column, "K-01")), 0.0) << column;
    for (const char* column : {"Active", "Assembly", "Taxable", "IsKitchenItem"})
        EXPECT_TRUE(Stored(column, "K-01") == rt::Variant(false)) << column;
    EXPECT_TRUE(Stored("Description", "K-01") == rt::Variant(""));
}

TEST_F(InventoryDb, ANullWarehouseStockLoadsAsZeroAndIsWrittenAsZero) {
    // Only warehouse 4 gets a value. Warehouse 5 stays Null in the table, so the two show a real
    // quantity and a missing one side by side.
    Item("A", ", [Gudang 4]", ", 3");
    Inventory item;
    ASSERT_TRUE(item.Load(rt::Variant("A")));
    EXPECT_EQ(item.Gudang5(), 0.0f);
    EXPECT_EQ(item.Gudang4(), 3.0f);
    // Loading changes the object only: the getter already says 0 while the row still holds Null.
    EXPECT_TRUE(Stored("Gudang 5", "A").isNull());
    item.setDescription("Kopi susu");
    ASSERT_TRUE(item.Save());
    // Only the description was changed, but Save writes the other mapped columns too, so the zero
    // that stood in for the Null is now stored.
    EXPECT_EQ(rt::CDbl(Stored("Gudang 5", "A")), 0.0);
    EXPECT_FALSE(Stored("Gudang 5", "A").isNull());
}

// The columns no property maps: the upgrade's and the till's own.
const char* const kUnmapped[][2] = {
    {"SetupTime", "1.5"},
    {"ProcessTime", "2.5"},
    {"FinishTime", "3.5"},
    {"LinkTo_Product1", "'P1'"},
    {"LinkTo_Product2", "'P2'"},
    {"LinkTo_Product3", "'P3'"},
    {"Komisi", "4.25"},
    {"IsService", "-1"},
    {"QStep1", "10"},
    {"QStep2", "20"},
    {"QStep3", "30"},
    {"PriceStep1", "9000"},
    {"PriceStep2", "8500"},
    {"PriceStep3", "8000"},
    {"matrix", "-1"},
};

TEST_F(InventoryDb, ANewDatabaseHoldsTheColumnsNoPropertyMaps) {
    std::string columns, values;
    for (const auto& c : kUnmapped) {
        // Builds the two tails for Item in step, so that the nth name meets the nth value. Each
        // entry begins with a comma, as in ", [SetupTime], [ProcessTime]" and ", 1.5, 2.5". The
        // values are SQL literals, with the quotes of the texts included.
        columns += std::string(", [") + c[0] + "]";
        values += std::string(", ") + c[1];
    }
    Item("A", columns, values);
    Inventory item;
    ASSERT_TRUE(item.Load(rt::Variant("A")));
    // Two mapped columns are changed so that Save has something to write. The statement may name
    // mapped columns only; one that also wrote the others would lose their values, as the item
    // never loaded them.
    item.setRetail(rt::Currency::fromInt(12000));
    item.setQuantityinStock(7.0f);
    ASSERT_TRUE(item.Save());
    // A loaded and changed item leaves every one of them as it was.
    for (const auto& c : kUnmapped) {
        // The database evaluates the literal itself, so 'P1' comes back as P1 without quotes, and
        // the comparison does not depend on how the test would parse the text.
        rt::Variant expected = Scalar(std::string("SELECT ") + c[1]);
        EXPECT_TRUE(Stored(c[0], "A") == expected) << c[0];
    }
    EXPECT_EQ(rt::CDbl(Stored("Quantity in Stock", "A")), 7.0);
    // A new database never asks the upgrade to add them again.
    EXPECT_EQ(
        Scalar("SELECT VarValue FROM [system variabel] WHERE VarName='Flag [Inventory] add SetupTime, ProcessTime'")
            .asString(),
        "1");
    EXPECT_EQ(Scalar("SELECT VarValue FROM [system variabel] WHERE VarName='Flag [Inventory] add Komisi, IsService'")
                  .asString(),
              "1");
}

TEST_F(InventoryDb, LoadListTakesTheLabelFormsClausesUnchanged) {
    // The rows go in as C, A, B, so the sorted results below can only come from the order clause.
    // The clause may hold a condition, an order or both, and starts with a blank because it
    // follows the select statement.
    Item("C", ", [Category]", ", 'MINUM'");
    Item("A", ", [Category]", ", 'MAKAN'");
    Item("B", ", [Category]", ", 'MINUM'");
    auto all = Inventory().LoadList(" order by [item number]");
    ASSERT_TRUE(all);
    EXPECT_EQ(Codes(*all), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(all->Count(), 3);
    auto drinks = Inventory().LoadList(" where category='MINUM' order by [item number]");
    ASSERT_TRUE(drinks);
    EXPECT_EQ(Codes(*drinks), (std::vector<std::string>{"B", "C"}));
    auto none = Inventory().LoadList(" where category='NONE'");
    // A condition that matches nothing is not a failure: the caller gets an empty list and no
    // error box.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(InventoryDb, LoadListKeepsTheFirstRowOfARepeatedItemNumber) {
    Item("A", ", [Description]", ", 'first'");
    // The keys ":A" and ":a" are equal to the list, so this row is dropped while the reading goes
    // on to B. The count is 2 for three rows, and no box appears.
    Item("a", ", [Description]", ", 'second'");  // list keys ignore letter case
    Item("B", ", [Description]", ", 'other'");
    auto list = Inventory().LoadList("");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(":A")->Description(), "first");
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(InventoryDb, AMalformedClauseShowsTheErrorBoxAndGivesNoList) {
    Item("A");
    // A broken clause gives a null list, unlike one that finds nothing. The error stops inside
    // LoadList, which shows a box instead of throwing, so a caller has to check the pointer before
    // using it.
    EXPECT_EQ(Inventory().LoadList(" where ((("), nullptr);
    // This stops the test when no box was shown, as the next line reads the first entry.
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find(fwtest::ErrorBoxTail("Inventory", "LoadList")), std::string::npos);
}

// The two ways of loading treat a Null date differently. Load puts in the current day of the test
// clock, 14 December 2026, while LoadList gives the zero date, so code that looks for missing
// dates must know which one filled the item.
TEST_F(InventoryDb, NullDatesReadAsTodayInLoadAndTheZeroDateInLoadList) {
    Item("A");
    Inventory item;
    ASSERT_TRUE(item.Load(rt::Variant("A")));
    auto listed = Inventory().LoadList("")->Item(1);
    // Each pair holds the same property as read by Load and by LoadList, so one loop body checks
    // all three date columns against both rules.
    for (auto [viaLoad, viaList] : {std::pair{item.LastInventoryDate(), listed->LastInventoryDate()},
                                    std::pair{item.LastOrderDate(), listed->LastOrderDate()},
                                    std::pair{item.ExpectedDelivery(), listed->ExpectedDelivery()}}) {
        EXPECT_EQ(viaLoad, rt::DateTime::fromParts(2026, 12, 14));
        EXPECT_EQ(viaList, rt::DateTime());
    }
}

}  // namespace
