/*
 * Defines the record and list for the items sold in each session.
 */
#include "core/schedule/SessionMenu.h"

namespace tol {

// The key names the session, not the item, so rows of one session differ only in their other
// columns.
TOL_DEFINE_RECORD(SessionMenu, SESSIONMENU_COLUMNS, .table = "SessionMenu", .key = "SessionName",
                  .clsid = "{AE05F1E2-CA31-4D54-AC8D-AF41B42DF189}", .iid = "{EFFF2DE9-953A-4489-82BB-E824593D9561}",
                  .eventsIid = "{013DE2F1-85F7-495E-A5CC-3B8D1BD2026B}",
                  .listClsid = "{71682D1E-F1D5-49CB-8298-41FA3230FE1E}",
                  .listIid = "{CD9E2602-68E8-4975-961A-98832CDF2F90}",
                  .listEventsIid = "{5298A37F-95AF-43D1-BE81-2CCDDACD6019}")

}  // namespace tol
