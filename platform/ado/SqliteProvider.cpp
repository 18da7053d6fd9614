// The embedded provider: one SQLite database file. Statements are translated
// from Jet SQL once per shape and kept prepared (StatementCache); their
// literals are bound.
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/EndOfWaits.h"
#include "platform/ado/Error.h"
#include "platform/ado/JetTypes.h"
#include "platform/ado/Provider.h"
#include "platform/ado/SavedQuery.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ado/SqliteTables.h"
#include "platform/ado/SqliteValues.h"
#include "platform/ado/StatementCache.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

std::atomic<bool> gSkipDiskFlush{false};

// Prepared statements kept idle per plan: more are made while cursors of
// the same statement are open at once, and finalized when they end.
constexpr size_t kIdlePerPlan = 2;
const char* const kSavedQueryTable = "sys_saved_query";

bool iequal(const std::string& a, const std::string& b) { return rt::EqualsNoCase(a, b); }

// Another connection holds the database (its busy time ran out), made
// this one's snapshot stale, or took the unique key first.
ErrorKind SqliteErrorKind(int extendedCode) {
    if (extendedCode == SQLITE_BUSY_SNAPSHOT) return ErrorKind::Conflict;
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorKind::Busy;
    default: break;
    }
    if (extendedCode == SQLITE_CONSTRAINT_UNIQUE || extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY)
        return ErrorKind::Duplicate;
    return ErrorKind::Other;
}

[[noreturn]] void raise(sqlite3* db, bool preparing) {
    std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    long number = dbErrFail;
    if (preparing) {
        if (msg.rfind("no such table", 0) == 0)
            number = dbErrTableNotFound;
        else if (msg.rfind("no such column", 0) == 0)
            number = dbErrNoValue;
        else
            number = dbErrSyntax;
    }
    Error e(number, msg, "SQLite");
    // A value that a column's CHECK refuses: say which field and why.
    if (!preparing && db && sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_CHECK)
        if (std::optional<Error> clear = CheckFailure(msg)) e = *clear;
    e.NativeError = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    e.SQLState = preparing ? "42000" : "HY000";
    e.Kind = SqliteErrorKind(static_cast<int>(e.NativeError));
    throw e;
}

// A translated statement and its prepared statements that are not in use.
struct Plan {
    Translation tr;
    std::vector<sqlite3_stmt*> idle;
    std::shared_ptr<ColumnSet> columns;
    // Per slot: the declared type and name of the column its value is written
    // into (adEmpty: bound as it is).
    std::vector<std::pair<DataTypeEnum, std::string>> writes;
    bool retired = false;  // the schema changed or the database closed: finalize, do not pool
    ~Plan() { retire(); }
    // Lets go of the idle statements; those in use are finalized when they end.
    void retire() {
        retired = true;
        for (sqlite3_stmt* s : idle) sqlite3_finalize(s);
        idle.clear();
    }
    // A statement whose run ended: reset, its values let go, kept for the next run.
    void release(sqlite3_stmt* st) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (retired || idle.size() >= kIdlePerPlan)
            sqlite3_finalize(st);
        else
            idle.push_back(st);
    }
};

std::shared_ptr<ColumnSet> describe(sqlite3_stmt* st, const Translation& tr) {
    auto set = std::make_shared<ColumnSet>();
    int off = tr.withRowId ? 1 : 0;
    int n = sqlite3_column_count(st);
    for (int i = off; i < n; ++i) {
        ColumnInfo c;
        c.name = sqlite3_column_name(st, i);
        const char* decl = sqlite3_column_decltype(st, i);
        c.typed = decl && JetFieldType(decl, c.type, c.definedSize);
        if (!c.typed) c.definedSize = 0;
        const char* table = sqlite3_column_table_name(st, i);
        const char* origin = sqlite3_column_origin_name(st, i);
        if (table && origin && !tr.baseTable.empty() && iequal(tr.baseTable, table)) c.baseColumn = origin;
        set->columns.push_back(std::move(c));
    }
    set->index();
    return set;
}

