/*
 * Binds the special-price columns to their table and gives the record and its list separate COM
 * identities.
 */
#include "core/pricing/InventoryPrices.h"

namespace tol {

// The key is the second column of the list, not the first; a pricing code alone fixes neither
// item, quantity band nor period.
TOL_DEFINE_RECORD(InventoryPrices, INVENTORYPRICES_COLUMNS, .table = "Inventory Prices", .key = "Customer Pricing Code",
                  .clsid = "{3E4133A1-6A2E-4E5F-BD0D-497EE29D11C6}", .iid = "{B7A93244-0EC3-4DCE-A625-E357B2D3B9CF}",
                  .eventsIid = "{E5E83C90-CA56-4833-BEE6-ED1F9C66CBE5}",
                  .listClsid = "{4D7A3EBC-E432-4167-8B65-A92F12CF2949}",
                  .listIid = "{95F8CFED-9196-44DC-9E96-E7B9F39D7A75}",
                  .listEventsIid = "{75402116-B654-4F63-9EF3-2E7CAB5FCC18}")

}  // namespace tol
