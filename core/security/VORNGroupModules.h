#pragma once
// VORNGroupModules: one user group, a row of [VORN Group Modules], with its
// name, the date it was made, a description and an image path.
#include "core/framework/TableRecord.h"

namespace tol {

#define VORNGROUPMODULES_COLUMNS(X)           \
    X("User Group ID", UserGroupID, Text)     \
    X("User Group Name", UserGroupName, Text) \
    X("Creation Date", CreationDate, Date)    \
    X("Description", Description, Text)       \
    X("path_image", path_image, Text)

class VORNGroupModulesList;
class TOL_API VORNGroupModules : public TableRecord {
    TOL_RECORD(VORNGroupModules, VORNGROUPMODULES_COLUMNS)
};
TOL_LIST(VORNGroupModules, VORNGROUPMODULES_COLUMNS)

}  // namespace tol
