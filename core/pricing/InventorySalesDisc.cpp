/*
 * Ties the weekday discount columns to their table and supplies the identifiers of the record and
 * its list.
 */
#include "core/pricing/InventorySalesDisc.h"

namespace tol {

// Category, DateFrom and TimeFrom are not in the key: two discounts on one item, starting on
// different days, have the same key value.
TOL_DEFINE_RECORD(InventorySalesDisc, INVENTORYSALESDISC_COLUMNS, .table = "Inventory Sales Disc", .key = "Item Number",
                  .clsid = "{07251912-EF36-4933-9012-9A0A0A675F30}", .iid = "{11D7FE3F-4F77-47DC-87F9-5B5709C0F2E8}",
                  .eventsIid = "{A8CFC0C3-7119-4606-8B57-EC3CF9393098}",
                  .listClsid = "{299EC288-A70E-4399-B91C-9C2DEB9A35D4}",
                  .listIid = "{CA668FEC-F6C0-48E2-A2E3-65E464DC3689}",
                  .listEventsIid = "{8532EAAC-AD6B-4042-BE4E-216D45C1A880}")

}  // namespace tol
