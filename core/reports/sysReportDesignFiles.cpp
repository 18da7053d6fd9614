/*
 * Defines the record and list for saved report design lines, with the file name as key.
 */
#include "core/reports/sysReportDesignFiles.h"

namespace tol {

// No departures are needed as in sysReportDesign: here the column and the property are both
// spelled ID.
TOL_DEFINE_RECORD(sysReportDesignFiles, SYSREPORTDESIGNFILES_COLUMNS, .table = "sysReportDesignFiles",
                  .key = "Filename", .clsid = "{19658BBD-5A7F-4FE6-B4BF-B9D3D328B5F1}",
                  .iid = "{87F3974A-65A9-4A01-8FBB-DDC3F0BB8489}",
                  .eventsIid = "{7C1462F9-EDAE-4EF8-96AF-52DA0EE4C1E3}",
                  .listClsid = "{1871BBAA-BD1A-4792-9C6A-6CCC7A63294F}",
                  .listIid = "{07173463-34DA-408F-969F-DB0D9F020235}",
                  .listEventsIid = "{D1BBECAB-5330-4A08-8BF8-351C36FEC531}")

}  // namespace tol
