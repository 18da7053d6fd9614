/*
 * Defines the item class record, keyed by [ID], the last column listed.
 */
#include "core/items/InventoryClass.h"

namespace tol {

TOL_DEFINE_RECORD(InventoryClass, INVENTORYCLASS_COLUMNS, .table = "Inventory Class", .key = "ID")

}  // namespace tol
