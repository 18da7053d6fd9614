/*
 * Defines the schedule entry's record and list, with the line number as key.
 */
#include "core/schedule/CompanyScheduleItems.h"

namespace tol {

// The key is named outright and is not the first column: LinkDate comes before ItemLine in the
// list.
TOL_DEFINE_RECORD(CompanyScheduleItems, COMPANYSCHEDULEITEMS_COLUMNS, .table = "Company Schedule Items",
                  .key = "ItemLine", .clsid = "{D30A88F1-D82A-4E8A-90E6-EC6D7FD135BE}",
                  .iid = "{4F277F6E-49D5-44E3-B609-EC20C1315AE0}",
                  .eventsIid = "{12CF370B-9D2C-4501-B7BD-4266CA8DAFE5}",
                  .listClsid = "{83DCBE00-4D5D-4011-9148-5C081AA069F1}",
                  .listIid = "{96EF2850-262A-4C08-BD21-53988FA3FB96}",
                  .listEventsIid = "{82ECEC01-DE1A-49CA-A36F-3C5711903E67}")

}  // namespace tol
