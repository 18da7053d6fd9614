/*
 * Ties the waiter record and its list to the table [FB Waiter], with their identifiers.
 */
#include "core/venue/FBWaiter.h"

namespace tol {

// The key is given as the table's column name, with its space, not as the member name WaiterCode.
TOL_DEFINE_RECORD(FBWaiter, FBWAITER_COLUMNS, .table = "FB Waiter", .key = "Waiter Code",
                  .clsid = "{E96B6D57-DCEF-4467-968F-9531ED255558}", .iid = "{F2DFB45E-0CC9-4ECF-B05F-40F8775A14FE}",
                  .eventsIid = "{13CE46CD-399F-4FBA-90FF-0E6EF782BF85}",
                  .listClsid = "{19A23DBF-160C-4FE2-9D52-55373E72F828}",
                  .listIid = "{5D7B478C-98FE-423C-8238-F3FA1773CBE0}",
                  .listEventsIid = "{2A6A10D1-1D03-4753-B98A-2EC74DFF9F15}")

}  // namespace tol
