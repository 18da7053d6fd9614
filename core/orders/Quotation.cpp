/*
 * Ties the quotation header and its list to the [Quotation] table and replaces the names by which
 * fields are set.
 */
#include "core/orders/Quotation.h"

#include "core/orders/HeaderFieldNames.h"

namespace tol {

// The departure turns "Your Order #" into "YourOrder#" and then "YourOrder", which here equals the
// property name.
TOL_DEFINE_RECORD(Quotation, QUOTATION_COLUMNS, .table = "Quotation", .key = "Sales Order Number",
                  .clsid = "{9127A951-7EFB-486D-8BCD-C9E9A8E7EDAE}", .iid = "{F40DA902-6502-4261-B431-BEF0788D8897}",
                  .eventsIid = "{906E14F4-0AFF-4D2C-8D6F-A551B1CC1687}",
                  .listClsid = "{87C2A689-CB8A-49BE-8CDC-89F7004E5176}",
                  .listIid = "{FD82F7BD-B91E-45F7-A3CC-A44245F5E15A}",
                  .listEventsIid = "{0AB18728-8066-4A50-9417-10D0B2B68DDA}", .departures = SetNamesFromColumnNames)

}  // namespace tol
