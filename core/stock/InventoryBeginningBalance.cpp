/*
 * Defines the stock balance record, keyed by item without the date.
 */
#include "core/stock/InventoryBeginningBalance.h"

namespace tol {

TOL_DEFINE_RECORD(InventoryBeginningBalance, INVENTORYBEGINNINGBALANCE_COLUMNS, .table = "Inventory Beginning Balance",
                  .key = "Item Number")

}  // namespace tol
