#pragma once
// Inv_Pay: the till's summary of how one bill was paid, a row of [Inv_Pay]:
// the sale and paid amounts, the way of payment (0 cash, 1 card), the cashier,
// the time and a card's details. The sales reports read every row of a bill,
// so a bill number may repeat; a loaded object writes only its own row.
// Card data: the class stores what it is given. The till hands it only masked
// card numbers (the last four digits); nothing here masks or checks them.
#include "core/framework/TableRecord.h"

namespace tol {

#define INV_PAY_COLUMNS(X)                   \
    X("Invoice Number", InvoiceNumber, Text) \
    X("TtlAmount", TtlAmount, Currency)      \
    X("TtlPayment", TtlPayment, Currency)    \
    X("PayMethod", PayMethod, Long)          \
    X("Kasir", Kasir, Text)                  \
    X("TimePayment", TimePayment, Date)      \
    X("CCType", CCType, Text)                \
    X("CCNumber", CCNumber, Text)            \
    X("CCName", CCName, Text)                \
    X("CCExpire", CCExpire, Text)

class Inv_PayList;
class TOL_API Inv_Pay : public TableRecord {
    TOL_RECORD(Inv_Pay, INV_PAY_COLUMNS)
};
TOL_LIST(Inv_Pay, INV_PAY_COLUMNS)

}  // namespace tol
