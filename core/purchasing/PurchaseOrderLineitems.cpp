/*
 * Defines the order-line record and its list over the columns named in the header.
 */
#include "core/purchasing/PurchaseOrderLineitems.h"

namespace tol {

// No .departures is given, unlike PurchaseOrder: here table and property both spell "Disc_2",
// while the order header's table has "disc_2".
TOL_DEFINE_RECORD(PurchaseOrderLineitems, PURCHASEORDERLINEITEMS_COLUMNS, .table = "Purchase Order Lineitems",
                  .key = "Line Number", .clsid = "{CF350842-4760-4C85-BAA9-447B7931B0CB}",
                  .iid = "{B4C7173C-1E5E-4660-A9A2-B05A7ECFB06B}",
                  .eventsIid = "{D1C3AC76-58C3-4BCE-AE10-1C87FD8268E2}",
                  .listClsid = "{6C9EB281-AAB8-41A0-BF8C-1C42B211C77E}",
                  .listIid = "{E90A35B7-0500-45C2-9BCF-F44030BD5244}",
                  .listEventsIid = "{3BBE6FA0-585E-4197-BCC1-AB019BC5E9CE}")

}  // namespace tol
