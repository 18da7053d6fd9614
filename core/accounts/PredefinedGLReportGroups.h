#pragma once
// PredefinedGLReportGroups: one report group of a predefined chart, a row of
// [Predefined GL Report Groups] keyed by the number [ID] (the second column;
// the first names the chart): the account type (a number), the group type,
// the group's name and the equity type. Nothing copies them into a
// company's report groups.
#include "core/framework/TableRecord.h"

namespace tol {

#define PREDEFINEDGLREPORTGROUPS_COLUMNS(X) \
    X("Chart Name", ChartName, Text)        \
    X("ID", ID, Long)                       \
    X("Account Type", AccountType, Double)  \
    X("Group Type", GroupType, Text)        \
    X("Group Name", GroupName, Text)        \
    X("Equity Type", EquityType, Text)

class PredefinedGLReportGroupsList;
class TOL_API PredefinedGLReportGroups : public TableRecord {
    TOL_RECORD(PredefinedGLReportGroups, PREDEFINEDGLREPORTGROUPS_COLUMNS)
};
TOL_LIST(PredefinedGLReportGroups, PREDEFINEDGLREPORTGROUPS_COLUMNS)

}  // namespace tol
