#pragma once
// Quotation: the header of a sales quotation, a row of [Quotation] keyed by
// the quotation's own number in [Sales Order Number] (independent of the
// sales-order table, which keys on a column of the same name). Its lines are
// rows of [Quotation Lineitems] carrying that number.
#include "core/framework/TableRecord.h"

namespace tol {

#define QUOTATION_COLUMNS(X)                           \
    X("Sales Order Number", SalesOrderNumber, Text)    \
    X("Invoice Number", InvoiceNumber, Text)           \
    X("Type of Invoice", TypeofInvoice, Text)          \
    X("Sold to Customer", SoldtoCustomer, Text)        \
    X("Ship to Customer", ShiptoCustomer, Text)        \
    X("Sales Date", SalesDate, Date)                   \
    X("Your Order #", YourOrder, Text)                 \
    X("Source of Order", SourceOfOrder, Text)          \
    X("Payment Terms", PaymentTerms, Text)             \
    X("Salesman", Salesman, Text)                      \
    X("Shipped via", ShippedVia, Text)                 \
    X("Tax", Tax, Currency)                            \
    X("Tax 2", Tax2, Currency)                         \
    X("Other", Other, Currency)                        \
    X("Freight", Freight, Currency)                    \
    X("Discount", Discount, Currency)                  \
    X("Comments", Comments, Text)                      \
    X("Sales Tax Code", SalesTaxCode, Text)            \
    X("Sales Tax Percent", SalesTaxPercent, Single)    \
    X("Sales Tax2 Code", SalesTax2Code, Text)          \
    X("Sales Tax Percent 2", SalesTaxPercent2, Single) \
    X("disc_amount_1", Disc_Amount_1, Currency)        \
    X("disc_2", Disc_2, Single)                        \
    X("disc_amount_2", Disc_Amount_2, Currency)        \
    X("disc_3", Disc_3, Single)                        \
    X("disc_amount_3", Disc_Amount_3, Currency)        \
    X("Create Invoice", CreateInvoice, Boolean)        \
    X("Delivered", Delivered, Boolean)

class QuotationList;
class TOL_API Quotation : public TableRecord {
    TOL_RECORD(Quotation, QUOTATION_COLUMNS)
};
TOL_LIST(Quotation, QUOTATION_COLUMNS)

}  // namespace tol
