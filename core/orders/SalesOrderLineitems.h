/*
 * Declares the sales order line record and its list from one column macro, which the source file
 * also hands to the record's definition. A column is therefore added or retyped in one place, and
 * record, list and definition follow together.
 */
#pragma once
// SalesOrderLineitems: one line of a sales order, a row of
// [Sales Order Lineitems] keyed by [Line Number]; [Sales Order Number] names
// the order, though nothing joins the two tables.
#include "core/framework/TableRecord.h"

namespace tol {

// Each entry gives the column's name in the table, the C++ property and the type. The set is not
// interchangeable with the quotation line's: [Shipped], [BO Qty] and [Prev Ship Qty] exist only
// here, [MU Qty] is Single instead of Text, and [Currency Rate] is Currency instead of Long, so a
// rate of 1.5 keeps its fraction here.
#define SALESORDERLINEITEMS_COLUMNS(X)              \
    X("Sales Order Number", SalesOrderNumber, Text) \
    X("Line Number", LineNumber, Long)              \
    X("Item Number", ItemNumber, Text)              \
    X("Quantity", Quantity, Single)                 \
    X("Unit", Unit, Text)                           \
    X("Description", Description, Text)             \
    X("Price", Price, Currency)                     \
    X("Discount", Discount, Single)                 \
    X("Taxable", Taxable, Boolean)                  \
    X("Shipped", Shipped, Boolean)                  \
    X("Ship Date", ShipDate, Date)                  \
    X("Ship Qty", ShipQty, Single)                  \
    X("BO Qty", BOQty, Single)                      \
    X("Prev Ship Qty", PrevShipQty, Single)         \
    X("Serial Number", SerialNumber, Text)          \
    X("Job Reference", JobReference, Text)          \
    X("Comments", Comments, Text)                   \
    X("Cost", Cost, Currency)                       \
    X("Color", Color, Text)                         \
    X("Size", Size, Text)                           \
    X("Warehouse Code", WarehouseCode, Text)        \
    X("Revenue Acct ID", RevenueAcctID, Long)       \
    X("Amount", Amount, Currency)                   \
    X("Currency Code", CurrencyCode, Text)          \
    X("Currency Rate", CurrencyRate, Currency)      \
    X("Multi Unit", MultiUnit, Text)                \
    X("MU Qty", MUQty, Single)                      \
    X("MU Harga", MUHarga, Currency)                \
    X("Discount Amount", DiscountAmount, Currency)  \
    X("Forex Price", ForexPrice, Currency)          \
    X("Base Curr Amount", BaseCurrAmount, Currency) \
    X("Disc_2", Disc_2, Single)                     \
    X("Disc_Amount_2", Disc_Amount_2, Currency)     \
    X("Disc_3", Disc_3, Single)                     \
    X("Disc_Amount_3", Disc_Amount_3, Currency)     \
    X("Disc_Amount_1", Disc_Amount_1, Currency)

// Named ahead of the record so that the record can refer to its list, which TOL_LIST supplies only
// further down.
class SalesOrderLineitemsList;
class TOL_API SalesOrderLineitems : public TableRecord {
    TOL_RECORD(SalesOrderLineitems, SALESORDERLINEITEMS_COLUMNS)
};
// Must take the same macro as the record, or the two would disagree on columns.
TOL_LIST(SalesOrderLineitems, SALESORDERLINEITEMS_COLUMNS)

}  // namespace tol
