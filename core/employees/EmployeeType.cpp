/*
 * Expands the two-column list into the record's code, keyed by Kode.
 */
#include "core/employees/EmployeeType.h"

namespace tol {

TOL_DEFINE_RECORD(EmployeeType, EMPLOYEETYPE_COLUMNS, .table = "Employee Type", .key = "Kode")

}  // namespace tol
