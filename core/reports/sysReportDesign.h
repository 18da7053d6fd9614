#pragma once
// sysReportDesign: one line of a report design, a row of [sysReportDesign]
// found by its report group (a design's lines share their group): a sequence
// number, a description, formulas, the debit-or-credit and plus-or-minus
// settings, a font type, four amounts and a number [id] that Save writes and
// never reads back. The class gives the values no meaning.
#include "core/framework/TableRecord.h"
#include "core/reports/ReportDesignColumns.h"

namespace tol {

#define SYSREPORTDESIGN_COLUMNS(X)       \
    X("Report Group", ReportGroup, Text) \
    REPORTDESIGN_LINE_COLUMNS(X)         \
    X("id", ID, Long)

class sysReportDesignList;
class TOL_API sysReportDesign : public TableRecord {
    TOL_RECORD(sysReportDesign, SYSREPORTDESIGN_COLUMNS)
};
TOL_LIST(sysReportDesign, SYSREPORTDESIGN_COLUMNS)

}  // namespace tol
