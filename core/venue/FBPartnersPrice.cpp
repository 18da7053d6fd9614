#include "core/venue/FBPartnersPrice.h"

namespace tol {

namespace {

void FBPartnersPriceDepartures(TableDef& d) {
    // A price belongs to a partner and department in a session: a new object
    // writes the row of its partner, department and session when there is one.
    d.col("Partner").flags |= colRowMatch;
    d.col("Dept").flags |= colRowMatch;
}

}  // namespace

TOL_DEFINE_RECORD(FBPartnersPrice, FBPARTNERSPRICE_COLUMNS, .table = "FB Partners Price", .key = "Session",
                  .clsid = "{E476B12A-85D0-43A0-BA9B-C418524356A7}", .iid = "{AE24394D-3890-458D-B464-6523CAF789E5}",
                  .eventsIid = "{63D8E1A4-DC71-4FE9-8974-13FA3D3F0B43}",
                  .listClsid = "{236E574F-DD43-4F3F-8A7D-B13D972C5247}",
                  .listIid = "{9D35E36F-0AB8-4203-827A-67BFB9185F40}",
                  .listEventsIid = "{56DF02E2-0B85-4E00-AAB2-1D86F67422D2}", .departures = FBPartnersPriceDepartures)

}  // namespace tol
