#pragma once
// Setting a field of a quotation or sales-order header by name takes the
// column's name without its blanks and "#", letter case as the column has it:
// "Shippedvia", "SourceofOrder" and "disc_amount_1" reach ShippedVia,
// SourceOfOrder and Disc_Amount_1, while those property names themselves
// reach nothing.
#include "core/framework/TableDef.h"
#include "platform/runtime/Strings.h"

namespace tol {

inline void SetNamesFromColumnNames(TableDef& d) {
    for (ColumnDef& c : d.columns) c.setName = rt::Replace(rt::Replace(c.name, " ", ""), "#", "");
}

}  // namespace tol
