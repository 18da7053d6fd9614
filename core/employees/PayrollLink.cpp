/*
 * Expands the column list into record code; the key is the database column's name, not the
 * property LastCheckFile.
 */
#include "core/employees/PayrollLink.h"

namespace tol {

TOL_DEFINE_RECORD(PayrollLink, PAYROLLLINK_COLUMNS, .table = "Payroll Link", .key = "Last Check File")

}  // namespace tol
