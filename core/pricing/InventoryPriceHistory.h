#pragma once
// InventoryPriceHistory: one price change of an item, a row of
// [Inventory Price History]: the item, the date of the change, whether it
// came from a purchase or a sales order, and the two prices. An item that
// changed price several times has several rows under its number.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYPRICEHISTORY_COLUMNS(X)   \
    X("Item Number", ItemNumber, Text)     \
    X("Date Changed", DateChanged, Date)   \
    X("PO or SO", POorSO, Text)            \
    X("Sales Price", SalesPrice, Currency) \
    X("Order Price", OrderPrice, Currency)

class InventoryPriceHistoryList;
class TOL_API InventoryPriceHistory : public TableRecord {
    TOL_RECORD(InventoryPriceHistory, INVENTORYPRICEHISTORY_COLUMNS)
};
TOL_LIST(InventoryPriceHistory, INVENTORYPRICEHISTORY_COLUMNS)

}  // namespace tol
