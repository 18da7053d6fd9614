#pragma once
// PurchaseOrderLineitems: one line of a purchase order, a row of [Purchase
// Order Lineitems] under its line number: the item, the expected and received
// dates and quantities, price and total, currency, the multi-unit group
// ([Multi Unit], [MU Qty], [MU Harga]), the inventory account and three
// levels of discount. The line carries its order's number; nothing here reads
// the header or computes a total. Line numbers may repeat across orders: a new
// line adds a row of its own, and a loaded one writes or deletes only the row
// it was loaded from. An older table may lack the multi-unit columns: Load
// then leaves those properties at their cleared values.
#include "core/framework/TableRecord.h"

namespace tol {

#define PURCHASEORDERLINEITEMS_COLUMNS(X)                 \
    X("Purchase Order Number", PurchaseOrderNumber, Text) \
    X("Line Number", LineNumber, Long)                    \
    X("Item Number", ItemNumber, Text)                    \
    X("Stock Item Number", StockItemNumber, Text)         \
    X("Date Expec", DateExpec, Date)                      \
    X("Date Recvd", DateRecvd, Date)                      \
    X("Description", Description, Text)                   \
    X("Price", Price, Currency)                           \
    X("Received", Received, Boolean)                      \
    X("Comment", Comment, Text)                           \
    X("Serial Number", SerialNumber, Text)                \
    X("Color", Color, Text)                               \
    X("Size", Size, Text)                                 \
    X("Qty Recvd", QtyRecvd, Single)                      \
    X("Quantity", Quantity, Single)                       \
    X("Discount", Discount, Single)                       \
    X("Total Price", TotalPrice, Currency)                \
    X("Unit", Unit, Text)                                 \
    X("Currency Code", CurrencyCode, Text)                \
    X("Currency Rate", CurrencyRate, Currency)            \
    X("Multi Unit", MultiUnit, Text, 50)                  \
    X("MU Qty", MUQty, Single)                            \
    X("MU Harga", MUHarga, Currency)                      \
    X("Forex Price", ForexPrice, Currency)                \
    X("Base Curr Amount", BaseCurrAmount, Currency)       \
    X("inventory_account", inventory_account, Long)       \
    X("Disc_Amount_1", Disc_Amount_1, Currency)           \
    X("Disc_2", Disc_2, Single)                           \
    X("Disc_Amount_2", Disc_Amount_2, Currency)           \
    X("Disc_3", Disc_3, Single)                           \
    X("Disc_Amount_3", Disc_Amount_3, Currency)

class PurchaseOrderLineitemsList;
class TOL_API PurchaseOrderLineitems : public TableRecord {
    TOL_RECORD(PurchaseOrderLineitems, PURCHASEORDERLINEITEMS_COLUMNS)
};
TOL_LIST(PurchaseOrderLineitems, PURCHASEORDERLINEITEMS_COLUMNS)

}  // namespace tol
