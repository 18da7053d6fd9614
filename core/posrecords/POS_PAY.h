#pragma once
// POS_PAY: the payment of one restaurant order, a row of [POS_PAY] keyed by
// the order [COrderID]: the total and the amount paid, the way of payment as
// a number, the cashier, the moment of payment, and the card's type, number,
// holder's name and expiry (all four text).
//
// The card columns are stored exactly as given: the library neither masks
// nor checks them. Callers hand it a masked card number only (the last four
// digits, as the till prints it), never the full number, so that no card
// number lies in the database in the clear.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_PAY_COLUMNS(X)                \
    X("COrderID", COrderID, Text)         \
    X("TtlAmount", TtlAmount, Currency)   \
    X("TtlPayment", TtlPayment, Currency) \
    X("PayMethod", PayMethod, Long)       \
    X("Kasir", Kasir, Text)               \
    X("TimePayment", TimePayment, Date)   \
    X("CCType", CCType, Text)             \
    X("CCNumber", CCNumber, Text)         \
    X("CCName", CCName, Text)             \
    X("CCExpire", CCExpire, Text)

class POS_PAYList;
class TOL_API POS_PAY : public TableRecord {
    TOL_RECORD(POS_PAY, POS_PAY_COLUMNS)
};
TOL_LIST(POS_PAY, POS_PAY_COLUMNS)

}  // namespace tol
