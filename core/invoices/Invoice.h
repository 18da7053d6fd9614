/*
 * Declares the bill header record and its list from one column table, INVOICE_COLUMNS, which
 * Invoice.cpp also passes to the record's definition. A column is therefore added or changed in
 * one place, and record, list and definition follow. The definition names [Invoice Number] as a
 * unique, required key, and its departures function looks up two columns by their quoted names, so
 * renaming those here means changing Invoice.cpp too.
 */
#pragma once
// Invoice: one bill header, a row of [Invoice] keyed by its invoice number.
// The till saves every bill through it, loads bills by number and lists the
// unpaid ones to join them.
#include "core/framework/TableRecord.h"

namespace tol {

// Each entry gives the quoted column name, the C++ name and the value type. The first two can
// differ: "Your Order #" becomes YourOrder, since a C++ name can hold neither blanks nor "#".
// Every line but the last must end in a backslash, and a // comment inside the list would swallow
// the entries after it, because lines are joined before comments are removed. [Disc Amount] and
// [PPN Amount] are not listed, so they have no property; Invoice.cpp adds them to the schema only.
#define INVOICE_COLUMNS(X)                             \
    X("Invoice Number", InvoiceNumber, Text)           \
    X("Invoice Type", InvoiceType, Text)               \
    X("Sales Order Number", SalesOrderNumber, Text)    \
    X("Type of Invoice", TypeofInvoice, Text)          \
    X("Account ID", AccountID, Long)                   \
    X("Sold to Customer", SoldtoCustomer, Text)        \
    X("Ship to Customer", ShiptoCustomer, Text)        \
    X("Invoice Date", InvoiceDate, Date)               \
    X("Your Order #", YourOrder, Text)                 \
    X("Source of Order", SourceOfOrder, Text)          \
    X("Payment Terms", PaymentTerms, Text)             \
    X("Salesman", Salesman, Text)                      \
    X("FOB", FOB, Text)                                \
    X("Shipped via", ShippedVia, Text)                 \
    X("Tax", Tax, Currency)                            \
    X("Tax 2", Tax2, Currency)                         \
    X("Freight", Freight, Currency)                    \
    X("Discount", Discount, Single)                    \
    X("Other", Other, Currency)                        \
    X("Paid", Paid, Boolean)                           \
    X("Comments", Comments, Text)                      \
    X("Sales Tax Code", SalesTaxCode, Text)            \
    X("Sales Tax Percent", SalesTaxPercent, Single)    \
    X("Sales Tax2 Code", SalesTax2Code, Text)          \
    X("Sales Tax Percent 2", SalesTaxPercent2, Single) \
    X("Posted", Posted, Boolean)                       \
    X("Posting GL ID", PostingGLID, Text)              \
    X("Batch Post", BatchPost, Boolean)                \
    X("Finance Charge", FinanceCharge, Boolean)        \
    X("Department", Department, Text)                  \
    X("Truck", Truck, Text)                            \
    X("Capacity", Capacity, Text)                      \
    X("Printed", Printed, Boolean)                     \
    X("Payment", Payment, Text)                        \
    X("Insurance", Insurance, Text)                    \
    X("Packing", Packing, Text)                        \
    X("Discount 2", Discount2, Single)                 \
    X("Discount 3", Discount3, Single)                 \
    X("Print Counter", PrintCounter, Long)             \
    X("Uang Muka", UangMuka, Currency)                 \
    X("Saldo Invoice", SaldoInvoice, Currency)         \
    X("Inv Amount", InvAmount, Currency)               \
    X("Disc_Amount_1", Disc_Amount_1, Currency)        \
    X("Disc_Amount_2", Disc_Amount_2, Currency)        \
    X("Disc_Amount_3", Disc_Amount_3, Currency)

// Declared ahead so that the class below can already name its list type.
class InvoiceList;
class TOL_API Invoice : public TableRecord {
    TOL_RECORD(Invoice, INVOICE_COLUMNS)
};
TOL_LIST(Invoice, INVOICE_COLUMNS)

}  // namespace tol
