/*
 * Defines the companion reservation's record and list from the columns shared by the three
 * reservation tables.
 */
#include "core/reservations/POS_RESV_LADY.h"

namespace tol {

// PosResvDepartures looks up the column "Customer" by name, so the shared list must keep that
// spelling.
TOL_DEFINE_RECORD(POS_RESV_LADY, POS_RESV_LADY_COLUMNS, .table = "POS_RESV_LADY", .key = "ID",
                  .clsid = "{1AD6988A-90CA-4060-995A-B2453F410289}", .iid = "{43B0DE25-5D37-4D0C-9305-925823C15DD4}",
                  .eventsIid = "{E74D3002-2703-4714-BE48-ACB8173A64C1}",
                  .listClsid = "{5B201077-045B-4A55-8E86-5CDFBA99F393}",
                  .listIid = "{03D0E92E-CAA0-46A4-B965-BF383D622738}",
                  .listEventsIid = "{4460BB6C-3017-4824-9930-3F3609C4F29F}", .departures = PosResvDepartures)

}  // namespace tol
