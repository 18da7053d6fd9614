/*
 * Defines the category record on [Inventory Categories], with the code [Kode] as key.
 */
#include "core/items/InventoryCategories.h"

namespace tol {

TOL_DEFINE_RECORD(InventoryCategories, INVENTORYCATEGORIES_COLUMNS, .table = "Inventory Categories", .key = "Kode")

}  // namespace tol
