#pragma once
// InvoiceLineitems: one bill line, a row of [Invoice Lineitems]. The database
// numbers the key [Line Number] when a row is added; Save reads it back. The
// till builds the lines of a split-off bill with these objects, kept in an
// InvoiceLineitemsList that it creates itself.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVOICELINEITEMS_COLUMNS(X)                 \
    X("Invoice Number", InvoiceNumber, Text)        \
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
    X("Discount Amount", DiscountAmount, Currency)  \
    X("Quality", Quality, Text)                     \
    X("Packing Material", PackingMaterial, Text)    \
    X("Multi Unit", MultiUnit, Text)                \
    X("MU Qty", MUQty, Single)                      \
    X("MU Harga", MUHarga, Currency)                \
    X("Forex Price", ForexPrice, Currency)          \
    X("Base Curr Amount", BaseCurrAmount, Currency) \
    X("Disc_2", Disc_2, Single)                     \
    X("Disc_Amount_2", Disc_Amount_2, Currency)     \
    X("Disc_3", Disc_3, Single)                     \
    X("Disc_Amount_3", Disc_Amount_3, Currency)

class InvoiceLineitemsList;
class TOL_API InvoiceLineitems : public TableRecord {
    TOL_RECORD(InvoiceLineitems, INVOICELINEITEMS_COLUMNS)

protected:
    // After the columns: an empty unit is stored as "PCS", an empty second
    // unit as the line's unit.
    void WriteColumns(RowWrite& row, bool adding) override;
};
TOL_LIST(InvoiceLineitems, INVOICELINEITEMS_COLUMNS)

}  // namespace tol
