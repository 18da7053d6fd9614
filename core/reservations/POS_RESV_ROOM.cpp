/*
 * Defines the room reservation's record and list; only the code column differs from the companion
 * and table reservations.
 */
#include "core/reservations/POS_RESV_ROOM.h"

namespace tol {

// The departures keep "Customer" as the name for setting the property customer.
TOL_DEFINE_RECORD(POS_RESV_ROOM, POS_RESV_ROOM_COLUMNS, .table = "POS_RESV_ROOM", .key = "ID",
                  .clsid = "{4453C68B-90CF-42D2-A4C2-5F3703AF15C8}", .iid = "{2A6CA4F2-A85A-4C73-93B7-B9FF1EAD814E}",
                  .eventsIid = "{C0EC6CAF-4027-4371-B09F-00A8C23B44F9}",
                  .listClsid = "{D77DEA6D-B4FD-4A53-83E3-29F43545919A}",
                  .listIid = "{8E5E92EF-676D-4AEA-B62E-BBBBAD858E6E}",
                  .listEventsIid = "{9D135F09-E297-404E-A190-27491B4FD1A3}", .departures = PosResvDepartures)

}  // namespace tol
