#include "core/framework/TableDef.h"

#include "core/framework/SchemaExport.h"
#include "core/framework/TableRecord.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace tol {

rt::VarType VarTypeOf(ColType t) {
    switch (t) {
    case ColType::Text: return rt::VarType::String;
    case ColType::Integer: return rt::VarType::Integer;
    case ColType::Long: return rt::VarType::Long;
    case ColType::Single: return rt::VarType::Single;
    case ColType::Double: return rt::VarType::Double;
    case ColType::Currency: return rt::VarType::Currency;
    case ColType::Boolean: return rt::VarType::Boolean;
    case ColType::Date: return rt::VarType::Date;
    case ColType::Variant: break;
    }
    return rt::VarType::Empty;
}

const char* JetTypeWord(ColType t) {
    switch (t) {
    case ColType::Text: return "TEXT(255)";
    case ColType::Integer: return "SHORT";
    case ColType::Long: return "LONG";
    case ColType::Single: return "SINGLE";
    case ColType::Double: return "DOUBLE";
    case ColType::Currency: return "CURRENCY";
    case ColType::Boolean: return "YESNO";
    case ColType::Date: return "DATETIME";
    case ColType::Variant: return "VARIANT";
    }
    return "TEXT(255)";
}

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

ColumnDef& TableDef::col(const std::string& name) {
    int i = indexOfColumn(name);
    if (i < 0) rt::Raise(rt::errInvalidProcCall, className + " has no column " + name);
    return columns[static_cast<size_t>(i)];
}

std::vector<std::string> TableDef::CreateStatements() const {
    std::vector<std::string> defs;
    for (const auto& c : columns)
        if (!c.has(colNotInTable)) defs.push_back("[" + c.name + "] " + (c.sqlType.empty() ? JetTypeWord(c.type) : c.sqlType));
    defs.insert(defs.end(), extraSchemaColumns.begin(), extraSchemaColumns.end());
    std::string sql = "CREATE TABLE [" + table + "] (" + rt::Join(defs, ", ") + ")";
    // Index names share one name space in the file: they begin with the table's name.
    std::string index = std::string("CREATE ") + (decl.keyUnique ? "UNIQUE " : "") + "INDEX [" + table + " " +
                        keyColumn().name + "] ON [" + table + "] ([" + keyColumn().name + "])";
    return {sql, index};
}

void TableDef::finish() {
    fieldNames.clear();
    listFieldNames.clear();
    for (auto& c : columns) {
        if (c.setName.empty()) c.setName = c.property;
        fieldNames.push_back(c.name);
        if (!c.has(colNotListed)) listFieldNames.push_back(c.name);
    }
    const std::string& k = keyColumn().name;
    loadSql = "Select * From [" + table + "] a WHERE a.[" + k + "]=";
    saveSql = "Select * FROM [" + table + "] a WHERE  a.[" + k + "]=";
    listSql = "Select * From [" + table + "] a ";
    deleteSql = "DELETE * FROM [" + table + "] ";
}

namespace {
std::vector<const TableDef*>& registry() {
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
        d->columns.push_back(std::move(c));
    }
    d->key = d->indexOfColumn(decl.key);
    if (d->key < 0) rt::Raise(rt::errInvalidProcCall, d->className + ": the key column " + decl.key + " is not declared");
    if (decl.departures) decl.departures(*d);
    d->finish();
    registry().push_back(d);

    auto factory = d->create;
    com::RegisterClass({"TOL_BASE." + d->className, decl.clsid, true, [factory] { return rt::ObjectPtr(factory()); }});
    auto listFactory = d->createList;
    com::RegisterClass({"TOL_BASE." + d->className + "List", decl.listClsid, decl.listCreatable,
                        [listFactory] { return rt::ObjectPtr(listFactory()); }});
    if (decl.inSchema) ExportToSchema(*d);
    return *d;
}

}  // namespace tol
