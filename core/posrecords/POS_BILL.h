#pragma once
// POS_BILL: the totals of one order's bill, a row of [POS_BILL] keyed by the
// order [COrderID]: the total and, each as a rate (Prc) and an amount (Amt),
// the discounts on beverages, food, tobacco, rooms and the rest, the service
// charge and the further pair PB. The sixteen values are stored as given:
// no amount is worked out from its rate or summed into the total.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_BILL_COLUMNS(X)                   \
    X("COrderID", COrderID, Text)             \
    X("TtlAmount", TtlAmount, Currency)       \
    X("DiscBevPrc", DiscBevPrc, Single)       \
    X("DiscBevAmt", DiscBevAmt, Currency)     \
    X("DiscFoodPrc", DiscFoodPrc, Single)     \
    X("DiscFoodAmt", DiscFoodAmt, Currency)   \
    X("DiscTobPrc", DiscTobPrc, Single)       \
    X("DiscTobAmt", DiscTobAmt, Currency)     \
    X("DiscRoomPrc", DiscRoomPrc, Single)     \
    X("DiscRoomAmt", DiscRoomAmt, Currency)   \
    X("DiscOtherPrc", DiscOtherPrc, Single)   \
    X("DiscOtherAmt", DiscOtherAmt, Currency) \
    X("ServChrgPrc", ServChrgPrc, Single)     \
    X("ServChrgAmt", ServChrgAmt, Currency)   \
    X("PBPrc", PBPrc, Single)                 \
    X("PBAmt", PBAmt, Currency)

class POS_BILLList;
class TOL_API POS_BILL : public TableRecord {
    TOL_RECORD(POS_BILL, POS_BILL_COLUMNS)
};
TOL_LIST(POS_BILL, POS_BILL_COLUMNS)

}  // namespace tol
