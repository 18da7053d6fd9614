#include "core/service/service_job_sparepart.h"

namespace tol {

namespace {

// "id" and "description" set ID and Description by name; "ID" and
// "Description" set nothing.
void ServiceJobSparepartDepartures(TableDef& d) {
    for (const char* name : {"id", "description"}) d.col(name).setName = name;
}

}  // namespace

TOL_DEFINE_RECORD(service_job_sparepart, SERVICE_JOB_SPAREPART_COLUMNS, .table = "service_job_sparepart", .key = "id",
                  .clsid = "{2A89A5C4-4DD6-4092-9380-BE573E6676AD}", .iid = "{7A1DE2D1-A652-429E-BDC0-CCE1E45A2B57}",
                  .eventsIid = "{A870182A-36FA-4C0E-9021-925F9379C890}",
                  .listClsid = "{A00FC7C8-D77C-487A-A177-A089B80BCDC0}",
                  .listIid = "{A1857603-3ADA-4D01-BFD9-5225A0BF5DF2}",
                  .listEventsIid = "{BEFD9E2D-CCFB-4FF2-B579-8135D73A701F}",
                  .departures = ServiceJobSparepartDepartures)

}  // namespace tol
