/*
 * Supplies the definition behind the report-group record and its list: table, key column and COM
 * identifiers.
 */
#include "core/accounts/GLReportGroups.h"

namespace tol {

// ID alone is the key; "Company Code" and "Group Type" are ordinary columns and do not identify a
// row.
TOL_DEFINE_RECORD(GLReportGroups, GLREPORTGROUPS_COLUMNS, .table = "GL Report Groups", .key = "ID",
                  .clsid = "{E29E7AFB-050D-4B78-BD38-F83E2B3488D9}", .iid = "{397EAA6C-FC72-4D88-AAAA-E48BBCB93289}",
                  .eventsIid = "{04D57912-55E8-455C-86A2-99AB93F917E8}",
                  .listClsid = "{2CD22AD8-9C26-4374-8060-AE468F65AFF1}",
                  .listIid = "{915FEBB8-27F9-4911-B258-BA4ABFD0FA4E}",
                  .listEventsIid = "{1638850D-E9CA-45F1-8491-2A8E381E888F}")

}  // namespace tol
