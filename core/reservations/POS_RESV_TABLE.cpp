/*
 * Defines the table reservation's record and list, with the Long column ID as key.
 */
#include "core/reservations/POS_RESV_TABLE.h"

namespace tol {

// The departures function is shared by the three reservation classes, so a change to it reaches
// them all.
TOL_DEFINE_RECORD(POS_RESV_TABLE, POS_RESV_TABLE_COLUMNS, .table = "POS_RESV_TABLE", .key = "ID",
                  .clsid = "{5B90E253-55BA-4504-B456-AE4B98D3A8F0}", .iid = "{848AF08E-C993-43E1-A0FD-F4DBF2664D05}",
                  .eventsIid = "{D675EA22-639E-44EE-BDC6-A6BA33BE7425}",
                  .listClsid = "{DFE82513-6D8B-4BF0-817D-78D2405C8640}",
                  .listIid = "{7870CA50-54EF-489E-80BD-09A512E50EEF}",
                  .listEventsIid = "{71C73139-A175-41EB-9280-620B6548F7C2}", .departures = PosResvDepartures)

}  // namespace tol
