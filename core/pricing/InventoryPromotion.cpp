/*
 * Defines the promotion record and its list from the header's columns, adding only table, key and
 * COM identifiers.
 */
#include "core/pricing/InventoryPromotion.h"

namespace tol {

// Column and property are both spelt Kode, so renaming the column in the header's list means
// changing this string too.
TOL_DEFINE_RECORD(InventoryPromotion, INVENTORYPROMOTION_COLUMNS, .table = "Inventory Promotion", .key = "Kode",
                  .clsid = "{22D18350-F6F7-4259-A86B-3A2B8C5F2397}", .iid = "{80CF0D14-CDC7-4086-BE64-40414A569247}",
                  .eventsIid = "{CD150622-5810-4F10-A63E-D8DF450C47A1}",
                  .listClsid = "{E94E5EC9-C592-4B8B-9279-8014A2086A18}",
                  .listIid = "{53018975-33F9-444B-BF2B-F608C2CFB6E3}",
                  .listEventsIid = "{07B2BB3C-E472-4DDA-B8BB-9330F3C3DF83}")

}  // namespace tol
