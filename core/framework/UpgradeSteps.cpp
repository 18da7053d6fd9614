#include "core/framework/UpgradeSteps.h"

#include "platform/runtime/Strings.h"

namespace tol {

// Built on first use: the declarations read it while the library is loaded.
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

std::vector<std::string> UpgradeColumnsOf(const std::string& table) {
    std::vector<std::string> out;
    for (const UpgradeStep& step : UpgradeSteps())
        if (rt::EqualsNoCase(step.table, table))
            for (const UpgradeColumn& c : step.columns) out.push_back(std::string("[") + c.name + "] " + c.type);
    return out;
}

}  // namespace tol
