#pragma once
// The fixed schema scripts that CheckTables runs, as data: each with the
// selector name that picks it (compared exactly), its statements in order and
// what it does with an error.
#include <vector>
#include "platform/Export.h"

namespace tol {

struct TableScript {
    enum class OnError { Raise, Ignore, ShowBox };
    const char* procedure;               // the script's name, e.g. "CreateTmpRecvStock"
    std::vector<const char*> selectors;  // names that select it; none for the two no name reaches
    std::vector<const char*> statements;
    OnError onError = OnError::Raise;
};

TOL_API const std::vector<TableScript>& CreationScripts();
TOL_API const std::vector<TableScript>& AlterationScripts();

}  // namespace tol
