#pragma once
// QuotationLineitems: one line of a sales quotation, a row of
// [Quotation Lineitems] keyed by [Line Number] alone (a number unique in the
// whole table); [Sales Order Number] names the quotation. Unlike the other
// line tables, [Currency Rate], [Disc_2] and [Disc_3] are whole numbers here
// (a stored fraction reads rounded half to even) and [MU Qty] is text.
// QuotationLineitemsList is the list that LoadList returns.
#include "core/framework/TableRecord.h"

namespace tol {

#define QUOTATIONLINEITEMS_COLUMNS(X)               \
    X("Sales Order Number", SalesOrderNumber, Text) \
    X("Line Number", LineNumber, Long)              \
    X("Item Number", ItemNumber, Text)              \
    X("Quantity", Quantity, Single)                 \
    X("Unit", Unit, Text)                           \
    X("Description", Description, Text)             \
    X("Price", Price, Currency)                     \
    X("Discount", Discount, Single)                 \
    X("Taxable", Taxable, Boolean)                  \
    X("Ship Date", ShipDate, Date)                  \
    X("Ship Qty", ShipQty, Single)                  \
    X("Serial Number", SerialNumber, Text)          \
    X("Job Reference", JobReference, Text)          \
    X("Comments", Comments, Text)                   \
    X("Color", Color, Text)                         \
    X("Size", Size, Text)                           \
    X("Warehouse Code", WarehouseCode, Text)        \
    X("Amount", Amount, Currency)                   \
    X("Forex Price", ForexPrice, Currency)          \
    X("Base Curr Amount", BaseCurrAmount, Currency) \
    X("Cost", Cost, Currency)                       \
    X("Revenue Acct ID", RevenueAcctID, Long)       \
    X("Currency Code", CurrencyCode, Text)          \
    X("Currency Rate", CurrencyRate, Long)          \
    X("Multi Unit", MultiUnit, Text)                \
    X("MU Qty", MUQty, Text)                        \
    X("MU Harga", MUHarga, Currency)                \
    X("Discount Amount", DiscountAmount, Currency)  \
    X("Disc_2", Disc_2, Long)                       \
    X("Disc_Amount_2", Disc_Amount_2, Currency)     \
    X("Disc_3", Disc_3, Long)                       \
    X("Disc_Amount_3", Disc_Amount_3, Currency)     \
    X("Disc_Amount_1", Disc_Amount_1, Currency)

class QuotationLineitemsList;
class TOL_API QuotationLineitems : public TableRecord {
    TOL_RECORD(QuotationLineitems, QUOTATIONLINEITEMS_COLUMNS)
};
TOL_LIST(QuotationLineitems, QUOTATIONLINEITEMS_COLUMNS)

}  // namespace tol
