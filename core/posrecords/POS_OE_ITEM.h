#pragma once
// POS_OE_ITEM: one item line of a restaurant order, a row of [POS_OE_ITEM]
// with its own number [ID] (written by Save when it adds the row, read back
// after every write), so that an order holds any number of lines under its
// COrderID. Price, discount rate and amount and the line total are stored as
// given: nothing is derived from another column. The property of the column
// "Qty" is spelled `qty`; setting a field by name takes the column's spelling.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_OE_ITEM_COLUMNS(X)                 \
    X("ID", ID, Long)                          \
    X("COrderID", COrderID, Text)              \
    X("SubCOrderID", SubCOrderID, Text)        \
    X("ItemNumber", ItemNumber, Text)          \
    X("Description", Description, Text)        \
    X("Qty", qty, Single)                      \
    X("Unit", Unit, Text)                      \
    X("Price", Price, Currency)                \
    X("DiscPrc", DiscPrc, Single)              \
    X("DiscAmt", DiscAmt, Currency)            \
    X("TotalAmt", TotalAmt, Currency)          \
    X("Waiter", Waiter, Text)                  \
    X("IsPrinted", IsPrinted, Boolean)         \
    X("IsKitchenItem", IsKitchenItem, Boolean) \
    X("TrxFromCOE", TrxFromCOE, Text)          \
    X("SubStatus", SubStatus, Long)

class POS_OE_ITEMList;
class TOL_API POS_OE_ITEM : public TableRecord {
    TOL_RECORD(POS_OE_ITEM, POS_OE_ITEM_COLUMNS)
};
TOL_LIST(POS_OE_ITEM, POS_OE_ITEM_COLUMNS)

}  // namespace tol