class SqliteCursor : public Cursor {
public:
    SqliteCursor(std::shared_ptr<Plan> plan, sqlite3_stmt* st, sqlite3* db)
        : plan_(std::move(plan)), st_(st), db_(db), off_(plan_->tr.withRowId ? 1 : 0) {}
    ~SqliteCursor() override { plan_->release(st_); }
    bool next() override {
        if (done_) return false;
        int rc = sqlite3_step(st_);
        if (first_ && (rc == SQLITE_ROW || rc == SQLITE_DONE)) {
            first_ = false;
            // The engine prepared the statement again after a schema change
            // (of this connection or another one): follow its columns and their types.
            if (sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 1) > 0 ||
                sqlite3_column_count(st_) - off_ != static_cast<int>(plan_->columns->columns.size()))
                plan_->columns = describe(st_, plan_->tr);
        }
        if (rc == SQLITE_ROW) return true;
        done_ = true;
        if (rc == SQLITE_DONE) return false;
        raise(db_, false);
    }
    const ColumnSet& columns() const override { return *plan_->columns; }
    rt::Variant value(int i) const override {
        const ColumnInfo& c = plan_->columns->columns[static_cast<size_t>(i)];
        return ColumnVariant(st_, i + off_, c.type, c.typed);
    }
    bool text(int i, std::string_view& out) const override {
        const ColumnInfo& c = plan_->columns->columns[static_cast<size_t>(i)];
        return ColumnText(st_, i + off_, c.type, c.typed, out);
    }
    DataTypeEnum valueType(int i) const override {
        const ColumnInfo& c = plan_->columns->columns[static_cast<size_t>(i)];
        return c.typed ? c.type : StorageType(st_, i + off_);
    }
    long actualSize(int i) const override { return sqlite3_column_bytes(st_, i + off_); }
    bool hasRowId() const override { return off_ == 1; }
    int64_t rowId() const override { return sqlite3_column_int64(st_, 0); }
    const std::string& baseTable() const override { return plan_->tr.baseTable; }

private:
    std::shared_ptr<Plan> plan_;
    sqlite3_stmt* st_;
    sqlite3* db_;
    int off_;
    bool done_ = false;
    bool first_ = true;
};

class SqliteProvider : public Provider {
public:
    ~SqliteProvider() override { close(); }

