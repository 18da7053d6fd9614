/*
 * Defines the import record, keyed by item number, without any column departures.
 */
#include "core/items/InventoryImport.h"

namespace tol {

TOL_DEFINE_RECORD(InventoryImport, INVENTORYIMPORT_COLUMNS, .table = "Inventory Import", .key = "Item Number")

}  // namespace tol
