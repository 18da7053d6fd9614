#include "core/framework/UpgradeSteps.h"

#include "platform/runtime/Strings.h"

namespace tol {

// Built on first use: the declarations read it while the library is loaded.
const std::vector<UpgradeStep>& UpgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        {"Flag [Inventory] add SetupTime, ProcessTime",
         "Inventory",
         {{"SetupTime", "single"},
          {"ProcessTime", "single"},
          {"FinishTime", "Single"},
          {"LinkTo_Product1", "Text"},
          {"LinkTo_Product2", "Text"},
          {"LinkTo_Product3", "Text"}}},
        {"Flag [Invoice Lineitems] add employee_id,line_order_type",
         "Invoice Lineitems",
         {{"PPN Amount", "Currency"},
          {"Discount Addition", "Currency"},
          {"employee_id", "text"},
          {"line_order_type", "text"},
          {"start_time", "DateTime"},
          {"duration_minute", "Single"}}},
        {"Flag [Inventory] add Komisi, IsService", "Inventory", {{"Komisi", "Double"}, {"IsService", "Boolean"}}},
        // The stock documents look their numbers up by [Shipment ID] at every save.
        {"Flag [Inventory Products] index Shipment ID", "Inventory Products", {}, {"Shipment ID"}},
        // The values the item list offers for an item's Taxable column, as
        // the list shows a yes/no column.
        {"Flag [sysYesNo] create",
         "sysYesNo",
         {},
         {},
         "CREATE TABLE [sysYesNo] ([varValue] TEXT(10))",
         {"INSERT INTO [sysYesNo] ([varValue]) VALUES ('True')",
          "INSERT INTO [sysYesNo] ([varValue]) VALUES ('False')"}},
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

std::vector<std::string> UpgradeIndexesOf(const std::string& table) {
    std::vector<std::string> out;
    for (const UpgradeStep& step : UpgradeSteps())
        if (rt::EqualsNoCase(step.table, table))
            for (const char* column : step.indexes)
                out.push_back(std::string("CREATE INDEX [") + step.table + " " + column + "] ON [" + step.table +
                              "] ([" + column + "])");
    return out;
}

}  // namespace tol
