#pragma once
// UserGroupModules: one group's permission on one module, a row of
// [User Group Modules]. The key, the group, repeats over the group's modules:
// Load and the list find a group's first row, and Save looks for its row by
// the group and the module as last loaded or saved, so it changes or deletes
// exactly that one right of the group.
#include "core/framework/TableRecord.h"

namespace tol {

#define USERGROUPMODULES_COLUMNS(X) \
    X("Group ID", GroupID, Text)    \
    X("Module ID", ModuleID, Text)  \
    X("Permission", Permission, Long)

class UserGroupModulesList;
class TOL_API UserGroupModules : public TableRecord {
    TOL_RECORD(UserGroupModules, USERGROUPMODULES_COLUMNS)
};
TOL_LIST(UserGroupModules, USERGROUPMODULES_COLUMNS)

}  // namespace tol
