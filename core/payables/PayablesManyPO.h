#pragma once
// PayablesManyPO: one purchase order that a payable bill covers, a row of
// [Payables Many PO]: the bill's [Bill ID], the order's number and the amount
// paid for it. A bill that covers several orders has one row per order, all
// under its bill number, so the key repeats: a new object adds a row of its
// own, and a loaded one writes or deletes only the row it was loaded from.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYABLESMANYPO_COLUMNS(X)                         \
    X("Bill ID", BillID, Long)                            \
    X("Purchase Order Number", PurchaseOrderNumber, Text) \
    X("Payment Amount", PaymentAmount, Currency)

class PayablesManyPOList;
class TOL_API PayablesManyPO : public TableRecord {
    TOL_RECORD(PayablesManyPO, PAYABLESMANYPO_COLUMNS)
};
TOL_LIST(PayablesManyPO, PAYABLESMANYPO_COLUMNS)

}  // namespace tol
