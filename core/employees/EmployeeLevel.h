#pragma once
// EmployeeLevel: one employee level of the code table [Employee Level]: its
// code [LevelKode], name, creation date and a remark. A new level holds the
// day it was made (Clear's date). Employees carry the code by value only.
#include "core/framework/TableRecord.h"

namespace tol {

#define EMPLOYEELEVEL_COLUMNS(X)          \
    X("LevelKode", LevelKode, Text)       \
    X("LevelName", LevelName, Text)       \
    X("CreationDate", CreationDate, Date) \
    X("Keterangan", Keterangan, Text)

class EmployeeLevelList;
class TOL_API EmployeeLevel : public TableRecord {
    TOL_RECORD(EmployeeLevel, EMPLOYEELEVEL_COLUMNS)
};
TOL_LIST(EmployeeLevel, EMPLOYEELEVEL_COLUMNS)

}  // namespace tol
