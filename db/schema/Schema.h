#pragma once
// The definition of a new database file: its tables (Jet DDL), views, saved
// queries with parameters, and the starter rows a new database needs.
//
// Each piece of the system declares its own part in a .cpp file of its own
// with static registrar objects, so that adding a table is adding a file:
//
//   const db::Table kSysLog{"SysLog", "CREATE TABLE [SysLog] ([TglJam] DATETIME, ...)"};
//   const db::View kOpenBills{"qryOpenBills", "SELECT * FROM [Invoice] WHERE Paid=0"};
//   const db::Query kCheckItem{"qry_CheckItem", {"pItem", "pGudang"}, "SELECT ... WHERE [Item Number]=[pItem] ..."};
//   const db::StarterRows kNumbering{"bill numbering", {"INSERT INTO [system variabel] ..."}};
//
// Every statement is Jet SQL and runs through ado::Connection, so through the
// one translator. Parts of each kind run in the order of their `order`
// number, then of their name; tables first, then indexes, views, saved
// queries, starter rows and starter steps.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include "platform/Export.h"

namespace ado {
class Connection;
}

namespace db {

struct CreateOptions {
    bool overwrite = false;  // replace an existing file
    // The starter administrator's password, for the starter step that stores
    // it (hashed); the creating program asks for it. Never built in.
    std::string adminPassword;
};

struct TableDef {
    std::string name;
    std::string ddl;  // "CREATE TABLE [x] ([a] TEXT(50), [b] LONG, ...)"
    // "CREATE INDEX [x a] ON [x] ([a])", run after every table. Index names are
    // one name space for the whole file: begin them with the table name.
    std::vector<std::string> indexes;
    int order = 0;
};
struct ViewDef {
    std::string name;
    std::string select;  // the view's Jet SELECT
    int order = 0;
};
struct QueryDef {
    std::string name;
    std::vector<std::string> parameters;  // names as they stand in the SQL ([pItem])
    std::string sql;
    int order = 0;
};
struct StarterRowsDef {
    std::string name;
    std::vector<std::string> statements;  // Jet INSERT (or UPDATE) statements
    int order = 0;
};
// A starter step that needs more than fixed statements (the options, a hash).
using StarterFunction = std::function<void(ado::Connection&, const CreateOptions&)>;
struct StarterStepDef {
    std::string name;
    StarterFunction run;
    int order = 0;
};

// A whole definition. The registered one is Registered(); tests may build their own.
class TOL_API Schema {
public:
    void AddTable(TableDef t) { tables_.push_back(std::move(t)); }
    void AddView(ViewDef v) { views_.push_back(std::move(v)); }
    void AddQuery(QueryDef q) { queries_.push_back(std::move(q)); }
    void AddStarterRows(StarterRowsDef r) { rows_.push_back(std::move(r)); }
    void AddStarterStep(StarterStepDef s) { steps_.push_back(std::move(s)); }

    // In the order they run.
    std::vector<TableDef> Tables() const;
    std::vector<ViewDef> Views() const;
    std::vector<QueryDef> Queries() const;
    std::vector<StarterRowsDef> StarterRows() const;
    std::vector<StarterStepDef> StarterSteps() const;

    // Letter case of the name ignored; nullptr when there is none.
    const TableDef* FindTable(const std::string& name) const;
    // Names defined twice (tables, views and queries share one name space).
    std::vector<std::string> DuplicateNames() const;

    static Schema& Registered();

private:
    std::vector<TableDef> tables_;
    std::vector<ViewDef> views_;
    std::vector<QueryDef> queries_;
    std::vector<StarterRowsDef> rows_;
    std::vector<StarterStepDef> steps_;
};

// Registrars: a namespace-scope object of one of these adds its part to Schema::Registered().
struct Table {
    Table(std::string name, std::string ddl, std::initializer_list<const char*> indexes = {}, int order = 0);
};
struct View {
    View(std::string name, std::string select, int order = 0);
};
struct Query {
    Query(std::string name, std::initializer_list<const char*> parameters, std::string sql, int order = 0);
};
struct StarterRows {
    StarterRows(std::string name, std::initializer_list<const char*> statements, int order = 0);
};
struct StarterStep {
    StarterStep(std::string name, StarterFunction run, int order = 0);
};

// Creates a new database file at `path` with everything in `schema` (the
// registered schema by default). All of it runs in one transaction on a
// temporary file beside `path`, which takes the name only when everything
// succeeded: on any error no file is left behind (and an existing file is
// untouched). Raises rt::Error: 58 "File already exists" without
// options.overwrite, 76 "Path not found" for a missing folder, or the
// database error of the statement that failed (its Source names the part).
TOL_API void CreateDatabase(const std::string& path, const CreateOptions& options = {});
TOL_API void CreateDatabase(const std::string& path, const CreateOptions& options, const Schema& schema);

// Runs the schema on an open connection inside one transaction (the part of
// CreateDatabase after the file exists).
TOL_API void BuildSchema(ado::Connection& conn, const CreateOptions& options, const Schema& schema);

}  // namespace db
