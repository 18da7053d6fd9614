#include "core/stock/InventoryWarehouse.h"

namespace tol {

// The table is made from this declaration with all seven columns and their
// types. CheckTables' script for the table, a caller's way of making it in a
// file that lacks it, keeps its three columns and whole-number quantity.
TOL_DEFINE_RECORD(InventoryWarehouse, INVENTORYWAREHOUSE_COLUMNS, .table = "Inventory Warehouse",
                  .key = "Warehouse Code")

}  // namespace tol
