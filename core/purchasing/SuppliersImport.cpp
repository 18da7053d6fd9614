/*
 * Defines the two-column import record and its list, with a table and COM identifiers separate
 * from those of Suppliers.
 */
#include "core/purchasing/SuppliersImport.h"

namespace tol {

// COM clients find a class by its GUID, so changing one cuts off programs built against the old
// value.
TOL_DEFINE_RECORD(SuppliersImport, SUPPLIERSIMPORT_COLUMNS, .table = "Suppliers Import", .key = "Supplier Number",
                  .clsid = "{03AFFAD4-55DB-46FC-8A09-37D7AB7DD18C}", .iid = "{233AB686-7EBC-41B3-B52F-5B222CC47633}",
                  .eventsIid = "{2091C222-3BC8-4CC2-B382-385D098892C6}",
                  .listClsid = "{6E0097E2-C789-4B67-9368-EF8BE780CF07}",
                  .listIid = "{332CB617-DAEF-4F90-887F-982D827C85F2}",
                  .listEventsIid = "{4EA8BF57-FEF4-4C1C-A148-3AB7C84843E5}")

}  // namespace tol
