#pragma once
// Payments: one payment taken for a bill, a row of [Payments]: the way of
// payment with its card, voucher or giro details, the amounts and the cashier.
// A bill paid over several ways has one row per way, all under the bill's
// number, so the key repeats: a new object always adds a row of its own, and
// a loaded one writes or deletes only the row it was loaded from.
// Card data: the class stores what it is given. The till hands it only masked
// card numbers (the last four digits); nothing here masks or checks them.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYMENTS_COLUMNS(X)                         \
    X("Invoice Number", InvoiceNumber, Text)        \
    X("Line Number", LineNumber, Long)              \
    X("Date Paid", DatePaid, Date)                  \
    X("How Paid", HowPaid, Text)                    \
    X("How Paid Acct ID", HowPaidAcctID, Long)      \
    X("Credit Card Number", CreditCardNumber, Text) \
    X("Expiration Date", ExpirationDate, Text)      \
    X("Authorization", Authorization, Text)         \
    X("Amount Paid", AmountPaid, Currency)          \
    X("Amount Alloc", AmountAlloc, Currency)        \
    X("Comments", Comments, Text)                   \
    X("Check", Check, Boolean)                      \
    X("curr_code", curr_code, Text)                 \
    X("curr_rate", curr_rate, Currency)             \
    X("curr_rate_exc", curr_rate_exc, Currency)     \
    X("curr_code_org", curr_code_org, Text)         \
    X("curr_rate_org", curr_rate_org, Currency)     \
    X("curr_selisih", curr_selisih, Currency)       \
    X("no_bukti", no_bukti, Text)                   \
    X("Trans ID", TransID, Long)                    \
    X("receipt_by", receipt_by, Text)               \
    X("credit_card_type", credit_card_type, Text)

class PaymentsList;
class TOL_API Payments : public TableRecord {
    TOL_RECORD(Payments, PAYMENTS_COLUMNS)
};
TOL_LIST(Payments, PAYMENTS_COLUMNS)

}  // namespace tol
