/*
 * Ties the Payables record to its table, keyed by [Bill ID].
 */
#include "core/payables/Payables.h"

namespace tol {

TOL_DEFINE_RECORD(Payables, PAYABLES_COLUMNS, .table = "Payables", .key = "Bill ID")

}  // namespace tol
