#pragma once
// SalesOrder: a sales-order header, a row of [Sales Order] keyed by the order
// number in [Sales Order Number]. Its own types differ from the quotation
// header's: [Discount] and [Delivered] are Single here, and it has a
// [Back Order] flag.
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESORDER_COLUMNS(X)                          \
    X("Sales Order Number", SalesOrderNumber, Text)    \
    X("Invoice Number", InvoiceNumber, Text)           \
    X("Type of Invoice", TypeofInvoice, Text)          \
    X("Sold to Customer", SoldtoCustomer, Text)        \
    X("Ship to Customer", ShiptoCustomer, Text)        \
    X("Sales Date", SalesDate, Date)                   \
    X("Your Order #", YourOrder, Text)                 \
    X("Source of Order", SourceofOrder, Text)          \
    X("Payment Terms", PaymentTerms, Text)             \
    X("Salesman", Salesman, Text)                      \
    X("Shipped via", ShippedVia, Text)                 \
    X("Tax", Tax, Currency)                            \
    X("Tax 2", Tax2, Currency)                         \
    X("Freight", Freight, Currency)                    \
    X("Discount", Discount, Single)                    \
    X("Other", Other, Currency)                        \
    X("Back Order", BackOrder, Boolean)                \
    X("Comments", Comments, Text)                      \
    X("Sales Tax Code", SalesTaxCode, Text)            \
    X("Sales Tax Percent", SalesTaxPercent, Single)    \
    X("Sales Tax2 Code", SalesTax2Code, Text)          \
    X("Sales Tax Percent 2", SalesTaxPercent2, Single) \
    X("Create Invoice", CreateInvoice, Boolean)        \
    X("disc_amount_1", Disc_Amount_1, Currency)        \
    X("disc_2", Disc_2, Single)                        \
    X("disc_amount_2", Disc_Amount_2, Currency)        \
    X("disc_3", Disc_3, Single)                        \
    X("disc_amount_3", Disc_Amount_3, Currency)        \
    X("Delivered", Delivered, Single)

class SalesOrderList;
class TOL_API SalesOrder : public TableRecord {
    TOL_RECORD(SalesOrder, SALESORDER_COLUMNS)
};
TOL_LIST(SalesOrder, SALESORDER_COLUMNS)

}  // namespace tol
