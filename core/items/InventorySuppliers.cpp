/*
 * Defines the item supplier record, keyed by supplier though the item column comes first.
 */
#include "core/items/InventorySuppliers.h"

namespace tol {

TOL_DEFINE_RECORD(InventorySuppliers, INVENTORYSUPPLIERS_COLUMNS, .table = "Inventory Suppliers",
                  .key = "Supplier Number")

}  // namespace tol
