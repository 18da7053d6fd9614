/*
 * Expands the column list into the record's code, keyed by LevelKode.
 */
#include "core/employees/EmployeeLevel.h"

namespace tol {

TOL_DEFINE_RECORD(EmployeeLevel, EMPLOYEELEVEL_COLUMNS, .table = "Employee Level", .key = "LevelKode")

}  // namespace tol
