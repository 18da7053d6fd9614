#pragma once
// CheckWriterDepositDetail: one detail line of a bank deposit, a row of
// [Check Writer Deposit Detail] keyed by [Line Number]: the transaction's
// number and, as texts, the account number, routing code, check number,
// customer and invoice number, with the amount. Should line numbers repeat
// across deposits, a loaded line saves and deletes exactly the row it was
// read from. The property customer is set by the name "Customer", its
// column's; "customer" sets nothing.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHECKWRITERDEPOSITDETAIL_COLUMNS(X)  \
    X("Trans ID", TransID, Long)             \
    X("Line Number", LineNumber, Long)       \
    X("Account Number", AccountNumber, Text) \
    X("Routing Code", RoutingCode, Text)     \
    X("Check Number", CheckNumber, Text)     \
    X("Customer", customer, Text)            \
    X("Invoice Number", InvoiceNumber, Text) \
    X("Amount", Amount, Currency)

class CheckWriterDepositDetailList;
class TOL_API CheckWriterDepositDetail : public TableRecord {
    TOL_RECORD(CheckWriterDepositDetail, CHECKWRITERDEPOSITDETAIL_COLUMNS)
};
TOL_LIST(CheckWriterDepositDetail, CHECKWRITERDEPOSITDETAIL_COLUMNS)

}  // namespace tol
