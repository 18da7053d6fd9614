/*
 * Defines the bill-payment record over [Payables Payments], keyed by [Line Number].
 */
#include "core/payables/PayablesPayments.h"

namespace tol {

TOL_DEFINE_RECORD(PayablesPayments, PAYABLESPAYMENTS_COLUMNS, .table = "Payables Payments", .key = "Line Number")

}  // namespace tol
