/*
 * Defines the room type record and its list, keyed by Room Type.
 */
#include "core/venue/FBRoomType.h"

namespace tol {

// A copy of this definition for another record needs six new GUIDs, because COM tells classes and
// interfaces apart by them alone.
TOL_DEFINE_RECORD(FBRoomType, FBROOMTYPE_COLUMNS, .table = "FB Room Type", .key = "Room Type",
                  .clsid = "{5AFBE7AA-B9A3-43F3-875E-B0F2A2A1A4FF}", .iid = "{1E3B3285-5D7D-472F-B0F7-DD333489C653}",
                  .eventsIid = "{75106FB4-EB51-48EE-AF6A-2386ACFBC4F3}",
                  .listClsid = "{9F68ED72-D876-433A-B278-C378C4BACA86}",
                  .listIid = "{20EA20D7-F48A-4013-991B-82C5BE56C576}",
                  .listEventsIid = "{F55516D9-6606-473E-9796-FE2540287E41}")

}  // namespace tol
