#pragma once
// Hands a declared table to db/, which creates it in every new database file.
#include "core/framework/TableDef.h"

namespace tol {

void ExportToSchema(const TableDef& def);

}  // namespace tol
