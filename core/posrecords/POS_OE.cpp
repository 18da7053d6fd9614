#include "core/posrecords/POS_OE.h"

namespace tol {

namespace {

// "Customer" sets the property customer by name; "customer" sets nothing.
void POS_OEDepartures(TableDef& d) { d.col("Customer").setName = "Customer"; }

}  // namespace

TOL_DEFINE_RECORD(POS_OE, POS_OE_COLUMNS, .table = "POS_OE", .key = "COrderID", .departures = POS_OEDepartures)

}  // namespace tol
