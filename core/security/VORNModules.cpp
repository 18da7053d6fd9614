#include "core/security/VORNModules.h"

namespace tol {

// Setting the flag by name takes its column's lower-case name, "check".
static void VORNModulesDepartures(TableDef& d) { d.col("check").setName = "check"; }

TOL_DEFINE_RECORD(VORNModules, VORNMODULES_COLUMNS, .table = "VORN Modules", .key = "Module ID",
                  .departures = VORNModulesDepartures)

}  // namespace tol
