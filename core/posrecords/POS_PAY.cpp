/*
 * Defines the order-payment record over [POS_PAY], keyed by the order's [COrderID].
 */
#include "core/posrecords/POS_PAY.h"

namespace tol {

TOL_DEFINE_RECORD(POS_PAY, POS_PAY_COLUMNS, .table = "POS_PAY", .key = "COrderID")

}  // namespace tol
