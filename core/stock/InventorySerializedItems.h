#pragma once
// InventorySerializedItems: one unit of an item known by its serial number, a
// row of [Inventory Serialized Items] keyed by its third column [Serial
// Number]: the item, the shipment it came in with, its purchase and sales
// invoices, delivery order and returns, and its dates of receipt, activation,
// expiry, purchase and sale with its months of guarantee. [id] is a plain
// number kept with the unit, written on every save and never the key. The
// columns "status" and "id" keep their lower-case spelling; setting a field
// by name takes the column's name without its blanks ("status", "id").
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYSERIALIZEDITEMS_COLUMNS(X)     \
    X("Item Number", ItemNumber, Text)          \
    X("Shipment ID", ShipmentID, Text)          \
    X("Serial Number", SerialNumber, Text)      \
    X("Date Received", DateReceived, Date)      \
    X("Comment", Comment, Text)                 \
    X("date_activated", date_activated, Date)   \
    X("date_expired", date_expired, Date)       \
    X("status", Status, Long)                   \
    X("month_guaranted", month_guaranted, Long) \
    X("tanggal_jual", tanggal_jual, Date)       \
    X("no_faktur_beli", no_faktur_beli, Text)   \
    X("no_faktur_jual", no_faktur_jual, Text)   \
    X("no_do_jual", no_do_jual, Text)           \
    X("tanggal_beli", tanggal_beli, Date)       \
    X("no_retur_beli", no_retur_beli, Text)     \
    X("no_retur_jual", no_retur_jual, Text)     \
    X("id", ID, Long)

class InventorySerializedItemsList;
class TOL_API InventorySerializedItems : public TableRecord {
    TOL_RECORD(InventorySerializedItems, INVENTORYSERIALIZEDITEMS_COLUMNS)
};
TOL_LIST(InventorySerializedItems, INVENTORYSERIALIZEDITEMS_COLUMNS)

}  // namespace tol
