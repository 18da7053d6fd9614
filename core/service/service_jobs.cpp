/*
 * Defines the service job record and its list under fixed COM identifiers, after a small hook
 * adjusts how the key column is set by name.
 */
#include "core/service/service_jobs.h"

namespace tol {

namespace {

// "id" sets ID by name; "ID" sets nothing.
void ServiceJobsDepartures(TableDef& d) { d.col("id").setName = "id"; }

}  // namespace

// The key is not declared auto-numbered here, unlike UserJob's, so a change to numbering starts at
// this definition.
TOL_DEFINE_RECORD(service_jobs, SERVICE_JOBS_COLUMNS, .table = "service_jobs", .key = "id",
                  .clsid = "{A85404E6-68BD-4B0A-9731-6B563F16D49E}", .iid = "{26746F0B-7215-495B-AEBA-18852887FD71}",
                  .eventsIid = "{237B6902-4946-4908-AF20-C862C1581AD3}",
                  .listClsid = "{AD5CE62B-BBC0-4D92-94D2-091FA175D976}",
                  .listIid = "{0B862F27-C5DA-4E95-8865-EEDEEABE1DDE}",
                  .listEventsIid = "{2252151A-52F0-4D7A-8ECB-AC509C920419}", .departures = ServiceJobsDepartures)

}  // namespace tol
