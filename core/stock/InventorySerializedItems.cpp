#include "core/stock/InventorySerializedItems.h"

namespace tol {

namespace {

// "status" and "id" set Status and ID by name; "Status" and "ID" set nothing.
void InventorySerializedItemsDepartures(TableDef& d) {
    for (const char* name : {"status", "id"}) d.col(name).setName = name;
}

}  // namespace

TOL_DEFINE_RECORD(InventorySerializedItems, INVENTORYSERIALIZEDITEMS_COLUMNS, .table = "Inventory Serialized Items",
                  .key = "Serial Number", .departures = InventorySerializedItemsDepartures)

}  // namespace tol
