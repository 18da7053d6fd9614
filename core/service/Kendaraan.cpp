/*
 * Defines the vehicle record and its list, both with fixed COM identifiers.
 */
#include "core/service/Kendaraan.h"

namespace tol {

// COM clients find the class and its interfaces by these GUIDs, so changing one cuts off programs
// already built against it.
TOL_DEFINE_RECORD(Kendaraan, KENDARAAN_COLUMNS, .table = "Kendaraan", .key = "Kode",
                  .clsid = "{BED9B7BF-6BD9-4E84-AD30-AF580F677F75}", .iid = "{2C09B5B9-34C9-46A2-B470-DE5B7667C5A9}",
                  .eventsIid = "{092E902D-1F10-408B-AB94-F0B47EA35F99}",
                  .listClsid = "{94686E8F-9BEB-474F-BEC1-F7B02A7C2243}",
                  .listIid = "{3EE64C3C-2DF7-425C-A363-946649124F9B}",
                  .listEventsIid = "{E558A73D-95E4-4314-B226-4F3987D66B69}")

}  // namespace tol
