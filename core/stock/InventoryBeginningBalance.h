#pragma once
// InventoryBeginningBalance: the stock balance of one item as at a date, a
// row of [Inventory Beginning Balance] keyed by [Item Number]: the value at
// the start, moved and at the end; the quantity at the start, moved and at
// the end in each of the ten warehouses GD1 to GD10 and in total; the
// quantities and values in and out; the cost price (hpp) at the start and at
// the end; a flag of the opening balance, a quantity and a price. Nothing is
// added up or worked out: the values are stored as given. The class knows a
// row by the item alone, so rows of one item on several dates are reached by
// date only through the caller's clause to LoadList or DeleteList; a loaded
// object saves or deletes exactly the row it was read from.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYBEGINNINGBALANCE_COLUMNS(X)  \
    X("Item Number", ItemNumber, Text)        \
    X("Tanggal", Tanggal, Date)               \
    X("Amount Awal", AmountAwal, Currency)    \
    X("Amount Trans", AmountTrans, Currency)  \
    X("Amount Akhir", AmountAkhir, Currency)  \
    X("Qty Awal GD1", QtyAwalGD1, Single)     \
    X("Qty Trans GD1", QtyTransGD1, Single)   \
    X("Qty Akhir GD1", QtyAkhirGD1, Single)   \
    X("Qty Awal GD2", QtyAwalGD2, Single)     \
    X("Qty Trans GD2", QtyTransGD2, Single)   \
    X("Qty Akhir GD2", QtyAkhirGD2, Single)   \
    X("Qty Awal GD3", QtyAwalGD3, Single)     \
    X("Qty Trans GD3", QtyTransGD3, Single)   \
    X("Qty Akhir GD3", QtyAkhirGD3, Single)   \
    X("Qty Awal GD4", QtyAwalGD4, Single)     \
    X("Qty Trans GD4", QtyTransGD4, Single)   \
    X("Qty Akhir GD4", QtyAkhirGD4, Single)   \
    X("Qty Awal GD5", QtyAwalGD5, Single)     \
    X("Qty Trans GD5", QtyTransGD5, Single)   \
    X("Qty Akhir GD5", QtyAkhirGD5, Single)   \
    X("Qty Awal GD6", QtyAwalGD6, Single)     \
    X("Qty Trans GD6", QtyTransGD6, Single)   \
    X("Qty Akhir GD6", QtyAkhirGD6, Single)   \
    X("Qty Awal GD7", QtyAwalGD7, Single)     \
    X("Qty Trans GD7", QtyTransGD7, Single)   \
    X("Qty Akhir GD7", QtyAkhirGD7, Single)   \
    X("Qty Awal GD8", QtyAwalGD8, Single)     \
    X("Qty Trans GD8", QtyTransGD8, Single)   \
    X("Qty Akhir GD8", QtyAkhirGD8, Single)   \
    X("Qty Awal GD9", QtyAwalGD9, Single)     \
    X("Qty Trans GD9", QtyTransGD9, Single)   \
    X("Qty Akhir GD9", QtyAkhirGD9, Single)   \
    X("Qty Awal GD10", QtyAwalGD10, Single)   \
    X("Qty Trans GD10", QtyTransGD10, Single) \
    X("Qty Akhir GD10", QtyAkhirGD10, Single) \
    X("TtlQty Awal", TtlQtyAwal, Single)      \
    X("TtlQty Trans", TtlQtyTrans, Single)    \
    X("TtlQty Akhir", TtlQtyAkhir, Single)    \
    X("QtyIN", QtyIN, Single)                 \
    X("QtyOUT", QtyOUT, Single)               \
    X("AmountIN", AmountIN, Currency)         \
    X("AmountOUT", AmountOUT, Currency)       \
    X("flagawal", flagawal, Boolean)          \
    X("hpp_awal", hpp_awal, Currency)         \
    X("hpp_akhir", hpp_akhir, Currency)       \
    X("qty", qty, Single)                     \
    X("harga", harga, Currency)

class InventoryBeginningBalanceList;
class TOL_API InventoryBeginningBalance : public TableRecord {
    TOL_RECORD(InventoryBeginningBalance, INVENTORYBEGINNINGBALANCE_COLUMNS)
};
TOL_LIST(InventoryBeginningBalance, INVENTORYBEGINNINGBALANCE_COLUMNS)

}  // namespace tol
