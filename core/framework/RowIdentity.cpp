/*
 * Asks a recordset for its current row's bookmark and for a column's position by name.
 */
#include "core/framework/RowIdentity.h"

#include "platform/ado/Recordset.h"
#include "platform/runtime/Strings.h"

namespace tol {

rt::Variant RowIdentityOf(const ado::Recordset& rs) {
    try {
        return rs.Bookmark();
    } catch (const std::exception&) {
        // A bookmark that raises becomes Empty, so callers test the value instead of catching.
        return rt::Variant();
    }
}

int FieldIndex(const ado::Recordset& rs, const std::string& name) {
    long n = rs.FieldCount();
    for (long j = 0; j < n; ++j)
        if (rt::EqualsNoCase(rs.Fields(j).Name(), name)) return static_cast<int>(j);
    (void)rs.Fields(name);  // raises the recordset's own error
    return -1;
}

}  // namespace tol
