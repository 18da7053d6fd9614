/*
 * Defines the bill-totals record over [POS_BILL], one key per order: [COrderID].
 */
#include "core/posrecords/POS_BILL.h"

namespace tol {

TOL_DEFINE_RECORD(POS_BILL, POS_BILL_COLUMNS, .table = "POS_BILL", .key = "COrderID")

}  // namespace tol
