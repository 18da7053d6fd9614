#pragma once
// Departments: one department of a company, a row of [Departments] keyed by
// its number [ID], with a department code, a name and the company code.
#include "core/framework/TableRecord.h"

namespace tol {

#define DEPARTMENTS_COLUMNS(X)     \
    X("ID", ID, Long)              \
    X("Dept Code", DeptCode, Text) \
    X("Dept Name", DeptName, Text) \
    X("Company Code", CompanyCode, Text)

class DepartmentsList;
class TOL_API Departments : public TableRecord {
    TOL_RECORD(Departments, DEPARTMENTS_COLUMNS)
};
TOL_LIST(Departments, DEPARTMENTS_COLUMNS)

}  // namespace tol
