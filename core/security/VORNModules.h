#pragma once
// VORNModules: one module (menu or form) of the application, a row of
// [VORN Modules]; ParentID names the module it hangs under, so the rows form
// the module tree. The library stores the tree as given and follows none of
// its links.
#include "core/framework/TableRecord.h"

namespace tol {

#define VORNMODULES_COLUMNS(X)          \
    X("Module ID", ModuleID, Text)      \
    X("Module Name", ModuleName, Text)  \
    X("TypeX", TypeX, Text)             \
    X("Form Name", FormName, Text)      \
    X("Description", Description, Text) \
    X("ParentID", ParentID, Text)       \
    X("check", Check, Boolean)

class VORNModulesList;
class TOL_API VORNModules : public TableRecord {
    TOL_RECORD(VORNModules, VORNMODULES_COLUMNS)
};
TOL_LIST(VORNModules, VORNMODULES_COLUMNS)

}  // namespace tol
