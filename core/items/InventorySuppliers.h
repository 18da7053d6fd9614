#pragma once
// InventorySuppliers: one supplier of one item in [Inventory Suppliers], keyed
// by the supplier (a supplier of several items stands on several rows).
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYSUPPLIERS_COLUMNS(X)                   \
    X("Item Number", ItemNumber, Text)                  \
    X("Supplier Number", SupplierNumber, Text)          \
    X("Supplier Item Number", SupplierItemNumber, Text) \
    X("Lead Time", LeadTime, Text)                      \
    X("Cost", Cost, Currency)

class InventorySuppliersList;
class TOL_API InventorySuppliers : public TableRecord {
    TOL_RECORD(InventorySuppliers, INVENTORYSUPPLIERS_COLUMNS)
};
TOL_LIST(InventorySuppliers, INVENTORYSUPPLIERS_COLUMNS)

}  // namespace tol
