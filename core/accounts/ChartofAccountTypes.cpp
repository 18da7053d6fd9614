/*
 * Binds the account-type record and its list class to their table and gives both their COM
 * identities.
 */
#include "core/accounts/ChartofAccountTypes.h"

namespace tol {

// The key is the text column, not the number "Account Type Num" that stands first in the column
// list.
TOL_DEFINE_RECORD(ChartofAccountTypes, CHARTOFACCOUNTTYPES_COLUMNS, .table = "Chart of Account Types",
                  .key = "Account Type", .clsid = "{E478B60B-E84C-4063-BF67-2D1C98F67061}",
                  .iid = "{4A007717-3A7F-4623-9FC5-690C0921AC03}",
                  .eventsIid = "{BD54188E-9EFF-44E0-90ED-973892DD55FE}",
                  .listClsid = "{88D9696A-B506-4BBE-957A-59D67D93D969}",
                  .listIid = "{A8430F83-B780-4F1D-9471-77F9B182DE06}",
                  .listEventsIid = "{81428AF0-F130-42C4-8E38-B223D07852BD}")

}  // namespace tol
