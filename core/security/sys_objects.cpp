#include "core/security/sys_objects.h"

namespace tol {

// The key is numbered by the database; setting it by name takes its
// column's lower-case name, "id".
static void sys_objectsDepartures(TableDef& d) {
    ColumnDef& id = d.col("id");
    id.sqlType = "COUNTER";
    id.setName = "id";
}

TOL_DEFINE_RECORD(sys_objects, SYS_OBJECTS_COLUMNS, .table = "sys_objects", .key = "id", .keyAutoNumber = true,
                  .departures = sys_objectsDepartures)

}  // namespace tol
