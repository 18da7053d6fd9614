/*
 * Defines the outlet record and its list, keyed by the outlet code.
 */
#include "core/venue/FBOutlet.h"

namespace tol {

// The first three GUIDs identify the record's class, interface and events, the last three those of
// the list; no two may be equal.
TOL_DEFINE_RECORD(FBOutlet, FBOUTLET_COLUMNS, .table = "FB Outlet", .key = "Outlet Code",
                  .clsid = "{EC7EDBD1-928A-464A-8FF4-B3B7D3373C82}", .iid = "{573A7330-067D-412E-AAAE-71755F812500}",
                  .eventsIid = "{FA3E7492-9D01-4098-88A1-CFB1239C4770}",
                  .listClsid = "{E12C3FE8-987C-42A4-9ED1-A4CA8747E94A}",
                  .listIid = "{21D14DD1-2273-4FB4-9ED7-31CAA2E33863}",
                  .listEventsIid = "{3B7E83DB-B19B-45E0-BB3D-C9789DF60590}")

}  // namespace tol
