/*
 * Ties the ChartAccountLink record and its list to their database table, key column and COM
 * identifiers.
 */
#include "core/accounts/ChartAccountLink.h"

namespace tol {

// The key is spelled as in the column list, "Company Code" with its space, not as the property
// CompanyCode.
TOL_DEFINE_RECORD(ChartAccountLink, CHARTACCOUNTLINK_COLUMNS, .table = "Chart Account Link", .key = "Company Code",
                  .clsid = "{DC3604EB-6081-4F5F-B390-A6B7C06E4E45}", .iid = "{6D5DA206-BF87-47FC-AF6D-41E841F3B4F3}",
                  .eventsIid = "{F0E80BA3-A6AD-44BE-9432-2F0CB0031C19}",
                  .listClsid = "{CD322375-04C1-4654-AEE3-8AA8843EBD41}",
                  .listIid = "{397C68D5-E327-49E6-A9F1-238AC6429EF2}",
                  .listEventsIid = "{364D54A1-A554-4659-B6FD-05DBA7491A62}")

}  // namespace tol
