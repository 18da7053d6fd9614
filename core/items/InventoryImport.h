#pragma once
// InventoryImport: one item import row in [Inventory Import]: an item number
// with a cost, a retail price and a quantity in stock, under the names and
// types of the item master's columns.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYIMPORT_COLUMNS(X)     \
    X("Item Number", ItemNumber, Text) \
    X("Cost", Cost, Currency)          \
    X("Retail", Retail, Currency)      \
    X("Quantity in Stock", QuantityinStock, Single)

class InventoryImportList;
class TOL_API InventoryImport : public TableRecord {
    TOL_RECORD(InventoryImport, INVENTORYIMPORT_COLUMNS)
};
TOL_LIST(InventoryImport, INVENTORYIMPORT_COLUMNS)

}  // namespace tol
