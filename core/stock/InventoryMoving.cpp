#include "core/stock/InventoryMoving.h"

namespace tol {

namespace {

// "cost" sets the property Cost by name; "Cost" sets nothing.
void InventoryMovingDepartures(TableDef& d) { d.col("cost").setName = "cost"; }

}  // namespace

TOL_DEFINE_RECORD(InventoryMoving, INVENTORYMOVING_COLUMNS, .table = "Inventory Moving", .key = "Transfer ID",
                  .departures = InventoryMovingDepartures)

}  // namespace tol
