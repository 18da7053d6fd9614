#pragma once
// TypeofPayment: one payment term, a row of [Type of Payment]: its name, a
// discount percent, the days for that discount and the days of the term. The
// two day counts are 16-bit: a value beyond -32768..32767 set by field number
// or name fails with an overflow and the property keeps its value.
#include "core/framework/TableRecord.h"

namespace tol {

// The key property shares its class's name: its accessors are
// TypeofPayment_() / setTypeofPayment_(), its name by field access TypeofPayment.
#define TYPEOFPAYMENT_COLUMNS(X)                   \
    X("Type of Payment", TypeofPayment_, Text)     \
    X("Discount Percent", DiscountPercent, Double) \
    X("Discount Days", DiscountDays, Integer)      \
    X("Days", Days, Integer)

class TypeofPaymentList;
class TOL_API TypeofPayment : public TableRecord {
    TOL_RECORD(TypeofPayment, TYPEOFPAYMENT_COLUMNS)
};
TOL_LIST(TypeofPayment, TYPEOFPAYMENT_COLUMNS)

}  // namespace tol
