#pragma once
// InventoryMoving: one stock transfer, a row of [Inventory Moving] keyed by
// [Transfer ID]: the item, the day, the location and quantity it leaves and
// the one it goes to, who moved it and at what cost. Saving a transfer
// changes no stock quantity anywhere: the class writes this table only. The
// cost column is spelled "cost"; setting a field by name takes the column's
// name without its blanks ("cost", "TransferID").
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYMOVING_COLUMNS(X)         \
    X("Transfer ID", TransferID, Text)     \
    X("Item Number", ItemNumber, Text)     \
    X("Date Trans", DateTrans, Date)       \
    X("From Location", FromLocation, Text) \
    X("From Qty", FromQty, Long)           \
    X("To Location", ToLocation, Text)     \
    X("To Qty", ToQty, Long)               \
    X("Trans by", Transby, Text)           \
    X("cost", Cost, Currency)

class InventoryMovingList;
class TOL_API InventoryMoving : public TableRecord {
    TOL_RECORD(InventoryMoving, INVENTORYMOVING_COLUMNS)
};
TOL_LIST(InventoryMoving, INVENTORYMOVING_COLUMNS)

}  // namespace tol
