#pragma once
// The library's module of plain procedures: its error box, its broken-rules
// box, the field-name cleaner and the schema upgrade.
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/runtime/Variant.h"

namespace tol::Globals {

// Critical box "Error Number:<n>" CR LF "Error Message:<d>" CR LF
// "Module:<m>" CR LF "Function:<f>", default caption.
TOL_API void ShowError(long lngErrNumber, const std::string& strErrDescription, const std::string& strModule,
               const std::string& strFunction);
// Critical box "The following fields must be filled With: " + text.
TOL_API void ShowBrokenRules(const std::string& strBrokenRules);
// The name without any of the twenty characters ~!@#$%^&*()_+.<>\/? and blank.
TOL_API std::string CleanFieldName(const rt::Variant& FieldName);
// The three flagged upgrade steps; run by Connect.Connect after a successful open.
TOL_API void UpgradeSchema();
// The flags of those steps, in step order.
TOL_API std::vector<std::string> UpgradeFlags();

}  // namespace tol::Globals
