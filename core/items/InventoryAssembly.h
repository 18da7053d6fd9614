#pragma once
// InventoryAssembly: one component of an assembly item (a menu package) in
// [Inventory Assembly]: the package in [Item Number], the component, which is
// the key, in [Assembly Item Number]. A component may stand under several
// packages, so the key repeats; a row is told by the two columns together.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVENTORYASSEMBLY_COLUMNS(X)                    \
    X("Item Number", ItemNumber, Text)                  \
    X("Assembly Item Number", AssemblyItemNumber, Text) \
    X("Comment", Comment, Text)                         \
    X("Quantity", Quantity, Single)

class InventoryAssemblyList;
class TOL_API InventoryAssembly : public TableRecord {
    TOL_RECORD(InventoryAssembly, INVENTORYASSEMBLY_COLUMNS)
};
TOL_LIST(InventoryAssembly, INVENTORYASSEMBLY_COLUMNS)

}  // namespace tol
