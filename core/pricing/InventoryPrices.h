#pragma once
// InventoryPrices: a special price, a row of [Inventory Prices]: the retail
// price of an item under a customer pricing code, for a quantity band and a
// date range. A pricing code covers many rows (items, bands, periods), so the
// key repeats. [Quantity High] stands before [Quantity Low].
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYPRICES_COLUMNS(X)                        \
    X("Item Number", ItemNumber, Text)                    \
    X("Customer Pricing Code", CustomerPricingCode, Text) \
    X("Retail", Retail, Currency)                         \
    X("Quantity High", QuantityHigh, Single)              \
    X("Quantity Low", QuantityLow, Single)                \
    X("Date From", DateFrom, Date)                        \
    X("Date To", DateTo, Date)

class InventoryPricesList;
class TOL_API InventoryPrices : public TableRecord {
    TOL_RECORD(InventoryPrices, INVENTORYPRICES_COLUMNS)
};
TOL_LIST(InventoryPrices, INVENTORYPRICES_COLUMNS)

}  // namespace tol
