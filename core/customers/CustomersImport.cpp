/*
 * Defines the import record from a column macro of its own, so changing a credit column in
 * CUSTOMERS_COLUMNS does not change it here; both lists must be edited together.
 */
#include "core/customers/CustomersImport.h"

namespace tol {

TOL_DEFINE_RECORD(CustomersImport, CUSTOMERSIMPORT_COLUMNS, .table = "Customers Import", .key = "Customer Number",
                  .clsid = "{9B69326B-393F-4BAC-ABE5-451A8B524BA0}", .iid = "{A514BB68-9FC0-44AB-B080-FAD20B834A63}",
                  .eventsIid = "{687FB102-66B9-4D10-8646-81EC29A92239}",
                  .listClsid = "{15413C0D-5867-43F7-860B-62DD890913DD}",
                  .listIid = "{B8627A61-E8BD-412A-A7B5-5725318C6B9F}",
                  .listEventsIid = "{396C4431-E361-4C9C-8D19-76AA4F8DAA1A}")

}  // namespace tol
