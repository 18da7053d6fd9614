#include "core/framework/SchemaExport.h"

namespace tol {

void ExportToSchema(const TableDef&) {
    // Wired to the schema registry of db/ once it lands.
}

}  // namespace tol
