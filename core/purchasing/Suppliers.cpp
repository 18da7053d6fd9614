#include "core/purchasing/Suppliers.h"

namespace tol {

// Setting the e-mail by name takes the column's spelling "EMail"; the
// property's own "Email" sets nothing.
static void SuppliersDepartures(TableDef& d) { d.col("EMail").setName = "EMail"; }

TOL_DEFINE_RECORD(Suppliers, SUPPLIERS_COLUMNS, .table = "Suppliers", .key = "Supplier Number",
                  .clsid = "{B3B88EE8-E1B0-4876-808C-F42BD0C60257}", .iid = "{3346AF0C-9AC6-4556-B99B-764CB57AF453}",
                  .eventsIid = "{30613A34-2A67-47CA-9FC1-B326C4B063D2}",
                  .listClsid = "{7F12F9A1-38DB-44FA-8E1D-F4661968C10B}",
                  .listIid = "{DAE37DC5-7244-4AE7-B37E-C564013EBCF9}",
                  .listEventsIid = "{1831FAD6-9410-4428-91AC-CDD71BA81425}", .departures = SuppliersDepartures)

}  // namespace tol
