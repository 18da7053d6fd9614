/*
 * Defines the partner record and its list, keyed by the Partner column.
 */
#include "core/venue/FBPartners.h"

namespace tol {

// The key is Partner, not Partner Name. Existing COM clients hold these GUIDs, so they must stay
// as they are.
TOL_DEFINE_RECORD(FBPartners, FBPARTNERS_COLUMNS, .table = "FB Partners", .key = "Partner",
                  .clsid = "{2BAE89D1-A5D8-4167-8553-3F4EE10E5B92}", .iid = "{A9741C6F-BF41-49D6-A7C8-5AC1A97D47BA}",
                  .eventsIid = "{F553F873-6262-4E36-AE54-310BE96D3B8A}",
                  .listClsid = "{8013062A-0351-4E18-B7D4-B55395C6BB4A}",
                  .listIid = "{E0CF78EC-AECB-4CC0-A6E0-2D9B6FD92BE6}",
                  .listEventsIid = "{9B0275F0-A071-47E9-924C-CDC99CD287BA}")

}  // namespace tol
