#include "core/posrecords/POS_OE_ITEM.h"

namespace tol {

namespace {

// "Qty" sets the property qty by name; "qty" sets nothing.
void POS_OE_ITEMDepartures(TableDef& d) { d.col("Qty").setName = "Qty"; }

}  // namespace

TOL_DEFINE_RECORD(POS_OE_ITEM, POS_OE_ITEM_COLUMNS, .table = "POS_OE_ITEM", .key = "ID",
                  .departures = POS_OE_ITEMDepartures)

}  // namespace tol
