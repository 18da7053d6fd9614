/*
 * Defines the record and list for the sessions of the day over the table [Session].
 */
#include "core/schedule/Session.h"

namespace tol {

// SessionMenu has a key column of the same name, so the two tables share session names.
TOL_DEFINE_RECORD(Session, SESSION_COLUMNS, .table = "Session", .key = "SessionName",
                  .clsid = "{E328257E-6D99-48C6-A3FA-42040C5AE3D5}", .iid = "{BE4F1D31-7C4B-457D-AC88-2EE4540F1562}",
                  .eventsIid = "{D043CEE5-93F2-4974-9D90-115E7A3923F6}",
                  .listClsid = "{882F8228-68DB-4710-86A7-DB1DC31020EF}",
                  .listIid = "{93734626-A8EF-4E24-9172-DF0E85EA7CBD}",
                  .listEventsIid = "{AD444F0B-A822-4CA6-9E6A-C01323A096FD}")

}  // namespace tol
