#pragma once
// CheckWriter: one transaction of a bank register, a row of [Check Writer]
// keyed by its number [Trans ID]: its type, the bank account, the check number
// and date, the payee and supplier, the payment and deposit amounts, a memo,
// the clearing, void, print, bill-payment, posting and batch flags, the date it
// was printed, a voucher, two adjustment accounts, the ledger posting, an
// invoice and payment line, and the bank transfer and currency columns
// (written in lower case with underscores, as the table has them). The class
// numbers, clears, prints and converts nothing. The rates are Currency: they
// hold four decimal places.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHECKWRITER_COLUMNS(X)                                 \
    X("Trans ID", TransID, Long)                               \
    X("Trans Type", TransType, Text)                           \
    X("Account Number", AccountNumber, Text)                   \
    X("Check Number", CheckNumber, Text)                       \
    X("Check Date", CheckDate, Date)                           \
    X("Payee", Payee, Text)                                    \
    X("Supplier Number", SupplierNumber, Text)                 \
    X("Payment Amount", PaymentAmount, Currency)               \
    X("Deposit Amount", DepositAmount, Currency)               \
    X("Memo", Memo, Text)                                      \
    X("Cleared", Cleared, Boolean)                             \
    X("Cleared Date", ClearedDate, Date)                       \
    X("Void", Void, Boolean)                                   \
    X("PrintX", PrintX, Boolean)                               \
    X("Voucher", Voucher, Text)                                \
    X("Adjustment DR Account ID", AdjustmentDRAccountID, Long) \
    X("Adjustment CR Account ID", AdjustmentCRAccountID, Long) \
    X("Bill Payment", BillPayment, Boolean)                    \
    X("Posting GL ID", PostingGLID, Text)                      \
    X("Posted", Posted, Boolean)                               \
    X("Printed", Printed, Date)                                \
    X("Batch Post", BatchPost, Boolean)                        \
    X("Invoice Number", InvoiceNumber, Text)                   \
    X("PaymentLineId", PaymentLineId, Long)                    \
    X("from_bank", from_bank, Text)                            \
    X("bank_tran_id", bank_tran_id, Text)                      \
    X("curr_code", curr_code, Text)                            \
    X("curr_rate", curr_rate, Currency)                        \
    X("curr_rate_exc", curr_rate_exc, Currency)                \
    X("curr_code_org", curr_code_org, Text)                    \
    X("curr_rate_org", curr_rate_org, Currency)

class CheckWriterList;
class TOL_API CheckWriter : public TableRecord {
    TOL_RECORD(CheckWriter, CHECKWRITER_COLUMNS)
};
TOL_LIST(CheckWriter, CHECKWRITER_COLUMNS)

}  // namespace tol
