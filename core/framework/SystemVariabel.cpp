#include "core/framework/SystemVariabel.h"

namespace tol {

// VarName holds the upgrade's flag names (up to 56 characters) and is unique:
// SysVar.SetVar tells a new name from a known one by its insert failing.
TOL_DEFINE_RECORD(SystemVariabel, SYSTEMVARIABEL_COLUMNS, .table = "System Variabel", .key = "VarName",
                  .keyUnique = true)

}  // namespace tol
