/*
 * Defines the employee record with only a table and key, no identifiers.
 */
#include "core/employees/Employee.h"

namespace tol {

TOL_DEFINE_RECORD(Employee, EMPLOYEE_COLUMNS, .table = "Employee", .key = "NIP")

}  // namespace tol
