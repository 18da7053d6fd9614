#pragma once
// InventoryCategories: one item category (a code and a name) in
// [Inventory Categories]; the till fills its category pick lists from the list.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYCATEGORIES_COLUMNS(X) \
    X("Kode", Kode, Text)              \
    X("Category", Category, Text)

class InventoryCategoriesList;
class TOL_API InventoryCategories : public TableRecord {
    TOL_RECORD(InventoryCategories, INVENTORYCATEGORIES_COLUMNS)
};
TOL_LIST(InventoryCategories, INVENTORYCATEGORIES_COLUMNS)

}  // namespace tol
