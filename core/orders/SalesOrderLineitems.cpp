/*
 * Ties the sales order line and its list to the [Sales Order Lineitems] table through the header's
 * column macro.
 */
#include "core/orders/SalesOrderLineitems.h"

namespace tol {

// The key is [Line Number] alone, so a line is identified without its order's number, which is an
// ordinary column.
TOL_DEFINE_RECORD(SalesOrderLineitems, SALESORDERLINEITEMS_COLUMNS, .table = "Sales Order Lineitems",
                  .key = "Line Number", .clsid = "{2DF8A33A-1C04-4A63-B539-7BD3B15F06AF}",
                  .iid = "{19495668-1914-4E36-8DA1-79E76E093C11}",
                  .eventsIid = "{D54A2BD8-73DC-4A9A-8F7A-9E1C0227DB0B}",
                  .listClsid = "{1AA066C4-ED53-4AD5-AB4B-AA0631F0671A}",
                  .listIid = "{FBA0A07F-9080-4500-B343-7466EF695335}",
                  .listEventsIid = "{461AA034-A199-4186-A119-6B836233E85B}")

}  // namespace tol
