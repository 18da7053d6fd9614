#include "core/venue/FBRoomPrice.h"

namespace tol {

namespace {

void FBRoomPriceDepartures(TableDef& d) {
    // A price belongs to a room and a session: a new object writes the row of
    // its room and session when there is one.
    d.col("Room Code").flags |= colRowMatch;
}

}  // namespace

TOL_DEFINE_RECORD(FBRoomPrice, FBROOMPRICE_COLUMNS, .table = "FB Room Price", .key = "Session",
                  .clsid = "{C15A3058-31BE-4F0F-A89D-1637B85D1314}", .iid = "{CF4828BC-6736-4CC9-ACC3-99AEC1D4C131}",
                  .eventsIid = "{B58DB9AB-75E8-4A73-BBAE-9A25F3F3C927}",
                  .listClsid = "{34924BF1-AE57-411E-B032-EFC52D03A5D5}",
                  .listIid = "{72B8E181-7A96-4CD6-BDDC-E83ED9F9BE8A}",
                  .listEventsIid = "{B610486F-0635-4F2E-890B-A60596465614}", .departures = FBRoomPriceDepartures)

}  // namespace tol
