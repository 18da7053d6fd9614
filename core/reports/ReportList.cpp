/*
 * Defines the report catalogue's record and list from one column list, one table name and two sets
 * of identifiers.
 */
#include "core/reports/ReportList.h"

namespace tol {

// The key gives the column name "Report Code", not the property name ReportCode.
TOL_DEFINE_RECORD(ReportList, REPORTLIST_COLUMNS, .table = "Report List", .key = "Report Code",
                  .clsid = "{8A863F69-FD4C-461B-96E4-208DE1516A5E}", .iid = "{BD7EF71B-4C9B-42B1-8B3F-F9EE0D4E986E}",
                  .eventsIid = "{DF444CF6-1692-4D70-90CF-1B27F25EC5BC}",
                  .listClsid = "{BDCE4B0A-9711-44FA-9E3B-6B43B9873AD0}",
                  .listIid = "{24440F6B-9114-40D6-AF96-EE1BD4941B69}",
                  .listEventsIid = "{204FD7FA-4BA7-4256-AB58-80455E82CF33}")

}  // namespace tol
