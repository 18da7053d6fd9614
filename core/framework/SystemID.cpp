/*
 * Defines the record class for [SystemID], keyed by its Code column.
 */
#include "core/framework/SystemID.h"

namespace tol {

TOL_DEFINE_RECORD(SystemID, SYSTEMID_COLUMNS, .table = "SystemID", .key = "Code")

}  // namespace tol
