#include "core/security/sys_objects.h"

namespace tol {

// The key is numbered by the database unless the caller sets one (a new
// row takes an ID other than 0 as it is); setting it by name takes its
// column's lower-case name, "id".
static void sys_objectsDepartures(TableDef& d) {
    ColumnDef& id = d.col("id");
    id.sqlType = "COUNTER";
    id.setName = "id";
}

TOL_DEFINE_RECORD(sys_objects, SYS_OBJECTS_COLUMNS, .table = "sys_objects", .key = "id", .keyAutoNumber = true,
                  .keyWrittenWhenSet = true, .departures = sys_objectsDepartures)

}  // namespace tol
