#pragma once
// POS_TRX_COE: the log of item quantities moved from one restaurant order to
// another, a row of [POS_TRX_COE] per move keyed by its number [TrxNo]: the
// day, the order the quantity leaves (FromCOE) and the one it goes to
// (ToCOE), the item by number and description, the quantity and the user.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_TRX_COE_COLUMNS(X)          \
    X("TrxNo", TrxNo, Text)             \
    X("TrxDate", TrxDate, Date)         \
    X("FromCOE", FromCOE, Text)         \
    X("ToCOE", ToCOE, Text)             \
    X("ItemNumber", ItemNumber, Text)   \
    X("Description", Description, Text) \
    X("TrxQty", TrxQty, Single)         \
    X("UserID", UserID, Text)

class POS_TRX_COEList;
class TOL_API POS_TRX_COE : public TableRecord {
    TOL_RECORD(POS_TRX_COE, POS_TRX_COE_COLUMNS)
};
TOL_LIST(POS_TRX_COE, POS_TRX_COE_COLUMNS)

}  // namespace tol
