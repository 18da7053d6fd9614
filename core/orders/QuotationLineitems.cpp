/*
 * Ties the quotation line and its list to the [Quotation Lineitems] table through the header's
 * column macro.
 */
#include "core/orders/QuotationLineitems.h"

namespace tol {

// The key is the second column, [Line Number]; the quotation's number is an ordinary column and
// not part of it.
TOL_DEFINE_RECORD(QuotationLineitems, QUOTATIONLINEITEMS_COLUMNS, .table = "Quotation Lineitems", .key = "Line Number",
                  .clsid = "{4B30FED4-8E71-48C0-87B5-9F591E394B89}", .iid = "{C70AD57F-34DB-4F9A-9694-7A4D50827827}",
                  .eventsIid = "{1B60A451-0C7F-4077-9BDE-124B39DD3FE7}",
                  .listClsid = "{D0F02770-7B38-485E-9AAF-538367ACE670}",
                  .listIid = "{94EA2931-9559-481D-9F66-D7AC68770A4A}",
                  .listEventsIid = "{598FCA17-B462-45D1-A6D6-8E9A8D4060E3}")

}  // namespace tol
