#pragma once
// EmployeeType: one employee type of the code table [Employee Type]: its
// code [Kode] and description. Employees carry the code by value only.
#include "core/framework/TableRecord.h"

namespace tol {

#define EMPLOYEETYPE_COLUMNS(X) \
    X("Kode", Kode, Text)       \
    X("Description", Description, Text)

class EmployeeTypeList;
class TOL_API EmployeeType : public TableRecord {
    TOL_RECORD(EmployeeType, EMPLOYEETYPE_COLUMNS)
};
TOL_LIST(EmployeeType, EMPLOYEETYPE_COLUMNS)

}  // namespace tol
