/*
 * Defines the room record and its list, with a key declared unique.
 */
#include "core/venue/FBRoom.h"

namespace tol {

// keyUnique fits a table with one row per Room Code; FBRoomPrice, whose Session key repeats over
// rooms, does without it.
TOL_DEFINE_RECORD(FBRoom, FBROOM_COLUMNS, .table = "FB Room", .key = "Room Code",
                  .clsid = "{322E65E7-E1C2-497C-8176-64604C3FEFAB}", .iid = "{314E2A4D-62FF-4CCC-A1AD-129407A20DDD}",
                  .eventsIid = "{287FA036-2874-409F-9347-B3689B66501C}",
                  .listClsid = "{23949D34-05F0-4451-8CA5-5BB81566EC28}",
                  .listIid = "{C344A8C6-2453-41C0-81EF-EE994A0CFECC}",
                  .listEventsIid = "{D7D2C7FF-82AA-4045-A8B3-668DCD58B514}", .keyUnique = true)

}  // namespace tol
