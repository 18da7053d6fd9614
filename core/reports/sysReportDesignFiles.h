#pragma once
// sysReportDesignFiles: one line of a saved report design, a row of
// [sysReportDesignFiles] found by the design's file name (a file's lines
// share it): the line's report group, sequence number, description, formulas,
// debit-or-credit and plus-or-minus settings, font type, four amounts and a
// number [ID], the columns of [sysReportDesign].
#include "core/framework/TableRecord.h"
#include "core/reports/ReportDesignColumns.h"

namespace tol {

#define SYSREPORTDESIGNFILES_COLUMNS(X)  \
    X("Filename", Filename, Text)        \
    X("Report Group", ReportGroup, Text) \
    REPORTDESIGN_LINE_COLUMNS(X)         \
    X("ID", ID, Long)

class sysReportDesignFilesList;
class TOL_API sysReportDesignFiles : public TableRecord {
    TOL_RECORD(sysReportDesignFiles, SYSREPORTDESIGNFILES_COLUMNS)
};
TOL_LIST(sysReportDesignFiles, SYSREPORTDESIGNFILES_COLUMNS)

}  // namespace tol
