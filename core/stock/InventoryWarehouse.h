#pragma once
// InventoryWarehouse: how much of one item lies in one warehouse, a row of
// [Inventory Warehouse] keyed by [Warehouse Code]: the item, the quantity,
// the reorder level and the date and quantity of the last order, and a
// warehouse type number. Every item kept in a warehouse has a row with the
// same code, so the key repeats: Load reads the first row of the code, a new
// object adds a row of its own, and a loaded object saves or deletes exactly
// the row it was read from. Nothing is summed and no reorder is raised.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYWAREHOUSE_COLUMNS(X)            \
    X("Item Number", ItemNumber, Text, 50)       \
    X("Warehouse Code", WarehouseCode, Text, 50) \
    X("Quantity", Quantity, Single)              \
    X("ReOrderLevel", ReOrderLevel, Single)      \
    X("LastOrderDate", LastOrderDate, Date)      \
    X("LastOrderQty", LastOrderQty, Single)      \
    X("WhType", WhType, Long)

class InventoryWarehouseList;
class TOL_API InventoryWarehouse : public TableRecord {
    TOL_RECORD(InventoryWarehouse, INVENTORYWAREHOUSE_COLUMNS)
};
TOL_LIST(InventoryWarehouse, INVENTORYWAREHOUSE_COLUMNS)

}  // namespace tol
