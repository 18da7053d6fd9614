#pragma once
// Payables: one bill that the business owes a supplier or another vendor, a
// row of [Payables] under its bill number [Bill ID]: the vendor, the order it
// comes from, the expense type and account, the vendor's invoice number and
// date, amount, due date, terms and discount taken, the flags (paid, posted,
// 1099, received...) and two currency code and rate pairs with the exchange
// difference. Its distribution lines, covered orders and payments carry the
// bill number in their own tables; nothing here reads or changes them, and
// nothing totals, allocates or posts. Save writes the caller's bill number
// into a new row and reads back what the row holds.
#include "core/framework/TableRecord.h"

namespace tol {

#define PAYABLES_COLUMNS(X)                               \
    X("Bill ID", BillID, Long)                            \
    X("Vendor Type", VendorType, Integer)                 \
    X("Supplier Number", SupplierNumber, Text)            \
    X("Other Number", OtherNumber, Long)                  \
    X("Purchase Order", PurchaseOrder, Boolean)           \
    X("Purchase Order Number", PurchaseOrderNumber, Text) \
    X("Expense Type", ExpenseType, Text)                  \
    X("Account ID", AccountID, Long)                      \
    X("Invoice Number", InvoiceNumber, Text)              \
    X("Invoice Date", InvoiceDate, Date)                  \
    X("Amount", Amount, Currency)                         \
    X("Due Date", DueDate, Date)                          \
    X("Terms", Terms, Text)                               \
    X("Discount Taken", DiscountTaken, Currency)          \
    X("Purpose of Expense", PurposeofExpense, Text)       \
    X("Tax Deductible", TaxDeductible, Boolean)           \
    X("Comments", Comments, Text)                         \
    X("Paid", Paid, Boolean)                              \
    X("Posted", Posted, Boolean)                          \
    X("Posting GL ID", PostingGLID, Text)                 \
    X("Batch Post", BatchPost, Boolean)                   \
    X("1099", X1099, Boolean)                             \
    X("Invoice Received", InvoiceReceived, Boolean)       \
    X("Items Received", ItemsReceived, Boolean)           \
    X("Many PO", ManyPO, Boolean)                         \
    X("curr_code", curr_code, Text)                       \
    X("curr_rate", curr_rate, Currency)                   \
    X("curr_code_org", curr_code_org, Text)               \
    X("curr_rate_org", curr_rate_org, Currency)           \
    X("curr_selisih", curr_selisih, Currency)

class PayablesList;
class TOL_API Payables : public TableRecord {
    TOL_RECORD(Payables, PAYABLES_COLUMNS)
};
TOL_LIST(Payables, PAYABLES_COLUMNS)

}  // namespace tol
