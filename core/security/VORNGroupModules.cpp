/*
 * Defines the user group record from its column list and key.
 */
#include "core/security/VORNGroupModules.h"

namespace tol {

TOL_DEFINE_RECORD(VORNGroupModules, VORNGROUPMODULES_COLUMNS, .table = "VORN Group Modules", .key = "User Group ID")

}  // namespace tol
