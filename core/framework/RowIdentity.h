#pragma once
// Recordset helpers of the engine: the identity of the current row (so that
// an object saves exactly the row it was read from) and a column's position.
#include <string>

#include "platform/runtime/Variant.h"

namespace ado { class Recordset; }

namespace tol {

// The current row's identity; Empty when the recordset cannot tell it.
rt::Variant RowIdentityOf(const ado::Recordset& rs);
// Position of the named column (letter case ignored); raises the recordset's
// error when the column is not there.
int FieldIndex(const ado::Recordset& rs, const std::string& name);

}  // namespace tol
