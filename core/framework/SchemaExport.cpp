#include "core/framework/SchemaExport.h"

#include "core/framework/CheckTables.h"
#include "core/framework/Globals.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/UpgradeSteps.h"
#include "db/schema/Schema.h"

namespace tol {

void ExportToSchema(const TableDef& def) {
    std::vector<std::string> statements = def.CreateStatements();
    db::TableDef table;
    table.name = def.table;
    table.ddl = statements.front();
    table.indexes.assign(statements.begin() + 1, statements.end());
    db::Schema::Registered().AddTable(std::move(table));
}

namespace {

// The working tables and the view that the library's table scripts define:
// a new database file holds them from the start.
struct ScriptedParts {
    ScriptedParts() {
        for (const char* selector :
             {"TMP_RECV_STOCK", "TMP_KARTU_HUTANG", "TMP_KARTU_PIUTANG", "TMP_RPT_PO", "TMP_COA"}) {
            db::TableDef table;
            table.name = selector;
            table.ddl = CheckTables::CreationScript(selector).front();
            db::Schema::Registered().AddTable(std::move(table));
        }
        // The view joins [Invoice] and [Invoice Lineitems], which db/ creates first.
        const std::string view = CheckTables::CreationScript("InvLine Detail").front();
        const std::string as = " AS ";
        db::Schema::Registered().AddView({"InvLine Detail", view.substr(view.find(as) + as.size())});
        // A new file's tables come from the declarations with every column the
        // upgrade adds, so each upgrade step is marked done from the start (the
        // same row SysVar.SetVar writes): the library's first Connect on a new
        // file shows no box for a column the table already holds.
        // The tables a step makes, and their rows, a new file holds from the start.
        for (const UpgradeStep& step : UpgradeSteps()) {
            if (!step.create) continue;
            db::Schema::Registered().AddTable({step.table, step.create, {}, 0});
            db::Schema::Registered().AddStarterRows(
                {std::string(step.table) + " rows", {step.rows.begin(), step.rows.end()}, 0});
        }
        db::StarterRowsDef flags{"upgrade flags", {}, 0};
        for (const std::string& flag : Globals::UpgradeFlags())
            flags.statements.push_back("insert into [system variabel](varname,varlen,varvalue,keterangan) values(" +
                                       SqlQuote(flag) + ",1,'1','nil')");
        db::Schema::Registered().AddStarterRows(std::move(flags));
    }
};
const ScriptedParts kScriptedParts;

}  // namespace

}  // namespace tol
