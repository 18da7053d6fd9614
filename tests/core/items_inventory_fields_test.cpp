// Field access on Inventory and InventoryList by number and by name. Reading
// goes through Globals.CleanFieldName, which removes blanks and the other
// nineteen characters: every column reads by number and by name except the two
// whose underscores the cleaner takes out (upd_qty_asm_method, qty_awal).
#include <gtest/gtest.h>

#include "core/items/Inventory.h"
#include "platform/runtime/Error.h"

namespace {

using tol::Inventory;
using tol::InventoryList;

// A value of each column's type that differs from its Clear value.
rt::Variant SampleOf(tol::ColType t) {
    // The casts fix the width of the stored integer, so the 16-bit and 32-bit columns each get a
    // sample of their own type. A column type added without a case here falls through to the empty
    // Variant below.
    switch (t) {
    case tol::ColType::Text: return rt::Variant("x");
    case tol::ColType::Integer: return rt::Variant(int16_t(3));
    case tol::ColType::Long: return rt::Variant(int32_t(5));
    case tol::ColType::Single: return rt::Variant(1.5f);
    case tol::ColType::Double: return rt::Variant(2.25);
    case tol::ColType::Currency: return rt::Variant(rt::Currency::fromInt(7));
    case tol::ColType::Boolean: return rt::Variant(true);
    case tol::ColType::Date: return rt::Variant(rt::DateTime::fromParts(2020, 2, 29));
    case tol::ColType::Variant: return rt::Variant("picture");
    }
    return rt::Variant();
}

TEST(InventoryFields, FieldNamesAreThe58ColumnsInTableOrder) {
    Inventory item;
    InventoryList list;
    EXPECT_EQ(item.GetFieldCount(), 58);
    EXPECT_EQ(list.GetFieldCount(), 58);
    // Numbers 0 and 59 lie just outside the range 1 to 58. They must give an empty name and not
    // fail, for the item as well as for the list.
    const std::pair<int, const char*> names[] = {{1, "Item Number"},
                                                 {14, "Retail"},
                                                 {16, "Item Picture"},
                                                 {26, "Manufacturer Item Number"},
                                                 {56, "upd_qty_asm_method"},
                                                 {58, "qty_awal"},
                                                 {0, ""},
                                                 {59, ""}};
    for (auto [field, name] : names) {
        EXPECT_EQ(item.GetFieldName(field), name) << field;
        EXPECT_EQ(list.GetFieldName(field), name) << field;
    }
}

TEST(InventoryFields, EveryColumnSetsByNumberAndReadsBackButTheTwoWithUnderscores) {
    const tol::TableDef& d = Inventory::Def();
    for (int field = 1; field <= 58; ++field) {
        // Field numbers start at 1, but the column table and Value start at 0: field 58 is
        // columns[57] and Value(57).
        const tol::ColumnDef& c = d.columns[static_cast<size_t>(field - 1)];
        // A fresh item for every column makes the changed flag prove that this one SetData call
        // worked.
        Inventory item;
        rt::Variant v = SampleOf(c.type);
        item.SetData(field, v);
        EXPECT_TRUE(item.IsDirty()) << c.name;
        // Value reads by index without going through a name, so it shows that even the two
        // unreadable columns did store what was set.
        EXPECT_TRUE(item.Value(field - 1) == v) << c.name;
        const bool unreadable = c.name == "upd_qty_asm_method" || c.name == "qty_awal";
        // The comparison works both ways: the two exceptions must come back empty, and each of the
        // other 56 columns must not.
        EXPECT_EQ(item.GetData(field).isEmpty(), unreadable) << c.name;
        EXPECT_EQ(item.GetDataByName(c.property).isEmpty(), unreadable) << c.name;
        if (!unreadable) {
            EXPECT_TRUE(item.GetData(field) == v) << c.name;
            EXPECT_TRUE(item.GetDataByName(c.name) == v) << c.name;
        }
    }
}

TEST(InventoryFields, ReadsThatTheCleanerDecides) {
    Inventory item;
    item.setItemNumber("K-01");
    item.setRetail(rt::Currency::fromInt(15000));
    item.setManufacturerItemNumber("M-77");
    item.setQuantityonBackOrder(4.0f);
    item.setqty_awal(9.0);
    EXPECT_TRUE(item.GetData(14) == rt::Variant(rt::Currency::fromInt(15000)));
    EXPECT_TRUE(item.GetData(1) == rt::Variant("K-01"));
    // With and without blanks, the name is cleaned to the same text, so both spellings read one
    // property. Upper and lower case do not matter either, as "retail" shows.
    EXPECT_TRUE(item.GetDataByName("ManufacturerItemNumber") == rt::Variant("M-77"));
    EXPECT_TRUE(item.GetDataByName("Manufacturer Item Number") == rt::Variant("M-77"));
    EXPECT_TRUE(item.GetDataByName("QuantityonBackOrder") == rt::Variant(4.0f));
    EXPECT_TRUE(item.GetDataByName("retail") == rt::Variant(rt::Currency::fromInt(15000)));
    // Without its underscore the name becomes qtyawal, which matches no property, so the read
    // gives an empty value. Reading by number fails likewise, as GetData goes through the name
    // too. The 9.0 itself is stored, as the getter proves.
    EXPECT_TRUE(item.GetDataByName("qty_awal").isEmpty());
    EXPECT_TRUE(item.GetData(58).isEmpty());
    EXPECT_DOUBLE_EQ(item.qty_awal(), 9.0);
}

TEST(InventoryFields, SetDataByNameTakesThePropertyNamesExactly) {
    struct Case {
        // Unlike reading, setting does not clean the name: a blank or a different letter case is
        // enough to miss the property. A miss is silent, with no error and no changed flag.
        const char* name;
        bool sets;
    } cases[] = {{"ItemPicture", true}, {"Item Picture", false}, {"itempicture", false}, {"ITEMPICTURE", false}};
    for (const Case& c : cases) {
        Inventory item;
        item.SetDataByName(c.name, rt::Variant("photo"));
        EXPECT_EQ(item.IsDirty(), c.sets) << c.name;
        EXPECT_EQ(item.ItemPicture() == rt::Variant("photo"), c.sets) << c.name;
    }
    Inventory item;
    item.SetDataByName("Retail", rt::Variant("1250.5"));  // converted to the property's type
    EXPECT_EQ(item.Retail(), rt::Currency::fromDouble(1250.5));
    // The underscores do no harm when setting, so this column can be written by a name that cannot
    // read it. The Double 2.0 is converted to the property's integer type.
    item.SetDataByName("upd_qty_asm_method", rt::Variant(2.0));
    EXPECT_EQ(item.upd_qty_asm_method(), 2);
}

TEST(InventoryFields, ThePictureTakesAnyValueUnconverted) {
    Inventory item;
    // Field 16 is declared as a Variant, so a Double stays a Double. A Null stays Null as well and
    // is not replaced by zero or empty text.
    item.SetData(16, rt::Variant(2.5));
    EXPECT_EQ(item.ItemPicture().type(), rt::VarType::Double);
    item.SetDataByName("ItemPicture", rt::Variant::Null());
    EXPECT_TRUE(item.ItemPicture().isNull());
}

TEST(InventoryFields, AValueThatDoesNotConvertFailsToTheCaller) {
    Inventory item;
    // Field 14 is Retail, a currency, and Taxable is a yes/no column. Neither text has a meaning
    // there, and the error reaches the caller instead of leaving a silent zero or False.
    EXPECT_THROW(item.SetData(14, rt::Variant("not a price")), rt::Error);
    EXPECT_THROW(item.SetDataByName("Taxable", rt::Variant("maybe")), rt::Error);
}

TEST(InventoryListFields, RowsByNumberAndTheAppendedRow) {
    InventoryList list;
    auto a = std::make_shared<Inventory>();
    a->setItemNumber("A");
    a->setRetail(rt::Currency::fromInt(5000));
    ASSERT_TRUE(list.AddExisting(a, ":A"));
    EXPECT_TRUE(list.GetData(14, 1) == rt::Variant(rt::Currency::fromInt(5000)));
    // With one item, row 2 and row 0 are outside the list, and reading them gives Null. Row 2 is
    // special for writing only: the SetData call below creates it.
    EXPECT_TRUE(list.GetData(14, 2).isNull());
    EXPECT_TRUE(list.GetData(14, 0).isNull());

    // Record Count + 1 appends a clean new item without a key.
    list.SetData(8, 2, rt::Variant("Kopi"));
    // Field 8 is Description and row 2 was Count + 1, so the call added an item and then set its
    // text.
    ASSERT_EQ(list.Count(), 2);
    auto added = list.Item(2);
    EXPECT_TRUE(added->IsNew());
    EXPECT_EQ(added->Description(), "Kopi");
    // The item has no key at all, which differs from having an empty one, so ":" does not find it.
    // It can be reached by position only.
    EXPECT_EQ(list.Item(":"), nullptr);
}

TEST(InventoryListFields, AddTakesAll58ValuesWithThePictureSixteenth) {
    InventoryList list;
    int inserted = 0;
    // The counter sees every insert event. It has to stay at 1 to the end, which shows that the
    // two refused additions below raise no event.
    list.OnRecordInsert.connect([&](const std::shared_ptr<Inventory>&) { ++inserted; });
    const rt::DateTime day = rt::DateTime::fromParts(2026, 1, 2);
    // The arguments follow the column order, so a shifted value lands in a neighbouring column,
    // often without a type error. Retail, 6000, is the 14th, the picture is the 16th, and 1, 10.0
    // and 5.0 fill 56 to 58 just before the key.
    auto item = list.Add("K-01", true, "STOCK", "MINUM", "", 3, "S-1", "Kopi", "", "", day, rt::Currency::fromInt(4000),
                         rt::Currency(), rt::Currency::fromInt(6000), "", rt::Variant("photo"), day, day, "", 0.0,
                         "GLS", "", "", 0.0, "", "M-9", "899", false, false, false, false, false, 1, 2, 3, 0.0f, 12.0f,
                         0.0f, 0.0f, 0.0f, 0.0f, true, 0, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                         rt::Currency(), true, 1, 10.0, 5.0, ":K-01");
    ASSERT_TRUE(item);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(list.Item(":K-01"), item);
    EXPECT_TRUE(item->ItemPicture() == rt::Variant("photo"));
    EXPECT_EQ(item->Retail(), rt::Currency::fromInt(6000));
    EXPECT_EQ(item->UnitofMeasure(), "GLS");
    EXPECT_EQ(item->COGSAccount(), 3);
    EXPECT_DOUBLE_EQ(item->DiscountPercent(), 10.0);
    EXPECT_DOUBLE_EQ(item->qty_awal(), 5.0);
    // Add only fills the list in memory. The item stays new and changed, the state in which a
    // later Save has to insert it.
    EXPECT_TRUE(item->IsNew());
    EXPECT_TRUE(item->IsDirty());

    // The same key again: Add fails to the caller, AddExisting answers False.
    auto other = std::make_shared<Inventory>();
    // The key differs only in letter case and still counts as taken, because list keys ignore
    // case.
    EXPECT_FALSE(list.AddExisting(other, ":k-01"));
    std::vector<rt::Variant> values;
    // AddRecord takes all the values as one vector in column order. Copying them from the first
    // item makes the repeated key the only reason for the refusal.
    for (int i = 0; i < Inventory::ColumnCount; ++i) values.push_back(item->Value(i));
    EXPECT_THROW(list.AddRecord(values, ":K-01"), rt::Error);
    // A refused addition leaves the list as it was, with no half-added row.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(inserted, 1);
}

TEST(InventoryCopy, CarriesValuesFlagsAndTheRememberedKey) {
    Inventory item;
    item.setItemNumber("A");
    item.setItemPicture(rt::Variant("photo"));
    // These two calls give the item the state of a stored row without a database. The copy needs
    // the remembered key and the cleared new flag, or its Save could not tell which row it stands
    // for.
    item.SetOriginalKey(rt::Variant("A"));
    item.SetIsNew(false);
    item.Delete();
    auto copy = item.CopyMe();
    EXPECT_TRUE(copy->ItemPicture() == rt::Variant("photo"));
    EXPECT_TRUE(copy->IsDeleted());
    EXPECT_TRUE(copy->IsDirty());
    EXPECT_FALSE(copy->IsNew());
    EXPECT_TRUE(copy->OriginalKey() == rt::Variant("A"));
}

}  // namespace
