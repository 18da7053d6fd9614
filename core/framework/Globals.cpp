#include "core/framework/Globals.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/framework/CheckTables.h"
#include "core/framework/SysVar.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"

namespace tol::Globals {

void ShowError(long lngErrNumber, const std::string& strErrDescription, const std::string& strModule,
               const std::string& strFunction) {
    std::string prompt = "Error Number:" + std::to_string(lngErrNumber) + rt::vbCrLf + "Error Message:" +
                         strErrDescription + rt::vbCrLf + "Module:" + strModule + rt::vbCrLf + "Function:" + strFunction;
    win::MsgBox(prompt, win::vbCritical);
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

namespace {
struct UpgradeStep {
    const char* flag;
    const char* table;
    std::vector<std::pair<const char*, const char*>> columns;  // name, type word
};

// Built on first use: the schema's starter rows read the flags while the
// library is being loaded.
const std::vector<UpgradeStep>& UpgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        {"Flag [Inventory] add SetupTime, ProcessTime", "Inventory",
         {{"SetupTime", "single"}, {"ProcessTime", "single"}, {"FinishTime", "Single"},
          {"LinkTo_Product1", "Text"}, {"LinkTo_Product2", "Text"}, {"LinkTo_Product3", "Text"}}},
        {"Flag [Invoice Lineitems] add employee_id,line_order_type", "Invoice Lineitems",
         {{"PPN Amount", "Currency"}, {"Discount Addition", "Currency"}, {"employee_id", "text"},
          {"line_order_type", "text"}, {"start_time", "DateTime"}, {"duration_minute", "Single"}}},
        {"Flag [Inventory] add Komisi, IsService", "Inventory", {{"Komisi", "Double"}, {"IsService", "Boolean"}}},
    };
    return steps;
}
}  // namespace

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
        } catch (const std::exception&) {
        }
        if (!flag.empty()) continue;
        bool exists = false;
        try {
            exists = tables.Exist(step.table, "");
        } catch (const std::exception&) {
        }
        if (exists)
            for (const auto& [name, type] : step.columns) tables.AddField(name, type, 0);
        SysVar::SetVar(step.flag, "1");
    }
}

}  // namespace tol::Globals
