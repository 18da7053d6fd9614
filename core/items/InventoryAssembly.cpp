/*
 * Defines the package component record, leaving .keyUnique unset, as components can repeat.
 */
#include "core/items/InventoryAssembly.h"

namespace tol {

TOL_DEFINE_RECORD(InventoryAssembly, INVENTORYASSEMBLY_COLUMNS, .table = "Inventory Assembly",
                  .key = "Assembly Item Number")

}  // namespace tol
