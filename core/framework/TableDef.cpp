/*
 * Builds the description of each table class and the SQL derived from it. DefineTable copies the
 * declared columns, finds the key, lets the class apply its departures, and then has finish derive
 * the names and statement texts. Only after that is the definition put in the registry, its object
 * and list classes registered, and the table exported to the schema if it belongs there. Mistakes
 * in a declaration do not raise here: they are collected in problems, and the definition is still
 * completed.
 */
#include "core/framework/TableDef.h"

#include "core/framework/SchemaExport.h"
#include "core/framework/TableRecord.h"
#include "core/framework/UpgradeSteps.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace tol {

int TableDef::indexOfColumn(const std::string& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return static_cast<int>(i);
    return -1;
}

int TableDef::indexOfProperty(const std::string& property, bool ignoreCase) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string& p = columns[i].property;
        if (ignoreCase ? rt::EqualsNoCase(p, property) : p == property) return static_cast<int>(i);
    }
    return -1;
}

// Gives a departure a column to alter. An unknown name is noted in problems and answered with a
// scratch column, reset at each such call, so the departure can go on and its changes touch no
// real column. The name must match exactly, letter case included.
ColumnDef& TableDef::col(const std::string& name) {
    int i = indexOfColumn(name);
    if (i >= 0) return columns[static_cast<size_t>(i)];
    problems.push_back("a departure names the column " + name + ", which the class does not declare");
    unknownColumn = ColumnDef{};
    return unknownColumn;
}

std::vector<std::string> TableDef::CreateStatements() const {
    std::vector<std::string> defs;
    // A column marked colNotInTable gets no place in the table, and an sqlType of its own takes
    // precedence over the word derived from type and width.
    for (const auto& c : columns)
        if (!c.has(colNotInTable))
            defs.push_back("[" + c.name + "] " + (c.sqlType.empty() ? JetTypeWord(c.type, c.width) : c.sqlType));
    defs.insert(defs.end(), extraSchemaColumns.begin(), extraSchemaColumns.end());
    // Last, as in an older file that the upgrade has given them: the columns
    // its steps add to this table.
    for (const std::string& column : UpgradeColumnsOf(table)) defs.push_back(column);
    std::string sql = "CREATE TABLE [" + table + "] (" + rt::Join(defs, ", ") + ")";
    // Index names share one name space in the file: they begin with the table's name.
    std::string index = std::string("CREATE ") + (decl.keyUnique ? "UNIQUE " : "") + "INDEX [" + table + " " +
                        keyColumn().name + "] ON [" + table + "] ([" + keyColumn().name + "])";
    // The CREATE TABLE statement must stay first: ExportToSchema takes the front as the table and
    // the rest as indexes.
    std::vector<std::string> statements = {sql, index};
    for (const std::string& upgrade : UpgradeIndexesOf(table)) statements.push_back(upgrade);
    return statements;
}

void TableDef::finish() {
    fieldNames.clear();
    listFieldNames.clear();
    for (auto& c : columns) {
        // A departure may have given a setName already; only an empty one falls back on the
        // property's name.
        if (c.setName.empty()) c.setName = c.property;
        fieldNames.push_back(c.name);
        if (!c.has(colNotListed)) listFieldNames.push_back(c.name);
        if (c.has(colRowMatch)) matchesRows = true;
    }
    const std::string& k = keyColumn().name;
    // The load and save texts end in "=" and need the key's literal appended. The list and delete
    // texts carry no condition: deleteSql run as it stands would empty the table.
    loadSql = "Select * From [" + table + "] a WHERE a.[" + k + "]=";
    saveSql = "Select * FROM [" + table + "] a WHERE  a.[" + k + "]=";
    listSql = "Select * From [" + table + "] a ";
    deleteSql = "DELETE * FROM [" + table + "] ";
}

namespace {
std::vector<const TableDef*>& registry() {
    // Created at the first call, so a table may be defined during static initialization, whatever
    // the order of the source files.
    static std::vector<const TableDef*> all;
    return all;
}
}  // namespace

const std::vector<const TableDef*>& AllTableDefs() { return registry(); }

const TableDef* FindTableDef(const std::string& className) {
    for (const TableDef* d : registry())
        if (rt::EqualsNoCase(d->className, className)) return d;
    return nullptr;
}

const TableDef& DefineTable(const char* className, const ColumnSeed* seeds, size_t count, const ClassDecl& decl,
                            std::function<std::shared_ptr<TableRecord>()> create,
                            std::function<std::shared_ptr<TableRecordListBase>()> createList) {
    // Lives for the whole run: every object of the class refers to it.
    auto* d = new TableDef;
    d->className = className;
    d->table = decl.table;
    d->decl = decl;
    d->create = std::move(create);
    d->createList = std::move(createList);
    for (size_t i = 0; i < count; ++i) {
        ColumnDef c;
        c.name = seeds[i].name;
        c.property = seeds[i].property;
        // A trailing underscore only keeps a C++ name clear of its class's name.
        if (c.property.size() > 1 && c.property.back() == '_') c.property.pop_back();
        c.type = seeds[i].type;
        c.width = seeds[i].width;
        d->columns.push_back(std::move(c));
    }
    d->key = d->indexOfColumn(decl.key);
    if (d->key < 0) {
        d->problems.push_back(std::string("the key column ") + decl.key + " is not one of the class's columns");
        // Column 0 stands in, so that keyColumn() has a valid index for the texts built below.
        d->key = 0;
    }
    // An empty name means there is no further column; the pointer itself must not be null.
    if (*decl.saveAlsoBy) {
        d->saveAlsoBy = d->indexOfColumn(decl.saveAlsoBy);
        if (d->saveAlsoBy < 0 || d->saveAlsoBy == d->key)
            d->problems.push_back(std::string("Save's further column ") + decl.saveAlsoBy +
                                  " is not one of the class's other columns");
    }
    // Has to run before finish, which derives names and statements from the columns as the
    // departures leave them.
    if (decl.departures) decl.departures(*d);
    d->finish();
    registry().push_back(d);

    // The registered lambda holds its own copy of the factory, independent of this function's
    // locals.
    auto factory = d->create;
    com::RegisterClass({"TOL_BASE." + d->className, decl.clsid, true, [factory] { return rt::ObjectPtr(factory()); }});
    auto listFactory = d->createList;
    com::RegisterClass({"TOL_BASE." + d->className + "List", decl.listClsid, decl.listCreatable,
                        [listFactory] { return rt::ObjectPtr(listFactory()); }});
    if (decl.inSchema) ExportToSchema(*d);
    return *d;
}

}  // namespace tol
