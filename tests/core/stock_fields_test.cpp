// Setting a field by name on the stock records: each class takes the names
// its own way, and the columns spelled in lower case ("cost", "status", "id")
// keep that spelling as field names; reading by name ignores letter case.
#include <gtest/gtest.h>

#include "core/stock/InventoryMoving.h"
#include "core/stock/InventorySerializedItems.h"
#include "core/stock/InventoryWarehouse.h"
#include "tests/core/SetByNameCases.h"

namespace {

TEST(StockFields, SetDataByNameTakesEachClasssOwnSpelling) {
    const tol::TableDef& moving = tol::InventoryMoving::Def();
    const tol::TableDef& serial = tol::InventorySerializedItems::Def();
    const tol::TableDef& warehouse = tol::InventoryWarehouse::Def();
    fwtest::ExpectSetByName({
        {moving, "cost", "cost"},
        {moving, "Cost", nullptr},
        {moving, "TransferID", "Transfer ID"},
        {moving, "Transfer ID", nullptr},
        {moving, "Transby", "Trans by"},
        {serial, "status", "status"},
        {serial, "Status", nullptr},
        {serial, "id", "id"},
        {serial, "ID", nullptr},
        {serial, "SerialNumber", "Serial Number"},
        {serial, "no_faktur_beli", "no_faktur_beli"},
        {warehouse, "WarehouseCode", "Warehouse Code"},
        {warehouse, "Warehouse Code", nullptr},
        {warehouse, "whtype", nullptr},
    });
}

TEST(StockFields, LowerCaseColumnsKeepTheirSpellingAndReadByAnyCase) {
    tol::InventoryMovingList moves;
    EXPECT_EQ(moves.GetFieldCount(), 9);
    EXPECT_EQ(moves.GetFieldName(9), "cost");
    tol::InventorySerializedItemsList units;
    EXPECT_EQ(units.GetFieldCount(), 17);
    EXPECT_EQ(units.GetFieldName(8), "status");
    EXPECT_EQ(units.GetFieldName(17), "id");

    tol::InventoryMoving move;
    move.setCost(rt::Currency::fromDouble(12.5));
    EXPECT_TRUE(move.GetData(9) == rt::Variant(rt::Currency::fromDouble(12.5)));
    EXPECT_TRUE(move.GetDataByName("Cost") == move.GetDataByName("cost"));
    tol::InventorySerializedItems unit;
    unit.setStatus(3);
    unit.setID(7);
    EXPECT_TRUE(unit.GetData(8) == rt::Variant(int32_t(3)));
    EXPECT_TRUE(unit.GetData(17) == rt::Variant(int32_t(7)));
    // The cleaner takes the underscore out of the name, so no property answers.
    unit.setdate_activated(rt::DateTime::fromParts(2026, 1, 2));
    EXPECT_TRUE(unit.GetDataByName("date_activated").isEmpty());
}

}  // namespace
