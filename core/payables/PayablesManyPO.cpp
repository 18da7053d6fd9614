/*
 * Defines the covered-order record over [Payables Many PO], keyed by [Bill ID].
 */
#include "core/payables/PayablesManyPO.h"

namespace tol {

TOL_DEFINE_RECORD(PayablesManyPO, PAYABLESMANYPO_COLUMNS, .table = "Payables Many PO", .key = "Bill ID")

}  // namespace tol
