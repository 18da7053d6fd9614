#pragma once
// InventoryClass: one item class in [Inventory Class], keyed by its number
// [ID]. The class writes the ID its caller sets when it adds a row and takes
// back the number the stored row holds; it never picks a number itself.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYCLASS_COLUMNS(X) \
    X("Kode", Kode, Text)         \
    X("Class", Class, Text)       \
    X("ID", ID, Long)

class InventoryClassList;
class TOL_API InventoryClass : public TableRecord {
    TOL_RECORD(InventoryClass, INVENTORYCLASS_COLUMNS)
};
TOL_LIST(InventoryClass, INVENTORYCLASS_COLUMNS)

}  // namespace tol
