#pragma once
// GLReportGroups: one report group of a company's general ledger, a row of
// [GL Report Groups] keyed by the number [ID]: the company, the account type
// (a number), the group type, the group's name and its parent's group type.
// Nothing follows the parent to its row or checks the values.
#include "core/framework/TableRecord.h"

namespace tol {

#define GLREPORTGROUPS_COLUMNS(X)          \
    X("ID", ID, Long)                      \
    X("Company Code", CompanyCode, Text)   \
    X("Account Type", AccountType, Double) \
    X("Group Type", GroupType, Text)       \
    X("Group Name", GroupName, Text)       \
    X("Parent Group Type", ParentGroupType, Text)

class GLReportGroupsList;
class TOL_API GLReportGroups : public TableRecord {
    TOL_RECORD(GLReportGroups, GLREPORTGROUPS_COLUMNS)
};
TOL_LIST(GLReportGroups, GLREPORTGROUPS_COLUMNS)

}  // namespace tol
