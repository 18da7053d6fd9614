/*
 * Defines the group permission record, adding the module to its save match.
 */
#include "core/security/UserGroupModules.h"

namespace tol {

TOL_DEFINE_RECORD(UserGroupModules, USERGROUPMODULES_COLUMNS, .table = "User Group Modules", .key = "Group ID",
                  .saveAlsoBy = "Module ID")

}  // namespace tol
