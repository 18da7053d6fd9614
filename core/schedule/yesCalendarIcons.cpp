/*
 * Defines the calendar icon's record and list, keyed by the icon value itself.
 */
#include "core/schedule/yesCalendarIcons.h"

namespace tol {

// NoteIcon is the last column in the list and a Variant, so key values need not share one type.
TOL_DEFINE_RECORD(yesCalendarIcons, YESCALENDARICONS_COLUMNS, .table = "yesCalendarIcons", .key = "NoteIcon",
                  .clsid = "{36D0DC29-2255-46B3-B56E-6A6F9166339B}", .iid = "{E6882050-5DC8-4748-9AC2-5B7168339EB2}",
                  .eventsIid = "{45BE1C72-29F9-464B-9946-C33674039DEB}",
                  .listClsid = "{24038DEE-768B-4C21-A87F-519876229AEA}",
                  .listIid = "{96CEFEBD-7735-4C12-9FB4-941160DFDF44}",
                  .listEventsIid = "{BEB86AC1-AE1E-4373-8EE7-3173FFE30867}")

}  // namespace tol
