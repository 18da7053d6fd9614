#include "core/framework/Globals.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/framework/CheckTables.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SysVar.h"
#include "core/framework/UpgradeSteps.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"

namespace tol::Globals {

namespace {
ErrorBox& TheErrorBox() {
    static ErrorBox handler;
    return handler;
}

void Show(long lngErrNumber, const std::string& strErrDescription, ado::ErrorKind kind, const std::string& strModule,
          const std::string& strFunction) {
    if (const ErrorBox& handler = TheErrorBox()) {
        handler(lngErrNumber, strErrDescription, kind, strModule, strFunction);
        return;
    }
    std::string prompt = "Error Number:" + std::to_string(lngErrNumber) + rt::vbCrLf +
                         "Error Message:" + strErrDescription + rt::vbCrLf + "Module:" + strModule + rt::vbCrLf +
                         "Function:" + strFunction;
    win::MsgBox(prompt, win::vbCritical);
}
}  // namespace

void SetErrorBox(ErrorBox handler) { TheErrorBox() = std::move(handler); }

void ShowError(long lngErrNumber, const std::string& strErrDescription, const std::string& strModule,
               const std::string& strFunction) {
    Show(lngErrNumber, strErrDescription, ado::ErrorKind::Other, strModule, strFunction);
}

namespace {
thread_local int gQuietConflicts = 0;
}  // namespace

QuietConflicts::QuietConflicts() { ++gQuietConflicts; }
QuietConflicts::~QuietConflicts() { --gQuietConflicts; }
bool QuietConflicts::Active() { return gQuietConflicts > 0; }

void ShowKeptError(const std::string& strModule, const std::string& strFunction) {
    if (QuietConflicts::Active() && ado::CausedElsewhere(LastErrorKind())) return;
    Show(glngErrNumber, gstrErrDescription, LastErrorKind(), strModule, strFunction);
}

void ShowBrokenRules(const std::string& strBrokenRules) {
    win::MsgBox("The following fields must be filled With: " + strBrokenRules, win::vbCritical);
}

std::string CleanFieldName(const rt::Variant& FieldName) {
    static const char kRemoved[] = "~!@#$%^&*()_+.<>\\/? ";
    std::string name = rt::CStr(FieldName);
    std::string clean;
    clean.reserve(name.size());
    for (char c : name)
        if (std::strchr(kRemoved, c) == nullptr || c == '\0') clean += c;
    return clean;
}

// ---- the schema upgrade ---------------------------------------------------------

std::vector<std::string> UpgradeFlags() {
    std::vector<std::string> flags;
    for (const UpgradeStep& step : UpgradeSteps()) flags.emplace_back(step.flag);
    return flags;
}

void UpgradeSchema() {
    // Every failure is passed over: an unreadable flag counts as unset, and
    // each step ends by setting its flag whatever its columns did.
    CheckTables tables;
    for (const UpgradeStep& step : UpgradeSteps()) {
        std::string flag;
        try {
            flag = SysVar::GetVar(step.flag);
        } catch (const std::exception& e) {
            rt::LogDropped("UpgradeSchema: reading a flag (counts as unset)", e);
        }
        if (!flag.empty()) continue;
        bool exists = false;
        try {
            exists = tables.Exist(step.table, "");
        } catch (const std::exception& e) {
            rt::LogDropped("UpgradeSchema: looking for a table (counts as missing)", e);
        }
        if (exists) {
            for (const UpgradeColumn& c : step.columns) tables.AddField(c.name, c.type, 0);
            for (const std::string& index : UpgradeIndexesOf(step.table)) {
                try {
                    gobjConnection->Execute(index);
                } catch (const std::exception& e) {
                    rt::LogDropped("UpgradeSchema: an index (already there)", e);
                }
            }
        }
        SysVar::SetVar(step.flag, "1");
    }
}

}  // namespace tol::Globals
