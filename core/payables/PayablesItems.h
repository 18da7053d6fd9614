#pragma once
// PayablesItems: one expense-distribution line of a payable bill, a row of
// [Payables Items] under its line number: the bill's [Bill ID], the account
// charged and the amount. Nothing here totals a bill's lines.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYABLESITEMS_COLUMNS(X)       \
    X("Bill ID", BillID, Long)         \
    X("Line Number", LineNumber, Long) \
    X("Account ID", AccountID, Long)   \
    X("Amount", Amount, Currency)

class PayablesItemsList;
class TOL_API PayablesItems : public TableRecord {
    TOL_RECORD(PayablesItems, PAYABLESITEMS_COLUMNS)
};
TOL_LIST(PayablesItems, PAYABLESITEMS_COLUMNS)

}  // namespace tol