    void open(const std::string& path) override {
        close();
        struct stat sb;
        if (path.empty() || ::stat(path.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode))
            throw Error(dbErrFileNotFound, "Could not find file '" + path + "'.", "SQLite");
        // A file that is no database is refused as it is, never written to.
        if (!IsSqliteDatabaseFile(path)) throw UnrecognizedDatabase(path);
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            Error e(dbErrFail, db ? sqlite3_errmsg(db) : "out of memory", "SQLite");
            sqlite3_close_v2(db);
            throw e;
        }
        sqlite3_extended_result_codes(db, 1);
        // A quoted name is always a name: an unknown column is an error, never a text.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_handler(db, &SqliteProvider::waitWhileBusy, this);
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
            sqlite3_close_v2(db);
            throw UnrecognizedDatabase(path);
        }
        if (gSkipDiskFlush) sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        // Pages are read from a memory map of the file rather than copied one
        // by one with a read call into the engine's own small page cache: the
        // sales reports' statement over a month of bill lines (a million rows
        // of a hundred-megabyte table) takes about half the time. Writes still
        // go through the WAL as before; where no map can be made the engine
        // reads as it did.
        sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);  // up to 1 GiB of the file
        RegisterJetFunctions(db);
        db_ = db;
    }

    void create(const std::string& path) override {
        struct stat sb;
        if (!path.empty() && ::stat(path.c_str(), &sb) == 0 && !(S_ISREG(sb.st_mode) && sb.st_size == 0))
            throw Error(dbErrFail, "Database '" + path + "' already exists.", "SQLite");
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Pages of 8 KiB: a report reading a month of bills and their lines
        // reads half as many pages as with the engine's 4 KiB (a bill and a
        // bill line have over forty columns each). Set before the file is
        // first written; a file made earlier keeps its own size.
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA page_size=8192", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Error e(dbErrFail, db ? sqlite3_errmsg(db) : "out of memory", "SQLite");
            sqlite3_close_v2(db);
            throw e;
        }
        sqlite3_close_v2(db);
    }

    // SQLite's busy handler: another connection (another till) holds the
    // database. It is asked again every millisecond or two, so that a till
    // waiting behind several others that take the lock in turn is not
    // passed over for long (SQLite's own timeout asks every tenth of a
    // second at last), until the command's time (CommandTimeout) is up, or
    // the program's end cuts it short.
    static int waitWhileBusy(void* self, int tries) {
        auto* p = static_cast<SqliteProvider*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0) p->busyUntil_ = now + std::chrono::milliseconds(p->waitMs_);
        if (now >= p->busyUntil_ || WaitsCut()) return 0;
        sqlite3_sleep(tries < 10 ? 1 : 2);
        return 1;
    }

    void close() override {
        if (!db_) return;
        retireAll();
        for (auto& [sql, st] : writes_) sqlite3_finalize(st);
        writes_.clear();
        savedLoaded_ = false;
        saved_.clear();
        // Statements still held by open cursors keep the handle alive until they end.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    bool isOpen() const override { return db_ != nullptr; }

    std::unique_ptr<Cursor> run(const Command& c, long* affected) override {
        ++counts_.statements;
        const PlannedStatement<Plan> planned = planFor(c);
        const LexedStatement& lx = *planned.lexed;
        const std::shared_ptr<Plan>& plan = planned.plan;
        const Translation& tr = plan->tr;
        if (tr.kind == StatementKind::SelectInto) {
            selectInto(*plan, lx, c, affected);
            return nullptr;
        }
        if (tr.statements.size() > 1) {
            runScript(tr.statements);
            if (affected) *affected = 0;
            if (tr.kind == StatementKind::Definition) retireAll();
            return nullptr;
        }
        sqlite3_stmt* st = acquire(*plan);
        try {
            bind(st, *plan, lx, c);
        } catch (...) {
            plan->release(st);
            throw;
        }
        // A definition gives no rows, whatever SQLite runs inside it (ALTER TABLE
        // ADD checks the existing rows against a new column's CHECK with a query).
        if (sqlite3_column_count(st) > 0 && tr.kind != StatementKind::Definition)
            return std::make_unique<SqliteCursor>(plan, st, db_);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            // The message first: the reset keeps the error, the release's clearing does not matter.
            sqlite3_reset(st);
            try {
                raise(db_, false);
            } catch (...) {
                plan->release(st);
                throw;
            }
        }
        plan->release(st);
        // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE: a definition touches no row
        if (affected) *affected = tr.kind == StatementKind::Definition ? 0 : sqlite3_changes(db_);
        if (tr.kind == StatementKind::Definition) retireAll();
        return nullptr;
    }

    std::unique_ptr<PreparedStatement> prepare(const Command& c) override {
        auto prepared = std::make_unique<Prepared>(*this, c);
        const Plan& plan = prepared->plan();
        const bool query = plan.tr.kind == StatementKind::Query;
        if ((!query && plan.tr.kind != StatementKind::Action) || plan.tr.statements.size() != 1 ||
            (!query && !plan.columns->columns.empty()))
            throw Error(dbErrSyntax, kOnlyPrepared, "SQLite");
        return prepared;
    }

    int64_t insertRow(const std::string& table, const std::vector<std::string>& columns,
                      const std::vector<rt::Variant>& values) override {
        ++counts_.statements;
        sqlite3_stmt* st = writeStatement(RowInsertStatement(Dialect::Sqlite, table, columns));
        bindWritten(st, columns, values);
        step(st);
        return sqlite3_last_insert_rowid(db_);
    }

    std::vector<int64_t> insertRows(const std::string& table, const std::vector<std::string>& columns,
                                    const std::vector<std::vector<rt::Variant>>& rows,
                                    const std::string& counterColumn) override {
        requireOpen();
        const size_t perStatement = RowsPerInsert(sqlite3_limit(db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1), columns.size());
        return InsertInParts(
            rows.size(), perStatement, [&](size_t first, size_t count, std::vector<int64_t>& counters) {
                ++counts_.statements;
                sqlite3_stmt* st = writeStatement(RowInsertStatement(Dialect::Sqlite, table, columns, count) +
                                                  " RETURNING " + QuoteSqlName(counterColumn));
                int rc = SQLITE_OK;
                try {
                    for (size_t r = 0; r < count; ++r) {
                        const std::vector<rt::Variant>& values = rows[first + r];
                        if (values.size() != columns.size())
                            throw Error(dbErrFail, "Every row of an insert must give a value for each column.",
                                        "SQLite");
                        bindWritten(st, columns, values, r * columns.size());
                    }
                    while ((rc = sqlite3_step(st)) == SQLITE_ROW) counters.push_back(sqlite3_column_int64(st, 0));
                } catch (...) {
                    sqlite3_reset(st);
                    throw;
                }
                sqlite3_reset(st);
                if (rc != SQLITE_DONE) raise(db_, false);
            });
    }

    void updateRow(const std::string& table, int64_t rowId, const std::vector<std::string>& columns,
                   const std::vector<rt::Variant>& values) override {
        if (columns.empty()) return;
        ++counts_.statements;
        std::string sql = "UPDATE " + QuoteSqlName(table) + " SET ";
        for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + QuoteSqlName(columns[i]) + "=?";
        sql += " WHERE rowid=?";
        sqlite3_stmt* st = writeStatement(sql);
        bindWritten(st, columns, values);
        sqlite3_bind_int64(st, static_cast<int>(values.size()) + 1, rowId);
        step(st);
        if (sqlite3_changes(db_) == 0)
            throw Error(dbErrRowNotFound,
                        "Row cannot be located for updating. Some values may have been changed since it was last read.",
                        "SQLite");
    }

    bool deleteRow(const std::string& table, int64_t rowId) override {
        ++counts_.statements;
        sqlite3_stmt* st = writeStatement("DELETE FROM " + QuoteSqlName(table) + " WHERE rowid=?");
        sqlite3_bind_int64(st, 1, rowId);
        step(st);
        return sqlite3_changes(db_) > 0;
    }

    bool readRow(const std::string& table, int64_t rowId, const std::vector<const ColumnInfo*>& columns,
                 std::vector<rt::Variant>& values) override {
        ++counts_.statements;
        std::string sql = "SELECT ";
        for (size_t i = 0; i < columns.size(); ++i) sql += (i ? "," : "") + QuoteSqlName(columns[i]->baseColumn);
        if (columns.empty()) sql += "1";
        sql += " FROM " + QuoteSqlName(table) + " WHERE rowid=?";
        sqlite3_stmt* st = writeStatement(sql);
        sqlite3_bind_int64(st, 1, rowId);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) {
            sqlite3_reset(st);
            if (rc == SQLITE_DONE) return false;
            raise(db_, false);
        }
        values.clear();
        try {
            for (size_t i = 0; i < columns.size(); ++i)
                values.push_back(ColumnVariant(st, static_cast<int>(i), columns[i]->type, columns[i]->typed));
        } catch (...) {
            sqlite3_reset(st);
            throw;
        }
        sqlite3_reset(st);
        return true;
    }

    void setCommandTimeout(long seconds) override {
        waitMs_ = seconds <= 0 ? INT32_MAX : std::min<long>(seconds, INT32_MAX / 1000) * 1000;
    }

    void beginTransaction(long level) override {
        ++counts_.statements;
        exec(level <= 1 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT jet_level_" + std::to_string(level));
    }
    void commitTransaction(long level) override {
        ++counts_.statements;
        if (level > 1) return exec("RELEASE jet_level_" + std::to_string(level));
        try {
            exec("COMMIT");
        } catch (const Error&) {
            // A COMMIT SQLite refused may leave the transaction open (a busy
            // file, a deferred constraint): it ends here, as a server ends
            // one whose COMMIT failed.
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    void rollbackTransaction(long level) override {
        ++counts_.statements;
        if (level <= 1) {
            exec("ROLLBACK");
        } else {
            std::string sp = "jet_level_" + std::to_string(level);
            exec("ROLLBACK TO " + sp);
            exec("RELEASE " + sp);
        }
    }

    bool findSavedQuery(const std::string& name, SavedQuery& out) override {
        requireOpen();
        if (!savedLoaded_) loadSavedQueries();
        std::string key = rt::LCase(name);
        auto it = saved_.find(key);
        if (it != saved_.end()) {
            out = it->second;
            return true;
        }
        return false;
    }

    void saveQuery(const SavedQuery& query) override {
        requireOpen();
        ++counts_.statements;
        SavedQuery q = query;
        StripQueryParameters(q);
        exec("SAVEPOINT jet_save_query");
        try {
            exec("CREATE TABLE IF NOT EXISTS " + std::string(kSavedQueryTable) +
                 " (name TEXT(64) COLLATE NOCASE PRIMARY KEY, sql MEMO TEXT, parameters MEMO TEXT)");
            exec("DROP VIEW IF EXISTS " + QuoteSqlName(q.name));
            sqlite3_stmt* st = writeStatement("DELETE FROM " + std::string(kSavedQueryTable) + " WHERE name=?");
            sqlite3_bind_text(st, 1, q.name.c_str(), -1, SQLITE_TRANSIENT);
            step(st);
            if (q.parameters.empty()) {
                exec("CREATE VIEW " + QuoteSqlName(q.name) + " AS " + JetToSqlite(q.sql));
            } else {
                std::string names;
                for (size_t i = 0; i < q.parameters.size(); ++i) names += (i ? "," : "") + q.parameters[i];
                st = writeStatement("INSERT INTO " + std::string(kSavedQueryTable) +
                                    " (name, sql, parameters) VALUES (?,?,?)");
                sqlite3_bind_text(st, 1, q.name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, q.sql.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, names.c_str(), -1, SQLITE_TRANSIENT);
                step(st);
            }
            exec("RELEASE jet_save_query");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK TO jet_save_query; RELEASE jet_save_query", nullptr, nullptr, nullptr);
            throw;
        }
        savedLoaded_ = false;
        retireAll();
    }

private:
    // A prepared statement: its text lexed once, its plan taken again only
    // when a schema change or a reopening retired it. An action keeps its
    // plan's statement for its whole life and binds the values at each run;
    // a query takes an idle statement of its plan for each cursor (a fresh
    // one while another cursor of it is still open).
    class Prepared : public PreparedStatement {
    public:
        Prepared(SqliteProvider& owner, const Command& c) : owner_(owner), kept_(c) {
            plan_ = owner_.planOf(*kept_.lexed, kept_.command);
        }
        ~Prepared() override {
            if (st_) plan_->release(st_);
        }
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;

        const Plan& plan() const { return *plan_; }
        bool givesRows() const override { return plan_->tr.kind == StatementKind::Query; }

        long run(const std::vector<rt::Variant>& values) override {
            owner_.requireOpen();
            ++owner_.counts_.statements;
            if (givesRows()) throw Error(dbErrSyntax, kQueryNotRun, "SQLite");
            if (!st_ || plan_->retired) {
                if (st_) plan_->release(st_);
                st_ = nullptr;
                replan();
                st_ = owner_.acquire(*plan_);
            }
            bindValues(st_, values);
            const int rc = sqlite3_step(st_);
            sqlite3_reset(st_);
            if (rc != SQLITE_DONE && rc != SQLITE_ROW) raise(owner_.db_, false);
            return sqlite3_changes(owner_.db_);
        }

        std::unique_ptr<Cursor> open(const std::vector<rt::Variant>& values) override {
            owner_.requireOpen();
            ++owner_.counts_.statements;
            if (!givesRows()) throw Error(dbErrSyntax, kActionNotOpened, "SQLite");
            if (plan_->retired) replan();
            sqlite3_stmt* st = owner_.acquire(*plan_);
            try {
                bindValues(st, values);
            } catch (...) {
                plan_->release(st);
                throw;
            }
            return std::make_unique<SqliteCursor>(plan_, st, owner_.db_);
        }

    private:
        void replan() {
            std::shared_ptr<Plan> plan = owner_.planOf(*kept_.lexed, kept_.command);
            if (plan->tr.statements.size() != 1) throw Error(dbErrSyntax, kOnlyPrepared, "SQLite");
            plan_ = std::move(plan);
        }

        void bindValues(sqlite3_stmt* st, const std::vector<rt::Variant>& values) {
            const KeptCommand::With with(kept_, values);
            try {
                owner_.bind(st, *plan_, *kept_.lexed, kept_.command);
            } catch (...) {
                sqlite3_clear_bindings(st);
                throw;
            }
        }

        SqliteProvider& owner_;
        KeptCommand kept_;
        std::shared_ptr<Plan> plan_;
        sqlite3_stmt* st_ = nullptr;  // an action's statement
    };

    void requireOpen() const {
        if (!db_) throw Error(adErrObjectClosed, "Operation is not allowed when the object is closed.", "Connection");
    }

    // The engine reads SQL text up to its first NUL: a statement holding one
    // is refused, never run cut short. (A value with a NUL is bound, never pasted.)
    static void refuseNul(const std::string& sql) {
        if (sql.find('\0') != std::string::npos)
            throw Error(dbErrSyntax, "Invalid character in statement: a NUL character in its text.", "SQLite");
    }

    void exec(const std::string& sql) {
        requireOpen();
        refuseNul(sql);
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            sqlite3_free(err);
            raise(db_, false);
        }
    }

    void step(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) raise(db_, false);
    }

    sqlite3_stmt* prepare(const std::string& sql) {
        requireOpen();
        refuseNul(sql);
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, &tail) !=
            SQLITE_OK) {
            sqlite3_finalize(st);
            raise(db_, true);
        }
        // One statement at a time, as Jet: a second one after a ';' is refused, never run or dropped silently.
        while (tail && *tail && (std::isspace(static_cast<unsigned char>(*tail)) || *tail == ';')) ++tail;
        if (!st || (tail && *tail)) {
            sqlite3_finalize(st);
            throw Error(dbErrSyntax, "Characters found after end of SQL statement.", "SQLite");
        }
        return st;
    }

    // The values of a row write, in order, from the parameter after `offset`
    // (a later row of a several-row insert). An amount beyond what the column
    // gives back exactly is refused, also in a file whose columns carry no CHECK.
    static void bindWritten(sqlite3_stmt* st, const std::vector<std::string>& columns,
                            const std::vector<rt::Variant>& values, size_t offset = 0) {
        for (size_t i = 0; i < values.size(); ++i) {
            const rt::Variant& v = values[i];
            if (v.type() == rt::VarType::Currency && !ExactlyStorable(v.asCurrency()))
                throw WriteOverflow(i < columns.size() ? columns[i] : std::string(), adCurrency);
            BindVariant(st, static_cast<int>(offset + i) + 1, v);
        }
    }

    // A cached statement of the recordset's own writes (insert/update/delete/read back by rowid).
    sqlite3_stmt* writeStatement(const std::string& sql) {
        auto it = writes_.find(sql);
        if (it != writes_.end()) return it->second;
        sqlite3_stmt* st = prepare(sql);
        writes_.emplace(sql, st);
        return st;
    }

    // The plan of a command's statement, from the cache when it was run before.
    PlannedStatement<Plan> planFor(const Command& c) {
        requireOpen();
        return cache_.find(
            c, [this](const LexedStatement& lx, const Command& cmd) { return makePlan(lx, cmd); },
            [](Plan& p) { p.retire(); });
    }
    std::shared_ptr<Plan> planOf(const LexedStatement& lx, const Command& c) {
        requireOpen();
        return cache_.planOf(
            lx, c, [this](const LexedStatement& l, const Command& cmd) { return makePlan(l, cmd); },
            [](Plan& p) { p.retire(); });
    }

    std::shared_ptr<Plan> makePlan(const LexedStatement& lx, const Command& c) {
        requireOpen();
        TranslateOptions opt;
        opt.bindLiterals = true;
        opt.withRowId = c.withRowId;
        if (c.parameterNames) opt.parameterNames = *c.parameterNames;
        auto plan = std::make_shared<Plan>();
        plan->tr = TranslateJet(lx, opt);
        if (plan->tr.kind == StatementKind::SelectInto || plan->tr.statements.size() > 1) {
            resolveWrites(*plan);
            return plan;
        }
        sqlite3_stmt* st = nullptr;
        try {
            st = prepare(plan->tr.statements[0]);
        } catch (const Error&) {
            if (!plan->tr.withRowId) throw;
            // The single "table" is a view (no rowid): the recordset stays read-only.
            opt.withRowId = false;
            plan->tr = TranslateJet(lx, opt);
            plan->tr.baseTable.clear();
            st = prepare(plan->tr.statements[0]);
        }
        plan->columns = describe(st, plan->tr);
        plan->idle.push_back(st);
        resolveWrites(*plan);
        return plan;
    }

    // The declared Jet types of the columns that the statement's values are
    // written into (INSERT ... VALUES, UPDATE ... SET c = value), so each value
    // takes its column's type as Jet converts it.
    void resolveWrites(Plan& plan) {
        const Translation& tr = plan.tr;
        plan.writes.assign(tr.slots.size(), {adEmpty, std::string()});
        if (tr.writeTable.empty()) return;
        sqlite3_stmt* st = nullptr;
        std::string sql = "SELECT * FROM " + QuoteSqlName(tr.writeTable);
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return;  // no such table: the statement itself has failed already
        }
        int n = sqlite3_column_count(st);
        for (size_t k = 0; k < tr.slots.size(); ++k) {
            const Translation::Slot& slot = tr.slots[k];
            if (!slot.written()) continue;
            for (int i = 0; i < n; ++i) {
                if (slot.position >= 0 ? i != slot.position : !iequal(slot.column, sqlite3_column_name(st, i)))
                    continue;
                const char* decl = sqlite3_column_decltype(st, i);
                DataTypeEnum type;
                long size;
                if (decl && JetFieldType(decl, type, size))
                    // A Single column keeps the number as written (REAL); it reads back as a Single.
                    plan.writes[k] = {type == adSingle ? adDouble : type, sqlite3_column_name(st, i)};
                break;
            }
        }
        sqlite3_finalize(st);
    }

    sqlite3_stmt* acquire(Plan& plan) {
        requireOpen();
        if (!plan.idle.empty()) {
            sqlite3_stmt* st = plan.idle.back();
            plan.idle.pop_back();
            return st;
        }
        return prepare(plan.tr.statements[0]);
    }

    void bind(sqlite3_stmt* st, const Plan& plan, const LexedStatement& lx, const Command& c) {
        const Translation& tr = plan.tr;
        for (size_t k = 0; k < tr.slots.size(); ++k) {
            const Translation::Slot& s = tr.slots[k];
            int index = static_cast<int>(k) + 1;
            const auto& [target, column] = plan.writes[k];
            if (s.literal >= 0) {
                const SqlLiteral& lit = lx.literals[static_cast<size_t>(s.literal)];
                if (target == adEmpty)
                    BindLiteral(st, index, lit, s.likePattern);
                else
                    BindVariant(st, index, JetFieldValue(LiteralVariant(lit, target), target, column));
            } else {
                if (!c.parameters || static_cast<size_t>(s.parameter) >= c.parameters->size())
                    throw Error(dbErrNoValue, "No value given for one or more required parameters.", "SQLite");
                const rt::Variant& v = (*c.parameters)[static_cast<size_t>(s.parameter)];
                BindVariant(st, index, target == adEmpty ? v : JetFieldValue(v, target, column));
            }
        }
    }

    // Several statements of one Jet statement: all or nothing.
    void runScript(const std::vector<std::string>& statements) {
        exec("SAVEPOINT jet_script");
        try {
            for (const std::string& s : statements) exec(s);
            exec("RELEASE jet_script");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK TO jet_script; RELEASE jet_script", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // SELECT ... INTO t: a new table with the declared types of the selected
    // columns (so its fields keep their Jet types), filled by the query.
    void selectInto(Plan& plan, const LexedStatement& lx, const Command& c, long* affected) {
        const Translation& tr = plan.tr;
        sqlite3_stmt* sel = prepare(tr.statements[0]);
        std::string create = "CREATE TABLE " + QuoteSqlName(tr.intoTable) + " (";
        int n = sqlite3_column_count(sel);
        for (int i = 0; i < n; ++i) {
            const char* decl = sqlite3_column_decltype(sel, i);
            std::string d = decl ? decl : "";
            DataTypeEnum t;
            long size;
            bool typed = !d.empty() && JetFieldType(d, t, size);
            if (typed && (t == adInteger)) d = "LONG";  // an autonumber copies as a plain number
            if (typed && IsTextType(t)) d += " COLLATE NOCASE";
            create += (i ? ", " : "") + QuoteSqlName(sqlite3_column_name(sel, i)) + " " + d;
        }
        create += ")";
        sqlite3_finalize(sel);
        exec("SAVEPOINT jet_select_into");
        try {
            exec(create);
            sqlite3_stmt* ins = prepare("INSERT INTO " + QuoteSqlName(tr.intoTable) + " " + tr.statements[0]);
            try {
                bind(ins, plan, lx, c);
                int rc = sqlite3_step(ins);
                if (rc != SQLITE_DONE) raise(db_, false);
            } catch (...) {
                sqlite3_finalize(ins);
                throw;
            }
            sqlite3_finalize(ins);
            if (affected) *affected = sqlite3_changes(db_);
            exec("RELEASE jet_select_into");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK TO jet_select_into; RELEASE jet_select_into", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // The schema changed (or the database closes): no cached statement is reused.
    void retireAll() {
        cache_.clear([](Plan& p) { p.retire(); });
        for (auto& [sql, st] : writes_) sqlite3_finalize(st);
        writes_.clear();
        savedLoaded_ = false;  // a view may have come or gone
    }

    void loadSavedQueries() {
        saved_.clear();
        sqlite3_stmt* st = nullptr;
        std::string sql = "SELECT name, sql, parameters FROM " + std::string(kSavedQueryTable);
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                SavedQuery q;
                q.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const unsigned char* text = sqlite3_column_text(st, 1);
                q.sql = text ? reinterpret_cast<const char*>(text) : "";
                const unsigned char* params = sqlite3_column_text(st, 2);
                ReadStoredParameters(q, params ? reinterpret_cast<const char*>(params) : "");
                saved_.emplace(rt::LCase(q.name), std::move(q));
            }
        }
        sqlite3_finalize(st);
        // Views are saved queries without parameters.
        if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='view'", -1, &st, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                SavedQuery q;
                q.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                q.sql = "SELECT * FROM [" + q.name + "]";
                saved_.emplace(rt::LCase(q.name), std::move(q));
            }
        }
        sqlite3_finalize(st);
        savedLoaded_ = true;
    }

    sqlite3* db_ = nullptr;
    long waitMs_ = 30000;                              // how long a statement waits for another connection's lock
    std::chrono::steady_clock::time_point busyUntil_;  // the end of the wait going on
    StatementCache<Plan> cache_;
    std::unordered_map<std::string, sqlite3_stmt*> writes_;
    std::unordered_map<std::string, SavedQuery> saved_;
    bool savedLoaded_ = false;
};

}  // namespace

std::unique_ptr<Provider> CreateSqliteProvider() { return std::make_unique<SqliteProvider>(); }

void SkipDiskFlushForTests(bool on) { gSkipDiskFlush = on; }
bool CommitsReachTheDisk() { return !gSkipDiskFlush; }

}  // namespace ado
