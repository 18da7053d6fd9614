/*
 * Ties the summary record and its list to the [ItemPalingLaku] table, keyed by item number.
 */
#include "core/lookups/ItemPalingLaku.h"

namespace tol {

// Both totals are ordinary columns of the row; nothing here adds them up from sales.
TOL_DEFINE_RECORD(ItemPalingLaku, ITEMPALINGLAKU_COLUMNS, .table = "ItemPalingLaku", .key = "Item Number",
                  .clsid = "{BEA4A116-B643-49D0-A3C5-981B5FFC7461}", .iid = "{93FE150C-EC14-481D-8000-4AE999C9A876}",
                  .eventsIid = "{ADE48328-80C9-433A-AE7C-70AD502DFEE0}",
                  .listClsid = "{6DB48BFB-DEE7-489F-95BB-E059CA965ECB}",
                  .listIid = "{32D08795-9D9C-46E9-872E-7ED2514F436F}",
                  .listEventsIid = "{52D1B9B2-5807-4D00-831C-CF62D23B4563}")

}  // namespace tol
