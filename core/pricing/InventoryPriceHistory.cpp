/*
 * Gives the price-change record and its list their definition: the header's columns are bound to
 * one table, a key column and COM identifiers.
 */
#include "core/pricing/InventoryPriceHistory.h"

namespace tol {

// The key is written as the table spells the column, with its space, not as the property
// ItemNumber.
TOL_DEFINE_RECORD(InventoryPriceHistory, INVENTORYPRICEHISTORY_COLUMNS, .table = "Inventory Price History",
                  .key = "Item Number", .clsid = "{6D02C46E-68AE-4EC0-A189-1575B7967DDE}",
                  .iid = "{980AE3A6-38E2-4CE7-94F3-A32FF5DD29FA}",
                  .eventsIid = "{A4F344B0-AD8B-4665-84C5-5867A6B9407C}",
                  .listClsid = "{89376ED2-ACD8-4B71-8DCA-05A1096A58E5}",
                  .listIid = "{E7619611-23D2-45A6-82C9-03B341E1B47E}",
                  .listEventsIid = "{3B70217C-4E3E-40C5-93B0-102E445D3D99}")

}  // namespace tol
