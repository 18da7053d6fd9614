/*
 * Defines the expense-line record over [Payables Items], keyed by [Line Number].
 */
#include "core/payables/PayablesItems.h"

namespace tol {

TOL_DEFINE_RECORD(PayablesItems, PAYABLESITEMS_COLUMNS, .table = "Payables Items", .key = "Line Number")

}  // namespace tol
