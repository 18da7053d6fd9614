/*
 * Defines the currency record and its list by naming their table, key column and COM identifiers.
 */
#include "core/assets/Currencies.h"

namespace tol {

// COM clients know a class and its interfaces by these GUIDs, so changing one cuts off clients
// built against it.
TOL_DEFINE_RECORD(Currencies, CURRENCIES_COLUMNS, .table = "Currencies", .key = "Currency Code",
                  .clsid = "{61BC9BA9-4FD0-4179-88DC-D8449028548C}", .iid = "{84DDB36B-F762-45B6-8ABB-1B138EDAFD89}",
                  .eventsIid = "{E39E5971-A6B9-48D5-BF2B-F91504F38C26}",
                  .listClsid = "{46808C48-C053-479D-A9E9-7131D50F373E}",
                  .listIid = "{74F5B659-131B-4203-AA37-7E0B45E9BB82}",
                  .listEventsIid = "{CBBF0C11-AF57-40EE-985E-15A2BDC2162D}")

}  // namespace tol
