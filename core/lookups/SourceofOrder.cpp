#include "core/lookups/SourceofOrder.h"

namespace tol {

// Setting the name by name takes "SourceOfOrder", the middle word capitalised
// as in the column, not the property's own spelling.
static void SourceofOrderDepartures(TableDef& d) { d.col("Source Of Order").setName = "SourceOfOrder"; }

TOL_DEFINE_RECORD(SourceofOrder, SOURCEOFORDER_COLUMNS, .table = "Source of Order", .key = "Source Of Order",
                  .clsid = "{D8B2462A-7E44-4151-B984-B833EE6D044B}", .iid = "{F96F5E31-0677-415C-819E-039128ED56D9}",
                  .eventsIid = "{B049EF68-934F-4871-B68C-2E3E33C3BC37}",
                  .listClsid = "{A9C24C67-FD23-4B7A-A117-B4F8FAF345C6}",
                  .listIid = "{AF91B6CB-BF89-4D45-B714-1168FA196772}",
                  .listEventsIid = "{EA474BD9-8229-4E31-A966-7C6F1DE9F08D}", .departures = SourceofOrderDepartures)

}  // namespace tol
