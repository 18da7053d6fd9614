/*
 * Declares the document line record and its list from one column table, which
 * InventoryProducts.cpp reuses for the definition. The key alone does not identify a line: one
 * item number can match lines of many documents, so a search for one document's lines has to
 * include [Shipment ID].
 */
#pragma once
// InventoryProducts: one line of a goods-in or goods-out document in
// [Inventory Products], keyed by the item it moves ([Item Number] repeats on
// the lines of every document; [Shipment ID] tells the document).
#include "core/framework/TableRecord.h"

namespace tol {

// The quoted names also decide which names the field setter accepts, since the departures function
// strips their blanks: "Purchase Order Number" gives "PurchaseOrderNumber", while "mu_qty" stays
// as it is. Changing even the letter case of a quoted name therefore changes what callers must
// pass.
#define INVENTORYPRODUCTS_COLUMNS(X)                      \
    X("Item Number", ItemNumber, Text)                    \
    X("Shipment ID", ShipmentID, Text)                    \
    X("Date Received", DateReceived, Date)                \
    X("Cost", Cost, Currency)                             \
    X("Supplier Number", SupplierNumber, Text)            \
    X("Warehouse Code", WarehouseCode, Text)              \
    X("Color", Color, Text)                               \
    X("Size", Size, Text)                                 \
    X("Purchase Order Number", PurchaseOrderNumber, Text) \
    X("Quantity In Stock", QuantityinStock, Single)       \
    X("Quantity Received", QuantityReceived, Single)      \
    X("Total Amount", TotalAmount, Currency)              \
    X("Selected", Selected, Boolean)                      \
    X("other_doc_number", other_doc_number, Text)         \
    X("receipt_type", receipt_type, Text)                 \
    X("receipt_by", receipt_by, Text)                     \
    X("comments", Comments, Text)                         \
    X("production_code", production_code, Text)           \
    X("unit", Unit, Text)                                 \
    X("multi_unit", multi_unit, Text)                     \
    X("mu_qty", mu_qty, Single)                           \
    X("mu_price", mu_price, Currency)                     \
    X("from_line_number", from_line_number, Long)         \
    X("new_cost", new_cost, Currency)

class InventoryProductsList;
class TOL_API InventoryProducts : public TableRecord {
    TOL_RECORD(InventoryProducts, INVENTORYPRODUCTS_COLUMNS)
};
TOL_LIST(InventoryProducts, INVENTORYPRODUCTS_COLUMNS)

}  // namespace tol
