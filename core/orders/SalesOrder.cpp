/*
 * Ties the sales order header and its list to the [Sales Order] table, with set names derived from
 * the columns.
 */
#include "core/orders/SalesOrder.h"

#include "core/orders/HeaderFieldNames.h"

namespace tol {

// [Source of Order] becomes "SourceofOrder", which is this record's property name too, unlike the
// quotation's SourceOfOrder.
TOL_DEFINE_RECORD(SalesOrder, SALESORDER_COLUMNS, .table = "Sales Order", .key = "Sales Order Number",
                  .clsid = "{BAF5D480-0745-4EE9-88AF-5D0B66AAA2C9}", .iid = "{C37CABC4-E0AC-4102-9F05-6C587393B246}",
                  .eventsIid = "{3DE5F01E-0D93-4E34-8857-642ACE776743}",
                  .listClsid = "{9776B5CD-D867-403E-9D42-04B8412E654C}",
                  .listIid = "{2F998754-7DBF-42D6-B331-9BA39DFA3FF6}",
                  .listEventsIid = "{B3B434C5-FF98-43E2-ABEB-A07D5EBDBAE3}", .departures = SetNamesFromColumnNames)

}  // namespace tol
