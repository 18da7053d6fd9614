#pragma once
// PurchaseOrder: the header of one purchase order, a row of [Purchase Order]
// under its order number: the supplier, the order, invoice, due and approval
// dates, contacts, terms and shipping, the charges, flags for received, paid
// and posted, the down payment ([Uang Muka]) and invoice balance ([Saldo
// Invoice]), and three levels of discount. The lines carry the order's number
// in their own table; nothing here reads, writes or deletes them, and nothing
// totals, numbers or posts an order. [Ship Date] is text, not a date.
#include "core/framework/TableRecord.h"

namespace tol {

#define PURCHASEORDER_COLUMNS(X)                          \
    X("Purchase Order Number", PurchaseOrderNumber, Text) \
    X("Supplier Number", SupplierNumber, Text)            \
    X("PO Date", PODate, Date)                            \
    X("Inv Date", InvDate, Date)                          \
    X("Due Date", DueDate, Date)                          \
    X("Ship To Contact", ShipToContact, Text)             \
    X("Bill To Contact", BillToContact, Text)             \
    X("Ordered By", OrderedBy, Text)                      \
    X("Terms", Terms, Text)                               \
    X("FOB", FOB, Text)                                   \
    X("Shipped Via", ShippedVia, Text)                    \
    X("Ship Date", ShipDate, Text)                        \
    X("Approved by", Approvedby, Text)                    \
    X("Approved date", Approveddate, Date)                \
    X("Freight", Freight, Currency)                       \
    X("Tax", Tax, Currency)                               \
    X("Tax 2", Tax2, Currency)                            \
    X("Other", Other, Currency)                           \
    X("Received", Received, Boolean)                      \
    X("Paid", Paid, Boolean)                              \
    X("Ship Customer Display", ShipCustomerDisplay, Text) \
    X("Bill Customer Display", BillCustomerDisplay, Text) \
    X("Posted", Posted, Boolean)                          \
    X("Posting GL ID", PostingGLID, Text)                 \
    X("Discount", Discount, Currency)                     \
    X("POType", POType, Text)                             \
    X("PO Ref", PORef, Text)                              \
    X("Uang Muka", UangMuka, Currency)                    \
    X("Saldo Invoice", SaldoInvoice, Currency)            \
    X("Comments", Comments, Text)                         \
    X("account_id", account_id, Long)                     \
    X("disc_amount_1", Disc_Amount_1, Currency)           \
    X("disc_2", Disc_2, Single)                           \
    X("disc_amount_2", Disc_Amount_2, Currency)           \
    X("disc_3", Disc_3, Single)                           \
    X("disc_amount_3", Disc_Amount_3, Currency)

class PurchaseOrderList;
class TOL_API PurchaseOrder : public TableRecord {
    TOL_RECORD(PurchaseOrder, PURCHASEORDER_COLUMNS)
};
TOL_LIST(PurchaseOrder, PURCHASEORDER_COLUMNS)

}  // namespace tol
