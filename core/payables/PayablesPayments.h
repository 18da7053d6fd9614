#pragma once
// PayablesPayments: one payment made against a payable bill, a row of
// [Payables Payments] under its line number: the bill's [Bill ID], the date,
// how it was paid and from which account, the check number, the amounts paid
// and allocated, the bank-register transaction, two currency code and rate
// pairs with the exchange difference ([curr_selisih]) and the order's number.
// Nothing here allocates, converts or posts, nor marks the bill paid.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYABLESPAYMENTS_COLUMNS(X)                  \
    X("Bill ID", BillID, Long)                       \
    X("Line Number", LineNumber, Long)               \
    X("Date Paid", DatePaid, Date)                   \
    X("How Paid", HowPaid, Text)                     \
    X("How Paid Account ID", HowPaidAccountID, Long) \
    X("Check Number", CheckNumber, Text)             \
    X("Amount Paid", AmountPaid, Currency)           \
    X("Amount Alloc", AmountAlloc, Currency)         \
    X("Trans ID", TransID, Long)                     \
    X("curr_code", curr_code, Text)                  \
    X("curr_rate", curr_rate, Currency)              \
    X("curr_code_org", curr_code_org, Text)          \
    X("curr_rate_org", curr_rate_org, Currency)      \
    X("curr_selisih", curr_selisih, Currency)        \
    X("Purchase Order Number", PurchaseOrderNumber, Text)

class PayablesPaymentsList;
class TOL_API PayablesPayments : public TableRecord {
    TOL_RECORD(PayablesPayments, PAYABLESPAYMENTS_COLUMNS)
};
TOL_LIST(PayablesPayments, PAYABLESPAYMENTS_COLUMNS)

}  // namespace tol
