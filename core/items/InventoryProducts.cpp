#include "core/items/InventoryProducts.h"

#include "platform/runtime/Strings.h"

namespace tol {

// Setting a field by name takes the column's name without its blanks, letter
// case as the column has it: "QuantityInStock", "comments" and "unit" reach
// QuantityinStock, Comments and Unit; the property names themselves do not.
static void InventoryProductsDepartures(TableDef& d) {
    for (ColumnDef& c : d.columns) c.setName = rt::Replace(c.name, " ", "");
}

TOL_DEFINE_RECORD(InventoryProducts, INVENTORYPRODUCTS_COLUMNS, .table = "Inventory Products", .key = "Item Number",
                  .departures = InventoryProductsDepartures)

}  // namespace tol
