// The server provider: one PostgreSQL database shared by tills on several
// machines (libpq). The statements stay Jet SQL: the translator writes them
// for PostgreSQL (names folded to lower case, $n parameters, the hidden
// identity column jet_rowid in place of rowid), and the catalog jet_columns
// gives every column its Jet type and declared name back.
#include <libpq-fe.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/EndOfWaits.h"
#include "platform/ado/Error.h"
#include "platform/ado/JetTypes.h"
#include "platform/ado/PostgresConnect.h"
#include "platform/ado/PostgresFunctions.h"
#include "platform/ado/PostgresValues.h"
#include "platform/ado/Provider.h"
#include "platform/ado/SavedQuery.h"
#include "platform/ado/SqliteValues.h"
#include "platform/ado/StatementCache.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

const char* const kPgSource = "PostgreSQL";
// Statements kept prepared on the server per connection.
constexpr size_t kServerStatements = 256;
// The savepoint each statement inside a transaction runs under.
const char* const kStatementSavepoint = "SAVEPOINT jet_statement";
const char* const kStatementRelease = "RELEASE SAVEPOINT jet_statement";
// Sent with a transaction's first statements: the transaction's id, to ask
// the server after a commit whose answer was lost whether it committed. Its
// answer is in before the commit goes (askTransactionIdFirst).
const char* const kAskTransactionId = "SELECT txid_current()";
// How often the server is asked again while such a transaction is still
// going (its old session not yet ended), a short wait apart.
constexpr int kDoubtLooks = 50;

// How long a till waits for the server. The server ends a statement that
// runs past the connection's CommandTimeout (30 s unless the program sets
// another) itself, with its own error (statement_timeout). The till waits
// for a word from the server that long and this margin more before it takes
// the server for silent and gives the command up as on a lost connection:
// a long statement on a server that works ends with the server's error, a
// lock another till holds too long as well, and a server that is only slow
// (a loaded machine, its process held still for ten seconds) is waited for;
// one that has fallen silent is told within 45 s.
constexpr long kAnswerMarginSeconds = 15;
// A test program's own limit on silence, in milliseconds (0: none).
std::atomic<long> gSilenceLimitForTests{0};
// A test program's step in the thread of a cancel at the end, before it is sent.
std::mutex gBeforeEndCancelMutex;
std::function<void()> gBeforeEndCancelForTests;
// A test program's own wait for the answer to a statement cancelled at the end (0: kEndAnswerMs).
std::atomic<long> gEndAnswerLimitForTests{0};

// The connection's socket (TCP; a unix socket has none of this) finds a
// server or a path to it that is gone (a cable pulled, a machine switched
// off) in about 25 s, whether the till waits for an answer or idles between
// commands: a keepalive after 10 s without a word, then every 5 s, the
// connection given up 25 s after the last word (tcp_user_timeout, which also
// bounds data sent and never acknowledged, where a network drops packets).
// The server's machine answers keepalives while the server works: a slow
// server is not cut by them. A new connection is given up after 15 s (ADO's
// ConnectionTimeout). The connection string's own settings win over these.
const char* const kSocketKeywords[] = {"connect_timeout",     "keepalives",       "keepalives_idle",
                                       "keepalives_interval", "keepalives_count", "tcp_user_timeout"};
const char* const kSocketValues[] = {"15", "1", "10", "5", "3", "25000"};

// A server's refusal to connect, as libpq's message gives it when errors are
// verbose ("FATAL:  3D000: database \"toko\" does not exist", a line
// "DETAIL:  ..." after it): its SQLSTATE, and its own words (the message,
// then the detail); both "" when it names none (a failure on the till's
// side, a server out of reach).
struct ConnectRefusal {
    std::string code;
    std::string words;
};

ConnectRefusal ConnectRefusalIn(const std::string& message) {
    for (size_t at = message.find(":  "); at != std::string::npos; at = message.find(":  ", at + 1)) {
        const size_t code = at + 3;
        if (code + 5 >= message.size() || message[code + 5] != ':') continue;
        if (!std::all_of(message.begin() + static_cast<long>(code), message.begin() + static_cast<long>(code + 5),
                         [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z'); }))
            continue;
        const auto line = [&](size_t from) {
            const size_t end = message.find('\n', from);
            return rt::Trim(message.substr(from, end == std::string::npos ? std::string::npos : end - from));
        };
        ConnectRefusal refusal{message.substr(code, 5), line(code + 6)};
        const std::string detail = "\nDETAIL:  ";
        const size_t next = message.find('\n', code);
        if (next != std::string::npos && message.compare(next, detail.size(), detail) == 0)
            refusal.words += " " + line(next + detail.size());
        return refusal;
    }
    return {};
}

// A column of a table or view as the catalog declares it.
struct PgColumnMeta {
    std::string table;    // as PostgreSQL names it (lower case)
    std::string name;     // the declared spelling
    std::string jetType;  // "TEXT(50)", "YESNO" ...
    DataTypeEnum type = adVarWChar;
    long size = 0;
    bool typed = false;  // a Jet type word (VARIANT is none)
};

using PgResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The columns a statement's results came with last time, and what they were
// made from: a result of the same fields (table, column, type, name) takes
// them as they are instead of working them out again.
struct PgResultShape {
    struct Field {
        Oid table;
        int column;
        Oid type;
        int modifier;
        std::string name;
    };
    std::vector<Field> fields;
    std::shared_ptr<const ColumnSet> columns;
    std::vector<int> kept;  // the result's field of each column
    int rowIdField = -1;

    static Field of(const PGresult* r, int i) {
        return {PQftable(r, i), PQftablecol(r, i), PQftype(r, i), PQfmod(r, i), PQfname(r, i)};
    }
    bool fits(const PGresult* r) const {
        if (PQnfields(r) != static_cast<int>(fields.size())) return false;
        for (int i = 0; i < PQnfields(r); ++i) {
            const Field& f = fields[static_cast<size_t>(i)];
            if (f.table != PQftable(r, i) || f.column != PQftablecol(r, i) || f.type != PQftype(r, i) ||
                f.modifier != PQfmod(r, i) || f.name != PQfname(r, i))
                return false;
        }
        return true;
    }
};

// The translation of a statement's shape.
struct PgPlan {
    Translation tr;
    bool retired = false;
    std::shared_ptr<const PgResultShape> shape;  // of its last result with rows
};

// A statement text the server has been sent with one set of parameter types:
// run once as it stands, prepared on the server from its second run on.
struct ServerStatement {
    std::string name;  // "" until prepared
    int runs = 0;
};

// What a failure means to a command that may run again (Error.h), by its
// SQLSTATE; a connection that broke on the way is lost whatever the server said.
ErrorKind PgErrorKind(const std::string& code, PGconn* conn) {
    if ((conn && PQstatus(conn) == CONNECTION_BAD) || code.rfind("08", 0) == 0 || code == "57P01" || code == "57P02" ||
        code == "57P03")
        return ErrorKind::ConnectionLost;
    if (code == "23505") return ErrorKind::Duplicate;
    if (code == "40001" || code == "40P01" || code == "55P03") return ErrorKind::Conflict;
    return ErrorKind::Other;
}

// The Jet error for a failed statement, by its SQLSTATE.
Error pgError(const PGresult* r, PGconn* conn) {
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string msg = primary ? primary : r ? PQresultErrorMessage(r) : PQerrorMessage(conn);
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    std::string code = state ? state : "";
    long number = dbErrFail;
    if (code == "42P01")
        number = dbErrTableNotFound;
    else if (code == "42703")
        number = dbErrNoValue;
    else if (code.rfind("42", 0) == 0)
        number = dbErrSyntax;
    else if (code == "22003")
        number = rt::errOverflow;
    else if (code == "22P02" || code == "22007" || code == "22008")
        number = dbErrTypeMismatch;
    if (code == "23514") {
        // A value beyond its column's width or range: the column's domain
        // jet_width_<n>_<column> or jet_byte_<column> says which, else its
        // CHECK constraint of such a name (jet_amount_<column>; every one in
        // a database made before the domains).
        const char* d = r ? PQresultErrorField(r, PG_DIAG_DATATYPE_NAME) : nullptr;
        const char* c = r ? PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME) : nullptr;
        std::string constraint = d && std::strncmp(d, "jet_", 4) == 0 ? d : c ? c : "";
        if (constraint.rfind("jet_byte_", 0) == 0) return WriteOverflow(constraint.substr(9), adUnsignedTinyInt);
        if (constraint.rfind("jet_amount_", 0) == 0) return WriteOverflow(constraint.substr(11), adCurrency);
        if (constraint.rfind("jet_width_", 0) == 0) {
            size_t sep = constraint.find('_', 10);
            if (sep != std::string::npos)
                msg = "The field '" + constraint.substr(sep + 1) +
                      "' is too small to accept the amount of data you attempted to add (at most " +
                      constraint.substr(10, sep - 10) + " characters).";
        }
    }
    const ErrorKind kind = PgErrorKind(code, conn);
    if (kind == ErrorKind::ConnectionLost) {
        // libpq's reason ("server closed the connection unexpectedly") stays as the detail.
        msg =
            "Hubungan ke server database terputus; perintah ini tidak selesai. Coba lagi: perintah berikutnya "
            "menyambung kembali. (" +
            msg.substr(0, msg.find('\n')) + ")";
    }
    Error e(number, msg, kPgSource);
    e.SQLState = code;
    e.Kind = kind;
    return e;
}

// The parameters of a statement as libpq takes them. A text holding a NUL is
// refused: the server cannot keep one.
struct PgValues {
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    explicit PgValues(const std::vector<PgParameter>& p) : types(p.size()), values(p.size()), lengths(p.size()) {
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i].text.find('\0') != std::string::npos)
                throw Error(dbErrTypeMismatch, "A text value holds a NUL character, which the server cannot keep.",
                            kPgSource);
            types[i] = p[i].type;
            values[i] = p[i].null ? nullptr : p[i].text.c_str();
            lengths[i] = static_cast<int>(p[i].text.size());
        }
    }
};

// A field's value of a result row (not Null). A value beyond its column's
// type (stored past a check) is an error that names the field, as on SQLite.
rt::Variant PgFieldValue(const PGresult* r, int row, int field, const ColumnInfo& c) {
    try {
        return PgTextVariant(PQgetvalue(r, row, field), PQgetlength(r, row, field), c.type, c.typed);
    } catch (const Error&) {
        throw;
    } catch (const rt::Error& e) {
        throw FieldReadError(e, c.name, c.type);
    }
}

class PgCursor : public Cursor {
public:
    PgCursor(PGresult* r, std::shared_ptr<const ColumnSet> columns, std::vector<int> fields, int rowIdField,
             std::string baseTable)
        : r_(r, PQclear),
          columns_(std::move(columns)),
          fields_(std::move(fields)),
          rowIdField_(rowIdField),
          baseTable_(std::move(baseTable)),
          rows_(PQntuples(r)) {}
    bool next() override { return ++row_ < rows_; }
    const ColumnSet& columns() const override { return *columns_; }
    rt::Variant value(int i) const override {
        int f = fields_[static_cast<size_t>(i)];
        if (PQgetisnull(r_.get(), row_, f)) return rt::Variant::Null();
        return PgFieldValue(r_.get(), row_, f, columns_->columns[static_cast<size_t>(i)]);
    }
    DataTypeEnum valueType(int i) const override {
        const ColumnInfo& c = columns_->columns[static_cast<size_t>(i)];
        if (c.typed) return c.type;
        rt::Variant v = value(i);
        switch (v.type()) {
        case rt::VarType::Double: return adDouble;
        case rt::VarType::Date: return adDate;
        case rt::VarType::String: return adVarWChar;
        default: return adInteger;
        }
    }
    long actualSize(int i) const override { return PQgetlength(r_.get(), row_, fields_[static_cast<size_t>(i)]); }
    bool hasRowId() const override { return rowIdField_ >= 0; }
    int64_t rowId() const override { return std::strtoll(PQgetvalue(r_.get(), row_, rowIdField_), nullptr, 10); }
    const std::string& baseTable() const override { return baseTable_; }

private:
    PgResultPtr r_;
    std::shared_ptr<const ColumnSet> columns_;
    std::vector<int> fields_;  // the result's field of each column (the hidden identity left out)
    int rowIdField_;
    std::string baseTable_;
    int rows_;
    int row_ = -1;
};

class PostgresProvider : public Provider {
public:
    // How long an open waits for the mends' lock: the connection's connect
    // timeout (0: none), counted from the connection's start.
    struct MendWait {
        int seconds;
        std::chrono::steady_clock::time_point until;
    };

    ~PostgresProvider() override { close(); }

    void open(const std::string& conninfo) override {
        close();
        mendWaiting_.reset();
        PGconn* c = connect(conninfo);
        // The mends wait for another till's no longer than a connection is given.
        const int seconds = ConnectTimeoutSeconds(c);
        const MendWait wait{seconds, std::chrono::steady_clock::now() + std::chrono::seconds(seconds)};
        // A database without the catalog holds none of the system's tables (a
        // new till's first start makes them); a failed look-up is no such sign.
        const std::string probe =
            std::string("SELECT to_regclass('jet_columns') IS NOT NULL, ") + kPgMoneyFunctionsMade;
        PgResultPtr r = askOrFinish(c, probe);
        if (*PQgetvalue(r.get(), 0, 0) != 't') {
            finish(c);
            throw Error(dbErrUnrecognizedDatabase,
                        "Unrecognized database format: the database holds no tables of this system.", kPgSource);
        }
        // A database made before some money function existed gets them now.
        std::vector<std::string> waiting;  // the mends this user may not make
        if (*PQgetvalue(r.get(), 0, 1) != 't' && !mendOrWait(c, kPgMoneyFunctionsMade, kPgMoneyFunctionsSql, wait))
            waiting.push_back("the money functions");
        // One made before the counters' numbering followed the numbers given
        // to rows has its counters made to follow them now.
        const std::string followed = std::string(kPgCounterFunctionMade) + " AND " + kPgCountersFollow;
        if (*PQgetvalue(askOrFinish(c, "SELECT " + followed).get(), 0, 0) != 't' &&
            !mendOrWait(c, followed, std::string(kPgCounterFunctionSql) + kPgCountersUpgradeSql, wait))
            waiting.push_back("the counters' triggers (numbering past a number given to a row) and unique keys");
        if (!waiting.empty()) {
            std::string what;
            for (const std::string& w : waiting) what += (what.empty() ? "" : "; ") + w;
            mendWaiting_->Description =
                "A mend of the database's schema waits for a user who may alter the tables "
                "(the database's owner, at that user's next start of a till): " +
                what + ". (" + mendWaiting_->Description + ")";
        }
        conn_ = c;
        conninfo_ = conninfo;
        statementTimeoutSent_ = commandTimeout_;
        loadCatalog();
    }

    // The database must exist (made by the server's administrator) and be empty.
    void create(const std::string& conninfo) override {
        PGconn* c = connect(conninfo);
        PgResultPtr r(send(c,
                           "SELECT EXISTS (SELECT 1 FROM pg_class WHERE relname = 'jet_columns' AND "
                           "relnamespace = current_schema()::regnamespace)"),
                      PQclear);
        if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && *PQgetvalue(r.get(), 0, 0) == 't') {
            finish(c);
            throw Error(dbErrFail, "Database already exists.", kPgSource);
        }
        const std::string probe = std::string("SELECT to_regprocedure('jet_even(numeric,integer)') IS NOT NULL, ") +
                                  kPgMoneyFunctionsMade + ", " + kPgCounterFunctionMade;
        PgResultPtr made(send(c, probe.c_str()), PQclear);
        const bool madeOk = PQresultStatus(made.get()) == PGRES_TUPLES_OK;
        const bool functions = madeOk && *PQgetvalue(made.get(), 0, 0) == 't';
        const bool money = madeOk && *PQgetvalue(made.get(), 0, 1) == 't';
        const bool counter = madeOk && *PQgetvalue(made.get(), 0, 2) == 't';
        runOrFinish(c, std::string("BEGIN;\n") + kPgCatalogSql + (functions ? "" : kPgFunctionsSql) +
                           (money ? "" : kPgMoneyFunctionsSql) + (counter ? "" : kPgCounterFunctionSql) + "\nCOMMIT;");
        finish(c);
    }

    // The one row of a look-up on a connection not yet the provider's own; a
    // failure closes the connection and is raised.
    PgResultPtr askOrFinish(PGconn* c, const std::string& sql) {
        PgResultPtr r(send(c, sql.c_str()), PQclear);
        if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1) return r;
        Error e = errorOf(r.get(), c);
        finish(c);
        throw e;
    }

    // Runs a mend of the schema in a transaction of its own on a connection
    // not yet the provider's own: true when made, or found made. Tills
    // opening the database at once take turns: each mend is made under one
    // lock of the database's, held from before its look (`made`, an SQL
    // condition) until after its commit, so the till after finds it made
    // and makes nothing (the look runs in a transaction begun once the lock
    // is held, which sees the catalog as the other till committed it). A
    // user who may not make it (the server refused it for want of the right)
    // leaves it undone for one who may, the first refusal kept (mendWaiting);
    // the connection goes on. Any other failure closes the connection, and
    // with it the lock, and is raised.
    bool mendOrWait(PGconn* c, const std::string& made, const std::string& mend, const MendWait& wait) {
        takeMendLock(c, wait);
        bool done = *PQgetvalue(askOrFinish(c, "SELECT " + made).get(), 0, 0) == 't';
        if (!done) {
            PgResultPtr r(send(c, ("BEGIN;\n" + mend + "\nCOMMIT;").c_str()), PQclear);
            done = PQresultStatus(r.get()) == PGRES_COMMAND_OK;
            if (!done) {
                Error e = errorOf(r.get(), c);
                if (!Unwritable(e)) {
                    finish(c);
                    throw e;
                }
                runOrFinish(c, "ROLLBACK");
                if (!mendWaiting_) mendWaiting_ = e;
            }
        }
        askOrFinish(c, std::string("SELECT pg_advisory_unlock(") + kMendLock + ")");
        return done;
    }
    // The key of the database's lock that the mends at open take turns on.
    static constexpr const char* kMendLock = "hashtext('jet_schema_mend')";

    // Takes the mends' lock, waiting for it within the open's time
    // (lock_timeout, set for this one statement). Another till that holds
    // it longer (its mend under way, or the till stopped while it held it)
    // is told as such (Busy: the open, run again a moment later, may
    // succeed): the connection is closed, and the server's words kept.
    void takeMendLock(PGconn* c, const MendWait& wait) {
        long long ms = 0;
        if (wait.seconds > 0)
            ms = std::max<long long>(
                1, std::chrono::duration_cast<std::chrono::milliseconds>(wait.until - std::chrono::steady_clock::now())
                       .count());
        const std::string take = "SET lock_timeout = " + std::to_string(ms) + "; SELECT pg_advisory_lock(" + kMendLock +
                                 "); RESET lock_timeout";
        PgResultPtr r(send(c, take.c_str()), PQclear);
        if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) return;
        Error e = errorOf(r.get(), c);
        finish(c);
        if (e.SQLState == "55P03") {
            e.Description =
                "Till lain sedang menyiapkan database ini (memperbaiki susunan tabelnya) dan belum selesai "
                "dalam " +
                std::to_string(wait.seconds) + " detik, batas waktu sambungan. (" + e.Description + ")";
            e.Kind = ErrorKind::Busy;
        }
        throw e;
    }

    std::optional<Error> mendWaiting() const override { return mendWaiting_; }

    // Runs a script on a connection not yet the provider's own; a failure
    // closes the connection and is raised.
    void runOrFinish(PGconn* c, const std::string& script) {
        PgResultPtr done(send(c, script.c_str()), PQclear);
        if (PQresultStatus(done.get()) == PGRES_COMMAND_OK) return;
        Error e = errorOf(done.get(), c);
        finish(c);
        throw e;
    }

    void close() override {
        deferred_.clear();
        if (!conn_) return;
        finish(conn_);
        conn_ = nullptr;
        cache_.clear([](PgPlan&) {});
        server_.clear();  // they went with the session
        staleNames_.clear();
        savedLoaded_ = false;
        saved_.clear();
        level_ = 0;
        pending_.clear();
        refusedLevel_ = 0;
        txid_.clear();
        doubt_.clear();
    }

    bool isOpen() const override { return conn_ != nullptr; }
    bool live() const override { return conn_ && !lost() && doubt_.empty(); }

    // The longest a statement runs on the server (statement_timeout), and
    // with kAnswerMarginSeconds more the longest the till waits for a word
    // from it (nextResult); 0: no end.
    void setCommandTimeout(long seconds) override { commandTimeout_ = std::max<long>(seconds, 0); }

    std::unique_ptr<Cursor> run(const Command& c, long* affected) override {
        requireLive();
        ++counts_.statements;
        const PlannedStatement<PgPlan> planned = planFor(c);  // held: a definition drops the cache
        const LexedStatement& lx = *planned.lexed;
        const Translation& tr = planned.plan->tr;
        if (tr.kind == StatementKind::SelectInto) {
            selectInto(tr, lx, c, affected);
            return nullptr;
        }
        if (tr.kind == StatementKind::Definition) {
            define(tr);
            if (affected) *affected = 0;
            return nullptr;
        }
        PGresult* r = nullptr;
        try {
            r = executeCached(tr.statements[0], parameters(tr, lx, c));
        } catch (const Error& e) {
            throw namedOverflow(e, tr);
        }
        if (PQresultStatus(r) == PGRES_TUPLES_OK) return cursor(r, *planned.plan);
        if (affected) *affected = std::atol(PQcmdTuples(r));
        PQclear(r);
        return nullptr;
    }

    std::vector<std::unique_ptr<Cursor>> runAll(const std::vector<Command>& commands) override {
        requireLive();
        std::vector<PlannedStatement<PgPlan>> planned;
        planned.reserve(commands.size());
        for (const Command& c : commands) {
            planned.push_back(planFor(c));
            const Translation& tr = planned.back().plan->tr;
            const bool query = tr.kind == StatementKind::Query;
            // One exchange holds single queries, and actions inside a
            // transaction (outside one the server would make the exchange one
            // transaction, and a failure would undo the actions before it).
            if ((!query && (tr.kind != StatementKind::Action || level_ == 0)) || tr.statements.size() != 1)
                return Provider::runAll(commands);
        }
        Bound bound;
        Exchanged done = exchangeAll(bind(planned, commands, bound));
        if (done.failed || done.broken) throw failureOf(done, planned, bound);
        std::vector<std::unique_ptr<Cursor>> cursors;
        for (size_t i = 0; i < done.results.size(); ++i) {
            PGresult* r = done.results[i].release();
            if (PQresultStatus(r) == PGRES_TUPLES_OK) {
                cursors.push_back(cursor(r, *planned[i].plan));
            } else {
                PQclear(r);
                cursors.push_back(nullptr);
            }
        }
        return cursors;
    }

    // The statements of one exchange with their parameters bound, and the
    // server's statement of each; they live while the exchange runs.
    struct Bound {
        std::vector<std::vector<PgParameter>> parameterLists;
        std::vector<PgValues> values;
        std::vector<ServerStatement*> statements;
    };

    // Binds the planned commands' parameters (in bound) and gives the sends
    // that queue them, each counted as a statement run.
    std::vector<std::function<int()>> bind(const std::vector<PlannedStatement<PgPlan>>& planned,
                                           const std::vector<Command>& commands, Bound& bound) {
        bound.parameterLists.reserve(commands.size());
        bound.values.reserve(commands.size());
        for (size_t i = 0; i < commands.size(); ++i) {
            const Translation& tr = planned[i].plan->tr;
            refuseNul(tr.statements[0]);
            bound.parameterLists.push_back(parameters(tr, *planned[i].lexed, commands[i]));
            bound.values.emplace_back(bound.parameterLists.back());
            bound.statements.push_back(
                &serverStatement(tr.statements[0], bound.parameterLists.back(), bound.values.back()));
        }
        std::vector<std::function<int()>> sends;
        for (size_t i = 0; i < commands.size(); ++i) {
            ++counts_.statements;
            sends.push_back([this, &planned, &bound, i] {
                return sendStatement(planned[i].plan->tr.statements[0], bound.parameterLists[i], bound.values[i],
                                     *bound.statements[i]);
            });
        }
        return sends;
    }

    // Inside a transaction the action waits, its parameters bound, and goes
    // to the server with the next statement or the commit, in the same
    // round trip (exchangeAll).
    void runLater(const Command& c) override {
        requireLive();
        if (level_ == 0) {
            run(c, nullptr);
            return;
        }
        const PlannedStatement<PgPlan> planned = planFor(c);
        const Translation& tr = planned.plan->tr;
        if (tr.kind != StatementKind::Action || tr.statements.size() != 1) {
            run(c, nullptr);
            return;
        }
        ++counts_.statements;
        defer(tr.statements[0], parameters(tr, *planned.lexed, c), planned.plan);
    }

    // Inside a transaction the query waits as runLater's action does, and
    // its result waits for take().
    std::unique_ptr<LaterRead> readLater(const Command& c) override {
        requireLive();
        if (level_ == 0) return Provider::readLater(c);
        const PlannedStatement<PgPlan> planned = planFor(c);
        const Translation& tr = planned.plan->tr;
        if (tr.kind != StatementKind::Query || tr.statements.size() != 1) return Provider::readLater(c);
        ++counts_.statements;
        auto read = std::make_shared<ReadAhead>();
        read->plan = planned.plan;
        defer(tr.statements[0], parameters(tr, *planned.lexed, c), planned.plan, read);
        return std::make_unique<PgLaterRead>(*this, c, std::move(read));
    }

    std::unique_ptr<PreparedStatement> prepare(const Command& c) override {
        requireLive();
        auto prepared = std::make_unique<Prepared>(*this, c);
        const Translation& tr = prepared->translation();
        const bool query = tr.kind == StatementKind::Query;
        if ((!query && tr.kind != StatementKind::Action) || tr.statements.size() != 1)
            throw Error(dbErrSyntax, kOnlyPrepared, kPgSource);
        // The server reads it now, so that a statement it cannot run fails here, as on SQLite.
        // A parameter whose type only its value tells ([pQty] IN ([Code], 3): a
        // number or a text) is no fault: each run gives the value's type.
        counts_.roundTrips += 2;
        PgResultPtr r(PQsendPrepare(conn_, "", tr.statements[0].c_str(), 0, nullptr) ? lastResult(conn_) : nullptr,
                      PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
            Error e = errorOf(r.get(), conn_);
            if (e.SQLState == "42P08" || e.SQLState == "42P18") return prepared;
            throw e;
        }
        PgResultPtr d(PQsendDescribePrepared(conn_, "") ? lastResult(conn_) : nullptr, PQclear);
        if (!query && PQresultStatus(d.get()) == PGRES_COMMAND_OK && PQnfields(d.get()) > 0)
            throw Error(dbErrSyntax, kOnlyPrepared, kPgSource);
        return prepared;
    }

    int64_t insertRow(const std::string& table, const std::vector<std::string>& columns,
                      const std::vector<rt::Variant>& values) override {
        requireLive();
        ++counts_.statements;
        PgResultPtr r(executeCached(rowInsert(table, columns), written(table, columns, values)), PQclear);
        return std::strtoll(PQgetvalue(r.get(), 0, 0), nullptr, 10);
    }

    // Inside a transaction the insert waits as runLater's action does; its
    // statement is insertRow's, so that both run one prepared statement.
    void insertRowLater(const std::string& table, const std::vector<std::string>& columns,
                        const std::vector<rt::Variant>& values) override {
        requireLive();
        if (level_ == 0) {
            insertRow(table, columns, values);
            return;
        }
        ++counts_.statements;
        auto plan = std::make_shared<PgPlan>();  // what a failure names: the table and its columns
        plan->tr.writeTable = table;
        plan->tr.writeColumns = columns;
        defer(rowInsert(table, columns), written(table, columns, values), std::move(plan));
    }

    std::unique_ptr<Cursor> insertRowReturning(const std::string& table, const std::vector<std::string>& columns,
                                               const std::vector<rt::Variant>& values,
                                               const std::vector<std::string>& returned) override {
        requireLive();
        ++counts_.statements;
        std::string sql = rowInsert(table, columns);
        for (const std::string& r : returned) sql += ", " + QuotePgName(r);
        PGresult* r = executeCached(sql, written(table, columns, values));
        // The returned columns keep their table's types and the spelling asked for.
        Translation tr;
        tr.withRowId = true;
        tr.baseTable = table;
        tr.aliases = returned;
        return cursor(r, tr);
    }

    std::vector<int64_t> insertRows(const std::string& table, const std::vector<std::string>& columns,
                                    const std::vector<std::vector<rt::Variant>>& rows,
                                    const std::string& counterColumn) override {
        requireLive();
        // The server takes at most 65,535 parameters in one statement.
        constexpr long kPgParameterLimit = 65535;
        const size_t perStatement = RowsPerInsert(kPgParameterLimit, columns.size());
        const std::vector<const PgColumnMeta*> targets = writtenColumns(table, columns);
        return InsertInParts(
            rows.size(), perStatement, [&](size_t first, size_t count, std::vector<int64_t>& counters) {
                ++counts_.statements;
                std::vector<PgParameter> p;
                p.reserve(count * columns.size());
                for (size_t r = 0; r < count; ++r) {
                    const std::vector<rt::Variant>& values = rows[first + r];
                    if (values.size() != columns.size())
                        throw Error(dbErrFail, "Every row of an insert must give a value for each column.", kPgSource);
                    written(targets, values, p);
                }
                PgResultPtr r(executeCached(RowInsertStatement(Dialect::Postgres, table, columns, count) +
                                                " RETURNING " + QuotePgName(counterColumn),
                                            p),
                              PQclear);
                for (int i = 0; i < PQntuples(r.get()); ++i)
                    counters.push_back(std::strtoll(PQgetvalue(r.get(), i, 0), nullptr, 10));
            });
    }

    void updateRow(const std::string& table, int64_t rowId, const std::vector<std::string>& columns,
                   const std::vector<rt::Variant>& values) override {
        if (columns.empty()) return;
        requireLive();
        ++counts_.statements;
        std::string sql = "UPDATE " + QuotePgName(table) + " SET ";
        for (size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", " : "") + QuotePgName(columns[i]) + "=$" + std::to_string(i + 1);
        sql += std::string(" WHERE ") + kPgRowIdColumn + "=$" + std::to_string(columns.size() + 1);
        std::vector<PgParameter> p = written(table, columns, values);
        p.push_back({kPgInt8, false, std::to_string(rowId)});
        PgResultPtr r(executeCached(sql, p), PQclear);
        if (std::atol(PQcmdTuples(r.get())) == 0)
            throw Error(dbErrRowNotFound,
                        "Row cannot be located for updating. Some values may have been changed since it was last read.",
                        kPgSource);
    }

    bool deleteRow(const std::string& table, int64_t rowId) override {
        requireLive();
        ++counts_.statements;
        PgResultPtr r(executeCached("DELETE FROM " + QuotePgName(table) + " WHERE " + kPgRowIdColumn + "=$1",
                                    {{kPgInt8, false, std::to_string(rowId)}}),
                      PQclear);
        return std::atol(PQcmdTuples(r.get())) > 0;
    }

    bool readRow(const std::string& table, int64_t rowId, const std::vector<const ColumnInfo*>& columns,
                 std::vector<rt::Variant>& values) override {
        requireLive();
        ++counts_.statements;
        std::string sql = "SELECT ";
        for (size_t i = 0; i < columns.size(); ++i) sql += (i ? "," : "") + QuotePgName(columns[i]->baseColumn);
        if (columns.empty()) sql += "1";
        sql += " FROM " + QuotePgName(table) + " WHERE " + kPgRowIdColumn + "=$1";
        PgResultPtr r(executeCached(sql, {{kPgInt8, false, std::to_string(rowId)}}), PQclear);
        if (PQntuples(r.get()) == 0) return false;
        values.clear();
        for (size_t i = 0; i < columns.size(); ++i) {
            int f = static_cast<int>(i);
            values.push_back(PQgetisnull(r.get(), 0, f) ? rt::Variant::Null()
                                                        : PgFieldValue(r.get(), 0, f, *columns[i]));
        }
        return true;
    }

    // READ COMMITTED: a till that draws a number locks its row first (the
    // UPDATE of the numbering row), so two tills never take the same one.
    // BEGIN, SAVEPOINT and RELEASE need no answer of their own: they wait
    // and go to the server with the next statement, in the same round trip.
    void beginTransaction(long level) override {
        requireLive();
        ++counts_.statements;
        flushDeferred();  // a savepoint comes after what waits
        if (level <= 1) {
            pending_.push_back("BEGIN ISOLATION LEVEL READ COMMITTED");
            pending_.push_back(kAskTransactionId);
            txid_.clear();
        } else {
            pending_.push_back("SAVEPOINT jet_level_" + std::to_string(level));
        }
        level_ = level;
    }
    void commitTransaction(long level) override {
        ++counts_.statements;
        if (level <= 1) {
            requireOpen();
            raiseFailure(commitExchange({}));
            return;
        } else {
            requireOpen();
            flushDeferred();  // the release comes after what waits
            pending_.push_back("RELEASE SAVEPOINT jet_level_" + std::to_string(level));
        }
        level_ = level - 1;
        if (level_ == 0) deallocateStale();
    }
    // The queries go in the commit's exchange, after the actions that wait:
    // each is answered whole before the commit runs.
    std::optional<std::vector<std::unique_ptr<Cursor>>> commitReading(const std::vector<Command>& queries) override {
        if (level_ != 1) return std::nullopt;
        requireOpen();
        std::vector<PlannedStatement<PgPlan>> planned;
        Bound bound;
        std::vector<std::function<int()>> sends;
        try {
            for (const Command& c : queries) {
                planned.push_back(planFor(c));
                const Translation& tr = planned.back().plan->tr;
                if (tr.kind != StatementKind::Query || tr.statements.size() != 1) return std::nullopt;
            }
            sends = bind(planned, queries, bound);
        } catch (const Error&) {
            // A query that cannot be sent (its text, a value of it) ends the
            // transaction as a failed commit does: nothing of it stands.
            rollbackTransaction(1);
            throw;
        }
        ++counts_.statements;
        Exchanged done = commitExchange(std::move(sends));
        if (done.failed || done.broken) throw failureOf(done, planned, bound);
        // A query whose answer went with a connection lost after the commit
        // is read again on the new one.
        std::vector<std::unique_ptr<Cursor>> cursors;
        for (size_t i = 0; i < queries.size(); ++i)
            cursors.push_back(i < done.results.size() ? cursor(done.results[i].release(), *planned[i].plan)
                                                      : run(queries[i], nullptr));
        return cursors;
    }

    // Asked by the command whose commit's answer was lost, by its
    // transaction's id: the server's word, after the connection is opened
    // again (a doubt still open is asked after first, as before any command).
    bool committed(const std::string& transaction) override {
        requireLive();
        const std::optional<bool> stood = transactionStood(transaction);
        if (!stood) throw inDoubt(Error(dbErrFail, "", kPgSource), transaction);
        return *stood;
    }

    // What waits to be sent is undone with the rest and goes no more (an
    // action waits only after the innermost savepoint: one is begun or
    // released after what waited went); a savepoint still waiting, or one
    // the server refused, leaves nothing to roll back to on the server.
    // A connection lost before or during the rollback took every level with
    // it: the level ends all the same, and once the outermost has, the next
    // command opens the connection again (requireLive).
    void rollbackTransaction(long level) override {
        ++counts_.statements;
        deferred_.clear();
        std::string sp = "jet_level_" + std::to_string(level);
        try {
            if (lost()) {
                // The server dropped the transaction with the connection: nothing is left to undo.
                pending_.clear();
                refusedLevel_ = 0;
            } else if (level <= 1) {
                pending_.clear();
                refusedLevel_ = 0;
                command("ROLLBACK");
            } else if (refusedLevel_ && level >= refusedLevel_) {
                pending_.clear();
                if (level == refusedLevel_) refusedLevel_ = 0;
            } else {
                auto waiting = std::find(pending_.begin(), pending_.end(), "SAVEPOINT " + sp);
                const bool sent = waiting == pending_.end();
                pending_.erase(waiting, pending_.end());
                if (sent) command("ROLLBACK TO SAVEPOINT " + sp + "; RELEASE SAVEPOINT " + sp);
            }
        } catch (const Error& e) {
            if (e.Kind != ErrorKind::ConnectionLost) throw;
            pending_.clear();
            refusedLevel_ = 0;
        }
        level_ = level - 1;
        if (level_ == 0) deallocateStale();
    }

    bool findSavedQuery(const std::string& name, SavedQuery& out) override {
        requireLive();
        if (!savedLoaded_) loadSavedQueries();
        auto it = saved_.find(rt::LCase(name));
        if (it == saved_.end()) return false;
        out = it->second;
        return true;
    }

    void saveQuery(const SavedQuery& query) override {
        requireLive();
        ++counts_.statements;
        SavedQuery q = query;
        StripQueryParameters(q);
        inScript([&] {
            command("DROP VIEW IF EXISTS " + QuotePgName(q.name));
            perform("DELETE FROM sys_saved_query WHERE name=$1", {{0, false, q.name}});
            perform("DELETE FROM jet_views WHERE name=$1", {{kPgText, false, rt::LCase(q.name)}});
            if (q.parameters.empty()) {
                createView(q.name, q.sql);
                perform("INSERT INTO jet_views (name, sql) VALUES ($1,$2)",
                        {{kPgText, false, rt::LCase(q.name)}, {kPgText, false, q.sql}});
            } else {
                std::string names;
                for (size_t i = 0; i < q.parameters.size(); ++i) names += (i ? "," : "") + q.parameters[i];
                perform("INSERT INTO sys_saved_query (name, sql, parameters) VALUES ($1,$2,$3)",
                        {{0, false, q.name}, {0, false, q.sql}, {0, false, names}});
            }
        });
        savedLoaded_ = false;
        refresh(q.name);
        forgetPlans();
    }

private:
    // A view of a saved query; its columns keep the Jet types of the columns they show.
    void createView(const std::string& name, const std::string& jetSql) {
        Translation tr = TranslateJet(LexJet(jetSql, false), options(false, {}));
        // A name the query gives twice (SELECT *, Invoice.* ...) is
        // numbered as SQLite does: "Invoice Number:1".
        PgResultPtr origin(execute("SELECT * FROM (" + tr.statements[0] + ") jet_q LIMIT 0", {}), PQclear);
        std::vector<std::string> names;
        std::unordered_map<std::string, int> seen;
        for (int i = 0; i < PQnfields(origin.get()); ++i) {
            std::string column = PQfname(origin.get(), i);
            if (const PgColumnMeta* m = metaOf(origin.get(), i))
                if (rt::EqualsNoCase(m->name, column)) column = m->name;
            int n = seen[rt::LCase(column)]++;
            names.push_back(n ? column + ":" + std::to_string(n) : column);
        }
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : ", ") + QuotePgName(n);
        command("CREATE VIEW " + QuotePgName(name) + " (" + list + ") AS " + tr.statements[0]);
        for (int i = 0; i < PQnfields(origin.get()); ++i)
            if (const PgColumnMeta* m = metaOf(origin.get(), i))
                declare(name, names[static_cast<size_t>(i)], m->jetType);
    }

    // The views a dropped table took with it, made again once the tables
    // they read are there (a table dropped and made anew keeps its views, as
    // on SQLite, where a view is only its text).
    void restoreViews() {
        PgResultPtr r(execute("SELECT name, sql FROM jet_views WHERE to_regclass(quote_ident(name)) IS NULL", {}),
                      PQclear);
        int missing = 0;
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            const std::string name = PQgetvalue(r.get(), i, 0);
            try {
                inScript([&] { createView(name, PQgetvalue(r.get(), i, 1)); });
                refresh(name);
            } catch (const Error&) {
                ++missing;  // a table it reads is not there yet
            }
        }
        viewsGone_ = missing > 0;
    }

    // A prepared statement: its text lexed once, its translation taken again
    // only when a definition or a reopening retired it; the server prepares
    // it from its second run on (executeCached).
    class Prepared : public PreparedStatement {
    public:
        Prepared(PostgresProvider& owner, const Command& c) : owner_(owner), kept_(c) {
            plan_ = owner_.planOf(*kept_.lexed, kept_.command);
        }
        const Translation& translation() const { return plan_->tr; }
        bool givesRows() const override { return plan_->tr.kind == StatementKind::Query; }

        long run(const std::vector<rt::Variant>& values) override {
            if (givesRows()) throw Error(dbErrSyntax, kQueryNotRun, kPgSource);
            PgResultPtr r(runWith(values), PQclear);
            return std::atol(PQcmdTuples(r.get()));
        }
        std::unique_ptr<Cursor> open(const std::vector<rt::Variant>& values) override {
            if (!givesRows()) throw Error(dbErrSyntax, kActionNotOpened, kPgSource);
            PGresult* r = runWith(values);
            return owner_.cursor(r, *plan_);
        }

    private:
        PGresult* runWith(const std::vector<rt::Variant>& values) {
            owner_.requireLive();
            ++owner_.counts_.statements;
            std::vector<PgParameter> p;
            {
                // A number compares otherwise than a text: the plan of these values' kinds.
                const KeptCommand::With with(kept_, values);
                plan_ = owner_.planOf(*kept_.lexed, kept_.command);
                p = owner_.parameters(plan_->tr, *kept_.lexed, kept_.command);
            }
            try {
                return owner_.executeCached(plan_->tr.statements[0], p);
            } catch (const Error& e) {
                throw owner_.namedOverflow(e, plan_->tr);
            }
        }

        PostgresProvider& owner_;
        KeptCommand kept_;
        std::shared_ptr<PgPlan> plan_;
    };

    // One statement text sent to the server as it stands: a round trip. On
    // the open connection the statements left pending go first, in the same
    // text; the server stops at the first that fails and answers with it.
    PGresult* send(PGconn* c, const char* sql) {
        if (c == conn_) flushDeferred();
        ++counts_.roundTrips;
        if (c != conn_ || pending_.empty()) return execText(c, sql);
        // The transaction's id is asked in an exchange that reads each answer
        // (exchangeAll): one text gives back its last answer only.
        std::string script;
        bool ask = false;
        for (const std::string& s : pending_) {
            if (s == kAskTransactionId)
                ask = true;
            else
                script += s + "; ";
        }
        pending_.clear();
        if (ask) pending_.push_back(kAskTransactionId);
        return execText(c, (script + sql).c_str());
    }

    // A savepoint the server refused: it and those after it do not exist there.
    void noteRefused(const std::string& statement) {
        const std::string savepoint = "SAVEPOINT jet_level_";
        if (statement.compare(0, savepoint.size(), savepoint) != 0) return;
        const long level = std::stol(statement.substr(savepoint.size()));
        if (!refusedLevel_ || level < refusedLevel_) refusedLevel_ = level;
    }

    // What one exchange with the server gave: each statement's result in
    // order when all ran, else the first failure (its result; null when the
    // connection broke or a statement could not be sent) and its statement,
    // with the results that came before it (of the statements sent now, in
    // order up to the first missing: a failure may come after the last).
    struct Exchanged {
        std::vector<PgResultPtr> results;
        PGresult* failed = nullptr;          // the caller's to clear
        size_t failedAt = 0;                 // the statement that failed (as many as were sent: a pending one)
        std::shared_ptr<PgPlan> failedPlan;  // the action that waited and failed, if it was one
        bool broken = false;
    };

    // The answer of a query sent ahead (readLater), kept for its take().
    struct ReadAhead {
        std::shared_ptr<PgPlan> plan;
        PgResultPtr result{nullptr, PQclear};
    };

    // An action of a transaction whose answer its caller does not wait for
    // (runLater), or a query read ahead: sent with the next exchange, after
    // the pending statements.
    struct Deferred {
        std::string sql;
        std::vector<PgParameter> parameters;
        std::shared_ptr<PgPlan> plan;     // for the name of a column a failure names
        std::string name;                 // the server's statement; "" to run it as it stands
        std::shared_ptr<ReadAhead> read;  // a query's: where its answer goes
    };

    class PgLaterRead : public LaterRead {
    public:
        PgLaterRead(PostgresProvider& provider, const Command& command, std::shared_ptr<ReadAhead> read)
            : provider_(provider), command_(command), read_(std::move(read)) {}
        std::unique_ptr<Cursor> take() override { return provider_.taken(command_, *read_); }

    private:
        PostgresProvider& provider_;
        Command command_;
        std::shared_ptr<ReadAhead> read_;
    };

    // The rows of a query read ahead: sent now when it still waits; run
    // again when its exchange failed or a rollback dropped it before it went.
    std::unique_ptr<Cursor> taken(const Command& c, ReadAhead& read) {
        const bool waiting =
            std::any_of(deferred_.begin(), deferred_.end(), [&](const Deferred& d) { return d.read.get() == &read; });
        if (waiting) flushDeferred();
        if (read.result) return cursor(read.result.release(), *read.plan);
        return run(c, nullptr);
    }

    // An action that waits (or a query read ahead, read), its parameters
    // bound: its statement is looked up (or counted a run) now, and a NUL
    // refused at the caller's statement.
    void defer(const std::string& sql, std::vector<PgParameter> parameters, std::shared_ptr<PgPlan> plan,
               std::shared_ptr<ReadAhead> read = nullptr) {
        refuseNul(sql);
        Deferred d;
        d.sql = sql;
        d.parameters = std::move(parameters);
        d.plan = std::move(plan);
        d.read = std::move(read);
        const PgValues v(d.parameters);
        d.name = serverStatement(d.sql, d.parameters, v).name;
        deferred_.push_back(std::move(d));
    }

    // A new row's statement: it gives back the row's identity.
    static std::string rowInsert(const std::string& table, const std::vector<std::string>& columns) {
        return RowInsertStatement(Dialect::Postgres, table, columns) + " RETURNING " + kPgRowIdColumn;
    }

    // Sends what waits now, in a round trip of its own (before a statement
    // that cannot go in a pipeline); a failure among it raises.
    void flushDeferred() {
        if (deferred_.empty()) return;
        raiseFailure(exchangeAll({}));
    }

    // The commit of the outermost transaction, after what waits and the
    // queries sends queues, in one round trip. The commit's own answer
    // decides: once it came, the transaction stands, whatever the
    // connection does after it (a session the server ended right after
    // committing: the next command opens the connection again). When a
    // statement before it fails the commit is not run: the transaction is
    // rolled back, and the failure is left in what is given back for the
    // caller to raise. When the connection broke before the commit's answer
    // came, the server is asked on a new connection whether the transaction
    // committed (settleLostCommit).
    Exchanged commitExchange(std::vector<std::function<int()>> sends) {
        // The commit is the end of the transaction: nothing in its exchange
        // runs under a savepoint of its own.
        refusedLevel_ = 0;
        level_ = 0;
        Exchanged asked = askTransactionIdFirst();
        if (asked.failed || asked.broken) {
            // The commit did not go: nothing of the transaction stands.
            pending_.clear();
            deferred_.clear();
            txid_.clear();
            if (lost())
                staleNames_.clear();  // they went with the session
            else
                PgResultPtr(execText(conn_, "ROLLBACK"), PQclear);
            deallocateStale();
            asked.failedAt = sends.size();
            return asked;
        }
        sends.push_back(sendCommit());
        const size_t commit = sends.size() - 1;
        Exchanged done = exchangeAll(sends);
        const std::string txid = std::move(txid_);
        txid_.clear();
        if (done.results.size() > commit) {
            PQclear(done.failed);
            done.failed = nullptr;
            done.broken = false;
            deallocateStale();
            raiseUncommitted(done.results[commit].get());
            return done;
        }
        if ((done.failed || done.broken) && lost()) {
            const Error cut = errorOf(done.failed, conn_);
            PQclear(done.failed);
            done.failed = nullptr;
            done.broken = false;
            staleNames_.clear();  // they went with the session
            settleLostCommit(txid, cut);
            return done;
        }
        // A failure before the commit left the transaction open (aborted): it is rolled back.
        if (done.failed || done.broken) PgResultPtr(execText(conn_, "ROLLBACK"), PQclear);
        deallocateStale();
        return done;
    }

    // The transaction's id is known before its commit can be lost: while its
    // question still waits (nothing of the transaction has been answered
    // yet), it goes to the server now, with BEGIN and the savepoints that
    // wait, in a round trip of its own; the actions that wait go with the
    // commit. A transaction that writes nothing leaves no outcome to ask
    // after: its question is dropped. What came back, a failure included.
    Exchanged askTransactionIdFirst() {
        const auto ask = std::find(pending_.begin(), pending_.end(), kAskTransactionId);
        if (ask == pending_.end()) return {};
        const bool begun = pending_.front().rfind("BEGIN", 0) != 0;  // BEGIN went with a statement text (send)
        const bool writes =
            begun || std::any_of(deferred_.begin(), deferred_.end(), [](const Deferred& d) { return !d.read; });
        if (!writes) {
            pending_.erase(ask);
            return {};
        }
        std::vector<Deferred> later;
        later.swap(deferred_);
        Exchanged done = exchangeAll({});
        deferred_.swap(later);
        return done;
    }

    // The connection broke before the commit's answer came: the server may
    // have committed the transaction or not. A new connection asks it (the
    // transaction's id came back before the commit went): committed, the
    // commit returns as done; not, the cut is raised (nothing stands, the
    // command may be given again). When the server cannot be asked yet the
    // outcome is in doubt: that is raised, and the next command asks first
    // (requireLive), so that a command given again never does twice what
    // stood. A transaction without an id wrote nothing, or lost its
    // connection before its commit went: nothing of it stands.
    void settleLostCommit(const std::string& txid, const Error& cut) {
        pending_.clear();
        deferred_.clear();
        if (txid.empty()) throw cut;
        doubt_ = txid;
        std::optional<bool> stood;
        try {
            reopen(connect(conninfo_));
            stood = transactionStood(txid);
        } catch (const Error&) {
            // Not reachable yet: the next command asks.
        }
        if (!stood) throw inDoubt(cut, txid);
        doubt_.clear();
        if (!*stood) throw cut;
    }

    // Whether the transaction txid committed, as the server says. While it
    // is still going (its old session has not ended yet) the server is asked
    // again a moment later; a session still holding it after that (a client
    // the server has not yet missed) is ended, which settles it. None when
    // even that did not.
    std::optional<bool> transactionStood(const std::string& txid) {
        const std::vector<PgParameter> id{{kPgInt8, false, txid}};
        for (int look = 1;; ++look) {
            PgResultPtr r(execute("SELECT txid_status($1)", id), PQclear);
            const std::string status = PQgetisnull(r.get(), 0, 0) ? "" : PQgetvalue(r.get(), 0, 0);
            if (status == "committed") return true;
            if (status != "in progress") return false;  // aborted (or long forgotten: nothing of it stands)
            if (look == kDoubtLooks) {
                PgResultPtr(execute("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE backend_xid = "
                                    "($1 % 4294967296)::text::xid AND pid <> pg_backend_pid()",
                                    id),
                            PQclear);
            } else if (look > kDoubtLooks) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A lost commit whose outcome the server could not yet tell: the
    // transaction txid's.
    static Error inDoubt(const Error& cut, const std::string& txid) {
        const std::string& d = cut.Description;
        const size_t detail = d.rfind(" (");
        Error e(cut.Number,
                "Hubungan ke server database terputus saat perintah ini disimpan; belum diketahui apakah perintah "
                "ini tersimpan. Perintah berikutnya menyambung kembali dan memeriksanya lebih dulu." +
                    (detail == std::string::npos ? " (" + d + ")" : d.substr(detail)),
                kPgSource);
        e.SQLState = cut.SQLState;
        e.Kind = ErrorKind::CommitInDoubt;
        e.Transaction = txid;
        return e;
    }

    // Queues the commit in an exchange.
    std::function<int()> sendCommit() {
        return [this] { return PQsendQueryParams(conn_, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0); };
    }

    // Raises unless the commit's answer says the transaction was committed.
    void raiseUncommitted(PGresult* r) {
        const ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) throw errorOf(r, conn_);
        // The server ends a transaction it had aborted with a rollback and calls that done.
        if (std::strcmp(PQcmdStatus(r), "ROLLBACK") == 0)
            throw Error(dbErrFail,
                        "The transaction could not be committed: the server had cancelled it after a failed "
                        "statement, and nothing of it was kept.",
                        kPgSource);
    }

    // The error of a failed exchange of bound statements: a statement the
    // server no longer has is prepared again at its next run, and a number
    // past its column names the column.
    Error failureOf(Exchanged& done, const std::vector<PlannedStatement<PgPlan>>& planned, const Bound& bound) {
        Error e = errorOf(done.failed, conn_);
        PQclear(done.failed);
        done.failed = nullptr;
        if (done.failedAt < bound.statements.size()) forgetIfStale(e, *bound.statements[done.failedAt]);
        if (done.failedPlan) return waitedFailure(e, done.failedPlan->tr);
        if (planned.empty()) return e;
        return namedOverflow(e, planned[std::min(done.failedAt, planned.size() - 1)].plan->tr);
    }

    // The error of a failed exchange, raised (a failed action that waited
    // names its column as its own run would have).
    void raiseFailure(Exchanged&& done) {
        if (!done.failed && !done.broken) return;
        throw failureOf(done, {}, Bound{});
    }

    // The error of an action that waited and failed in a later statement's
    // exchange: it names the column as the action's own run would have, and
    // the table the action writes, so that the caller can tell it from a
    // failure of that statement.
    Error waitedFailure(const Error& e, const Translation& tr) const {
        Error out = namedOverflow(e, tr);
        out.WrittenLater = tr.kind == StatementKind::Query ? tr.baseTable : tr.writeTable;
        return out;
    }

    // One statement of the extended protocol (`sendIt` queues it): a round
    // trip. The answer is the first failure among the statements sent, else
    // the statement's result (exchangeAll); a failed action that waited is
    // raised, as its own.
    PGresult* exchange(const std::function<int()>& sendIt) {
        Exchanged done = exchangeAll({sendIt});
        if (done.failedPlan) raiseFailure(std::move(done));  // an action that waited failed: this did not run
        if (done.failed || done.broken) return done.failed;
        return done.results[0].release();
    }

    // Statements of the extended protocol (each `sends` queues one) in one
    // round trip. With statements pending, they go first, in the same
    // pipeline; the server stops at the first that fails and answers with
    // it. Inside a transaction each statement runs under a savepoint of its
    // own, sent in the same pipeline (SAVEPOINT before it, RELEASE after
    // it): a failure undoes only what that statement did and leaves the
    // caller's transaction going, as on SQLite, where the server would have
    // aborted it whole. The rollback to that savepoint goes with the next
    // statement.
    //
    // The answers are waited for asleep, in poll() on the connection's
    // socket until the server has answered (nextResult), so the till's
    // thread takes no processor while the server works. (Waiting awake,
    // polling the socket in a loop, saved only the wake-up, which is shorter
    // than a statement's work on the server, and on a machine that runs the
    // server too took the processor the server needed.)
    Exchanged exchangeAll(const std::vector<std::function<int()>>& sends) {
        ++counts_.roundTrips;
        Exchanged done;
        const bool guarded = level_ > 0;
        if (pending_.empty() && deferred_.empty() && !guarded && sends.size() == 1) {
            if (!sends[0]()) {
                done.broken = true;
                return done;
            }
            // Its answer, and a failure after it (the session ended once it
            // had answered), kept apart.
            PGresult* answer = nullptr;
            PGresult* last = nullptr;
            while (PGresult* r = nextResult(conn_)) {
                if (!answer) {
                    answer = r;
                    continue;
                }
                PQclear(last);
                last = r;
            }
            const ExecStatusType s = PQresultStatus(answer);
            if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) {
                done.results.emplace_back(answer, PQclear);
                if (last && PQresultStatus(last) == PGRES_FATAL_ERROR) {
                    done.failed = last;
                    last = nullptr;
                }
            } else {
                done.failed = answer;
                done.broken = !answer;
            }
            PQclear(last);
            return done;
        }
        std::vector<std::string> pending;
        pending.swap(pending_);
        std::vector<Deferred> later;
        later.swap(deferred_);
        if (!PQenterPipelineMode(conn_)) {
            done.broken = true;
            return done;
        }
        bool sent = true;
        auto simple = [&](const char* sql) {
            sent = sent && PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
        };
        for (const std::string& s : pending) {
            simple(s.c_str());
            // Its answer comes at once, ahead of the rest: the id is known
            // even when the connection breaks before the rest is answered.
            if (s == kAskTransactionId) sent = sent && PQsendFlushRequest(conn_);
        }
        // The result each statement gives is the how-manieth of the pipeline:
        // the actions that waited come first, then those sent now.
        std::vector<size_t> at;
        size_t next = pending.size();
        auto statement = [&](const std::function<int()>& sendIt) {
            if (guarded) {
                simple(kStatementSavepoint);
                ++next;
            }
            at.push_back(next++);
            sent = sent && sendIt();
            if (guarded) {
                simple(kStatementRelease);
                ++next;
            }
        };
        for (const Deferred& d : later)
            statement([&] {
                const PgValues v(d.parameters);
                const int n = static_cast<int>(d.parameters.size());
                if (d.name.empty())
                    return PQsendQueryParams(conn_, d.sql.c_str(), n, v.types.data(), v.values.data(), v.lengths.data(),
                                             nullptr, 0);
                return PQsendQueryPrepared(conn_, d.name.c_str(), n, v.values.data(), v.lengths.data(), nullptr, 0);
            });
        for (const std::function<int()>& sendIt : sends) statement(sendIt);
        const bool synced = PQpipelineSync(conn_);  // what went out is read back whole, even after a failed send
        std::vector<PGresult*> mine(at.size(), nullptr);
        size_t failedAt = 0;
        size_t answered = 0;  // results read, the pending statements' first
        // Each statement's result is followed by a null; the sync's result ends the pipeline.
        bool separator = false;
        while (synced) {
            PGresult* r = nextResult(conn_);
            if (!r) {
                if (separator || PQstatus(conn_) == CONNECTION_BAD) break;
                separator = true;
                continue;
            }
            separator = false;
            const ExecStatusType s = PQresultStatus(r);
            if (s == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            const size_t index = answered++;
            if (index < pending.size() && pending[index] == kAskTransactionId && s == PGRES_TUPLES_OK &&
                PQntuples(r) == 1)
                txid_ = PQgetvalue(r, 0, 0);
            if (!done.failed && s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_PIPELINE_ABORTED) {
                if (index < pending.size()) noteRefused(pending[index]);
                done.failed = r;
                failedAt = index;
                continue;
            }
            auto own = std::find(at.begin(), at.end(), index);
            if (own != at.end() && !mine[static_cast<size_t>(own - at.begin())])
                mine[static_cast<size_t>(own - at.begin())] = r;
            else
                PQclear(r);
        }
        PQexitPipelineMode(conn_);
        if (done.failed) {
            keepAnswered(mine, later.size(), done);
            done.failedAt = sends.size();
            const size_t around = guarded ? 1 : 0;  // its SAVEPOINT before it, its RELEASE after it
            for (size_t k = 0; k < at.size(); ++k) {
                if (failedAt + around < at[k] || failedAt > at[k] + around) continue;
                if (k < later.size())
                    done.failedPlan = later[k].plan;
                else
                    done.failedAt = k - later.size();
                // The statement (or its RELEASE) failed under its own savepoint: back to it.
                if (guarded && failedAt >= at[k]) {
                    pending_.push_back(std::string("ROLLBACK TO ") + kStatementSavepoint);
                    pending_.push_back(kStatementRelease);
                }
            }
            return done;
        }
        if (!sent || !synced || std::find(mine.begin(), mine.end(), nullptr) != mine.end()) {
            keepAnswered(mine, later.size(), done);
            done.broken = true;
            return done;
        }
        for (size_t k = 0; k < mine.size(); ++k) {
            if (k < later.size() && later[k].read)
                later[k].read->result.reset(mine[k]);  // a query read ahead: kept for its take()
            else if (k < later.size())
                PQclear(mine[k]);  // an action that waited: its answer is not wanted
            else
                done.results.emplace_back(mine[k], PQclear);
        }
        return done;
    }

    // The answers of the statements sent now (after the later ones'), in
    // order up to the first that did not come or did not run, kept in done
    // beside its failure; the rest cleared.
    static void keepAnswered(std::vector<PGresult*>& mine, size_t later, Exchanged& done) {
        bool gap = false;
        for (size_t k = 0; k < mine.size(); ++k) {
            const ExecStatusType s = PQresultStatus(mine[k]);
            gap = gap || (k >= later && s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK);  // none, or not run
            if (k >= later && !gap)
                done.results.emplace_back(mine[k], PQclear);
            else
                PQclear(mine[k]);
        }
    }

    // A new session: the socket's limits first, the connection string's own
    // settings over them; the server's limit on a statement is the
    // connection's CommandTimeout.
    PGconn* connect(const std::string& conninfo) {
        std::vector<const char*> keywords(std::begin(kSocketKeywords), std::end(kSocketKeywords));
        std::vector<const char*> values(std::begin(kSocketValues), std::end(kSocketValues));
        keywords.push_back("dbname");  // the whole connection string, read as one
        values.push_back(conninfo.c_str());
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        SessionStart started = ConnectSession(keywords.data(), values.data());
        if (!started.conn) {
            // libpq's message names each server tried and the reason, never the password.
            std::string msg = started.failure;
            while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
            // A server that refused the user name or password (or asked for a
            // password the till has none of) is no server out of reach:
            // trying again does not mend it, the settings do.
            const ConnectRefusal said = ConnectRefusalIn(msg);
            const bool refused = started.needsPassword || said.code.rfind("28", 0) == 0;
            Error e(refused ? dbErrAuthFailed : dbErrFail,
                    (refused ? "The database server refused the user name or password: "
                             : "Could not connect to the database server: ") +
                        msg,
                    kPgSource);
            e.SQLState = said.code;
            e.ServerWords = said.words;
            e.Kind = ErrorKind::ConnectionLost;
            throw e;
        }
        PGconn* c = started.conn;
        PQsetNoticeProcessor(
            c, [](void*, const char*) {}, nullptr);
        const std::string set =
            "SET datestyle = 'ISO, MDY'; SET client_min_messages = warning; "
            "SET default_transaction_isolation = 'read committed'; " +
            statementTimeout(commandTimeout_);
        PgResultPtr r(send(c, set.c_str()), PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
            Error e = errorOf(r.get(), c);
            finish(c);
            throw e;
        }
        return c;
    }

    static std::string statementTimeout(long seconds) {
        return "SET statement_timeout = " +
               std::to_string(std::min<long>(std::max<long>(seconds, 0), INT_MAX / 1000) * 1000);
    }

    // How long the till waits for a word from the server before it takes the
    // server for silent, in milliseconds (-1: as long as it takes, where
    // CommandTimeout is 0).
    int answerLimit() const {
        if (const long forTests = gSilenceLimitForTests.load()) return static_cast<int>(forTests);
        if (commandTimeout_ <= 0) return -1;
        return static_cast<int>(
            (std::min<long>(commandTimeout_, INT_MAX / 1000 - kAnswerMarginSeconds) + kAnswerMarginSeconds) * 1000);
    }

    // The next result of the connection (PQgetResult), its wait bounded: the
    // till sleeps in poll() until the server's answer is in. A server
    // silent past the limit is taken for gone: the connection's socket is
    // shut, libpq finds the connection broken, and the statement fails as on
    // a dropped connection (errorOf says that the server did not answer); the
    // next command opens the connection again.
    //
    // The program's end, come while the server works, cancels the statement
    // (the server then ends it with an error, and the transaction goes back)
    // and waits a moment for that answer; a server that gives none (stopped,
    // or the path to it gone) is given up on as a silent one.
    PGresult* nextResult(PGconn* c) {
        // A wait begun after the end came (the rollback of the command it
        // cut) is short, and cancels nothing.
        const bool begunCut = WaitsCut();
        int limit = begunCut ? endAnswerLimit() : answerLimit();
        int endFd = begunCut ? -1 : EndOfWaitFd();  // -1: no end to watch for
        std::shared_ptr<EndCancel> cancel;          // sent at the end
        while (PQisBusy(c)) {
            if (tlsHoldsInput(c)) {
                if (!PQconsumeInput(c)) break;
                continue;
            }
            pollfd p[2] = {{PQsocket(c), POLLIN, 0}, {endFd, POLLIN, 0}};
            if (p[0].fd < 0) break;
            const int n = ::poll(p, endFd >= 0 ? 2 : 1, limit);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) {
                ::shutdown(p[0].fd, SHUT_RDWR);
                silenced_ = c;
                cutAtEnd_ = cancel || begunCut;
                break;
            }
            if (endFd >= 0 && p[1].revents != 0) {
                cancel = CancelAtEnd(c);
                endFd = -1;
                limit = endAnswerLimit();
                if (p[0].revents == 0) continue;
            }
            if (!PQconsumeInput(c)) break;  // broken: PQgetResult says so
        }
        // The statement has its answer: the cancel meant for it is sent no
        // more, and one on its way has reached the server (which ignores it
        // while the session waits for its next statement), so that it never
        // cancels the statement after, the end's own save among them.
        if (cancel) {
            std::lock_guard sending(cancel->mutex);
            cancel->meant = false;
        }
        return PQgetResult(c);
    }

    // How long the answer to a statement cancelled at the program's end is waited for.
    static constexpr int kEndAnswerMs = 2000;
    static int endAnswerLimit() {
        const long forTests = gEndAnswerLimitForTests;
        return forTests > 0 ? static_cast<int>(forTests) : kEndAnswerMs;
    }

    // A cancel sent at the end, for one statement: sent only while that
    // statement has no answer yet; its sending holds the mutex.
    struct EndCancel {
        std::mutex mutex;
        bool meant = true;
    };

    // The statement going on, cancelled: libpq's cancel request goes to the
    // server on a connection of its own, which a server out of reach may
    // hold up; it is sent from a thread of its own, so the wait for the
    // answer stays bounded whatever it meets.
    static std::shared_ptr<EndCancel> CancelAtEnd(PGconn* c) {
        PGcancel* request = PQgetCancel(c);
        if (!request) return nullptr;
        auto cancel = std::make_shared<EndCancel>();
        std::thread([cancel, request] {
            std::function<void()> beforeForTests;
            {
                std::lock_guard lock(gBeforeEndCancelMutex);
                beforeForTests = gBeforeEndCancelForTests;
            }
            if (beforeForTests) beforeForTests();
            {
                std::lock_guard sending(cancel->mutex);
                char said[256];
                if (cancel->meant) PQcancel(request, said, sizeof said);
            }
            PQfreeCancel(request);
        }).detach();
        return cancel;
    }

    // Whether the connection's TLS layer holds bytes of the server's that
    // libpq has not taken yet (a record longer than libpq's read): the socket
    // has nothing more to show for them.
    static bool tlsHoldsInput(PGconn* c) {
        auto* tls = static_cast<SSL*>(PQsslStruct(c, "OpenSSL"));
        return tls && SSL_pending(tls) > 0;
    }

    // The last result of what was sent (the failure where one failed), as
    // PQexec gives it, each wait bounded as nextResult's.
    PGresult* lastResult(PGconn* c) {
        PGresult* last = nullptr;
        while (PGresult* r = nextResult(c)) {
            PQclear(last);
            last = r;
            if (PQstatus(c) == CONNECTION_BAD) break;
        }
        return last;
    }

    // A text of statements run as PQexec runs it, each wait bounded; null
    // when it could not be sent.
    PGresult* execText(PGconn* c, const char* sql) { return PQsendQuery(c, sql) ? lastResult(c) : nullptr; }

    // The error of a failed statement (pgError); on a connection the till
    // gave up waiting on, that the server did not answer.
    Error errorOf(const PGresult* r, PGconn* c) const {
        if (!c || c != silenced_ || PQstatus(c) != CONNECTION_BAD) return pgError(r, c);
        if (cutAtEnd_) {
            Error e(dbErrTimeout, "Program diakhiri saat menunggu server database; perintah ini tidak selesai.",
                    kPgSource);
            e.Kind = ErrorKind::ConnectionLost;
            return e;
        }
        const int limit = answerLimit();
        Error e(dbErrTimeout,
                "Server database tidak menjawab dalam " + std::to_string(limit < 0 ? 0 : (limit + 999) / 1000) +
                    " detik; perintah ini tidak selesai. Coba lagi: perintah berikutnya menyambung kembali.",
                kPgSource);
        e.Kind = ErrorKind::ConnectionLost;
        return e;
    }

    void finish(PGconn* c) {
        if (c == silenced_) {
            silenced_ = nullptr;
            cutAtEnd_ = false;
        }
        PQfinish(c);
    }

    void requireOpen() const {
        if (!conn_) throw Error(adErrObjectClosed, "Operation is not allowed when the object is closed.", "Connection");
    }

    // Whether the connection is known to be gone: libpq saw it break, or the
    // server closed it while the till was idle (a restart, a terminated
    // session: its socket has hung up). A look at the socket, no round trip.
    bool lost() const {
        if (!conn_ || PQstatus(conn_) == CONNECTION_BAD) return conn_ != nullptr;
        pollfd p{PQsocket(conn_), POLLIN | POLLRDHUP, 0};
        if (p.fd < 0) return true;
        return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    // At the start of an operation: a connection that was lost is opened
    // again when no transaction is going (inside one, the operation fails
    // and the caller's rollback ends the transaction; the next command opens
    // it). The statements the server had prepared went with the old session.
    // While the server cannot be reached the operation fails, and the next
    // one tries again.
    // A commit left in doubt is asked after before anything else runs. A
    // CommandTimeout changed since the session began goes to the server
    // then, outside a transaction.
    void requireLive() {
        requireOpen();
        if (level_ > 0 || !pending_.empty()) return;
        if (lost()) {
            PGconn* fresh = nullptr;
            try {
                fresh = connect(conninfo_);
            } catch (const Error& e) {
                if (e.Number == dbErrAuthFailed) throw;  // the server answered: it refused the login
                Error down(e.Number,
                           "Server database tidak dapat dihubungi. Periksa server dan jaringannya, lalu coba lagi. (" +
                               e.Description + ")",
                           kPgSource);
                down.Kind = ErrorKind::ConnectionLost;
                throw down;
            }
            reopen(fresh);
        } else if (statementTimeoutSent_ != commandTimeout_) {
            command(statementTimeout(commandTimeout_));
            statementTimeoutSent_ = commandTimeout_;
        }
        if (!doubt_.empty()) askAfterDoubt();
    }

    // A new connection in place of the lost one.
    void reopen(PGconn* fresh) {
        finish(conn_);
        conn_ = fresh;
        statementTimeoutSent_ = commandTimeout_;
        server_.clear();
        staleNames_.clear();
        refusedLevel_ = 0;
        savedLoaded_ = false;
        loadCatalog();
    }

    // The commit whose outcome was in doubt: one that did not stand is
    // forgotten, and the command goes on; one that stood after all stops
    // this command, which may be the same given again.
    void askAfterDoubt() {
        const std::optional<bool> stood = transactionStood(doubt_);
        if (!stood) throw inDoubt(Error(dbErrFail, "", kPgSource), doubt_);
        const std::string txid = std::exchange(doubt_, {});
        if (!*stood) return;
        Error e(dbErrFail,
                "Perintah sebelumnya, yang hasilnya belum diketahui, ternyata tersimpan di server; perintah ini "
                "tidak dijalankan. Periksa data yang tersimpan sebelum mengulanginya.",
                kPgSource);
        e.Kind = ErrorKind::EarlierStood;
        e.Transaction = txid;
        throw e;
    }

    static void refuseNul(const std::string& sql) {
        if (sql.find('\0') != std::string::npos)
            throw Error(dbErrSyntax, "Invalid character in statement: a NUL character in its text.", kPgSource);
    }

    // Runs a statement with its parameters; the result, or ado::Error.
    PGresult* execute(const std::string& sql, const std::vector<PgParameter>& p) {
        requireOpen();
        refuseNul(sql);
        PgValues v(p);
        PGresult* r = exchange([&] {
            return PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(p.size()), v.types.data(), v.values.data(),
                                     v.lengths.data(), nullptr, 0);
        });
        ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
            Error e = errorOf(r, conn_);
            PQclear(r);
            throw e;
        }
        return r;
    }

    // Runs a statement whose result is not read; raises ado::Error.
    void perform(const std::string& sql, const std::vector<PgParameter>& p) { PgResultPtr r(execute(sql, p), PQclear); }

    // Runs a statement of the program (a command, a prepared statement, a row
    // write): the first run of a text with its parameter types goes as it
    // stands; from the second on it is prepared on the server once (a name
    // of this connection) and run by name, so the server parses and plans it
    // no more. The types are part of the key, so a compare stays what the
    // unprepared run made of it (text beside citext stays case-blind).
    PGresult* executeCached(const std::string& sql, const std::vector<PgParameter>& p) {
        requireOpen();
        refuseNul(sql);
        PgValues v(p);
        ServerStatement& s = serverStatement(sql, p, v);
        Exchanged done = exchangeAll({[&] { return sendStatement(sql, p, v, s); }});
        if (!done.failed && !done.broken) return done.results[0].release();
        if (done.failedPlan) raiseFailure(std::move(done));  // an action that waited failed: this did not run
        Error e = errorOf(done.failed, conn_);
        PQclear(done.failed);
        // Outside a transaction the failed run changed nothing and runs
        // again as it stands; inside one the error goes to the caller, whose
        // command fails whole.
        if (forgetIfStale(e, s) && level_ == 0) return execute(sql, p);
        throw e;
    }

    // The server's statement of a text with these parameter types, counted
    // as run once more: prepared on the server (a round trip, once) from its
    // second run on; until then its name is empty and it runs as it stands.
    ServerStatement& serverStatement(const std::string& sql, const std::vector<PgParameter>& p, const PgValues& v) {
        std::string key = sql;
        for (const PgParameter& x : p) {
            key += '\x01';
            key += std::to_string(x.type);
        }
        ServerStatement* s = server_.find(key);
        if (!s) s = &server_.put(std::move(key), ServerStatement(), [this](ServerStatement& old) { forget(old); });
        if (s->name.empty() && ++s->runs >= 2) {
            const std::string name = "jet_s" + std::to_string(++nextName_);
            PgResultPtr made(exchange([&] {
                                 return PQsendPrepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(p.size()),
                                                      v.types.data());
                             }),
                             PQclear);
            if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) throw errorOf(made.get(), conn_);
            s->name = name;
        }
        return *s;
    }

    // Queues one run of a statement: by its name once prepared, else as it stands.
    int sendStatement(const std::string& sql, const std::vector<PgParameter>& p, const PgValues& v,
                      const ServerStatement& s) {
        if (s.name.empty())
            return PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(p.size()), v.types.data(), v.values.data(),
                                     v.lengths.data(), nullptr, 0);
        return PQsendQueryPrepared(conn_, s.name.c_str(), static_cast<int>(p.size()), v.values.data(), v.lengths.data(),
                                   nullptr, 0);
    }

    // Another connection changed a table the statement reads so that its
    // columns differ ("cached plan must not change result type"), or the
    // statement is gone: it is prepared again at its next run.
    bool forgetIfStale(const Error& e, ServerStatement& s) {
        if (!(e.SQLState == "0A000" && e.Description.find("cached plan") != std::string::npos) && e.SQLState != "26000")
            return false;
        forget(s);
        return true;
    }

    // A server statement the connection no longer uses: deallocated now
    // outside a transaction; inside one after it ends (a failing DEALLOCATE
    // would abort it).
    void forget(ServerStatement& s) {
        if (s.name.empty()) return;
        staleNames_.push_back(s.name);
        s.name.clear();
        s.runs = 0;
        if (level_ == 0) deallocateStale();
    }
    void deallocateStale() {
        if (staleNames_.empty() || !conn_) return;
        std::string sql;
        for (const std::string& n : staleNames_) sql += "DEALLOCATE " + n + "; ";
        staleNames_.clear();
        PgResultPtr r(send(conn_, sql.c_str()), PQclear);  // one already gone is no matter
    }

    // The schema changed: no translation is reused, no server statement either.
    void forgetPlans() {
        cache_.clear([](PgPlan&) {});
        bool any = false;
        server_.forEach([&](ServerStatement& s) { any = any || !s.name.empty(); });
        server_.clear();
        staleNames_.clear();
        if (any) {
            PgResultPtr r(send(conn_, "DEALLOCATE ALL"), PQclear);
        }
    }

    void command(const std::string& sql) {
        requireOpen();
        PgResultPtr r(send(conn_, sql.c_str()), PQclear);
        ExecStatusType s = PQresultStatus(r.get());
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) throw errorOf(r.get(), conn_);
    }

    // Several statements as one: all or nothing (a savepoint inside a transaction).
    template <class F>
    void inScript(F&& f) {
        command(level_ > 0 ? "SAVEPOINT jet_script" : "BEGIN");
        try {
            f();
            command(level_ > 0 ? "RELEASE SAVEPOINT jet_script" : "COMMIT");
        } catch (...) {
            PgResultPtr r(
                send(conn_, level_ > 0 ? "ROLLBACK TO SAVEPOINT jet_script; RELEASE SAVEPOINT jet_script" : "ROLLBACK"),
                PQclear);
            throw;
        }
    }

    TranslateOptions options(bool bind, const std::vector<std::string>& parameterNames) const {
        TranslateOptions opt;
        opt.bindLiterals = bind;
        opt.dialect = Dialect::Postgres;
        opt.yesNoColumns = &yesNo_;
        opt.tableColumns = [this](const std::string& table) {
            std::vector<std::string> names;
            auto it = columnsOf_.find(rt::LCase(table));
            if (it != columnsOf_.end())
                for (const PgColumnMeta& m : it->second) names.push_back(m.name);
            return names;
        };
        opt.columnKind = [this](const std::string& table, const std::string& column) {
            auto t = columnsOf_.find(rt::LCase(table));
            if (t == columnsOf_.end()) return ColumnKind::Absent;
            for (const PgColumnMeta& m : t->second) {
                if (!rt::EqualsNoCase(m.name, column)) continue;
                if (m.typed) return IsTextType(m.type) ? ColumnKind::Text : ColumnKind::Other;
                return rt::UCase(m.jetType) == "VARIANT" ? ColumnKind::Variant : ColumnKind::Other;
            }
            return ColumnKind::Absent;
        };
        opt.parameterNames = parameterNames;
        return opt;
    }

    // The translation of a command's statement, from the cache when it was run before.
    PlannedStatement<PgPlan> planFor(const Command& c) {
        return cache_.find(
            c, [this](const LexedStatement& lx, const Command& cmd) { return makePlan(lx, cmd); }, [](PgPlan&) {});
    }
    std::shared_ptr<PgPlan> planOf(const LexedStatement& lx, const Command& c) {
        return cache_.planOf(
            lx, c, [this](const LexedStatement& l, const Command& cmd) { return makePlan(l, cmd); }, [](PgPlan&) {});
    }

    std::shared_ptr<PgPlan> makePlan(const LexedStatement& lx, const Command& c) const {
        TranslateOptions opt = options(true, c.parameterNames ? *c.parameterNames : std::vector<std::string>());
        opt.withRowId = c.withRowId;
        if (c.parameters)
            for (const rt::Variant& v : *c.parameters) opt.numberParameters.push_back(IsNumberParameter(v));
        auto plan = std::make_shared<PgPlan>();
        plan->tr = TranslateJet(lx, opt);
        // A view has no row identity: its recordset stays read-only.
        if (plan->tr.withRowId && !isTable(plan->tr.baseTable)) {
            opt.withRowId = false;
            plan->tr = TranslateJet(lx, opt);
            plan->tr.baseTable.clear();
        }
        return plan;
    }

    bool isTable(const std::string& name) const { return tables_.count(rt::LCase(name)) > 0; }

    // The values of a statement's slots, each converted to the type of the
    // column it is written into, as Jet converts.
    std::vector<PgParameter> parameters(const Translation& tr, const LexedStatement& lx, const Command& c) const {
        std::vector<PgParameter> out;
        out.reserve(tr.slots.size());
        for (const Translation::Slot& s : tr.slots) {
            if (s.clock) {
                rt::DateTime now = s.clock == 1 ? rt::Now() : s.clock == 2 ? rt::Date() : rt::Time();
                out.push_back({kPgTimestamp, false, now.toIso()});
                continue;
            }
            const PgColumnMeta* target = s.written() ? writtenColumn(tr.writeTable, s) : nullptr;
            if (s.literal >= 0) {
                const SqlLiteral& lit = lx.literals[static_cast<size_t>(s.literal)];
                const bool number = lit.kind == SqlLiteral::Integer || lit.kind == SqlLiteral::Real;
                if (target)
                    out.push_back(columnValue(*target, LiteralVariant(lit, writeType(*target))));
                else if (number && s.written())
                    // A VARIANT column keeps a number written into it as its shortest text.
                    out.push_back(lit.kind == SqlLiteral::Real && s.against == Counterpart::Variant
                                      ? PgNumberAsText(lit)
                                      : PgLiteralParameter(lit, s.likePattern));
                else if (number)
                    out.push_back(PgComparedNumber(lit, s.against));
                else
                    out.push_back(PgLiteralParameter(lit, s.likePattern));
            } else {
                if (!c.parameters || static_cast<size_t>(s.parameter) >= c.parameters->size())
                    throw Error(dbErrNoValue, "No value given for one or more required parameters.", kPgSource);
                const rt::Variant& v = (*c.parameters)[static_cast<size_t>(s.parameter)];
                out.push_back(target                           ? columnValue(*target, v)
                              : s.against == Counterpart::Text ? PgVariantAsSqliteText(v)
                                                               : PgVariantParameter(v));
            }
        }
        return out;
    }

    // A number past its type inside an expression (SET [S]=[S]+1): the server
    // names no column, so the error names the one column of that type the
    // statement writes, as a failed CHECK does on SQLite.
    Error namedOverflow(const Error& e, const Translation& tr) const {
        if (e.SQLState != "22003") return e;
        const std::string& m = e.Description;
        const PgColumnMeta* named = nullptr;
        for (const std::string& column : tr.writeColumns) {
            Translation::Slot s;
            s.column = column;
            const PgColumnMeta* c = writtenColumn(tr.writeTable, s);
            if (!c) continue;
            const bool small = c->type == adUnsignedTinyInt || c->type == adSmallInt || c->type == adBoolean;
            const bool fits = (small && m.rfind("smallint", 0) == 0) ||
                              (c->type == adInteger && m.rfind("integer", 0) == 0) ||
                              (c->type == adCurrency && m.rfind("numeric", 0) == 0);
            if (!fits) continue;
            if (named && named != c) return e;  // two columns of the type: the server cannot say which
            named = c;
        }
        if (!named) return e;
        Error out = WriteOverflow(named->name, named->type);
        out.SQLState = e.SQLState;
        return out;
    }

    // A Single column keeps the number as written (a double, as on SQLite); it reads back as a Single.
    static DataTypeEnum writeType(const PgColumnMeta& m) { return m.type == adSingle ? adDouble : m.type; }

    const PgColumnMeta* writtenColumn(const std::string& table, const Translation::Slot& s) const {
        auto t = columnsOf_.find(rt::LCase(table));
        if (t == columnsOf_.end()) return nullptr;
        const PgColumnMeta* m = nullptr;
        if (s.position >= 0 && static_cast<size_t>(s.position) < t->second.size())
            m = &t->second[static_cast<size_t>(s.position)];
        for (size_t i = 0; s.position < 0 && i < t->second.size(); ++i)
            if (rt::EqualsNoCase(t->second[i].name, s.column)) m = &t->second[i];
        return m && m->typed ? m : nullptr;  // a VARIANT column takes a value as it is
    }

    // The type a value written into a column goes as when it has none (a
    // text, a null): the column's base type, so that the server converts it
    // to the column's domain in the statement's plan. A value of unknown type
    // it would read through the domain's input, setting the check up again
    // for every value of every row.
    static PgOid baseTypeOf(const PgColumnMeta& m) {
        if (IsTextType(m.type)) return kPgText;
        if (m.type == adUnsignedTinyInt) return kPgInt2;
        return 0;
    }

    // A value written into a column, converted to its type as Jet converts;
    // bytes into a binary column as bytes.
    static PgParameter columnValue(const PgColumnMeta& m, const rt::Variant& v) {
        const bool binary = m.type == adBinary || m.type == adVarBinary || m.type == adLongVarBinary;
        if (binary && v.isString()) return PgBytesParameter(v.asString());
        PgParameter p = PgVariantParameter(JetFieldValue(v, writeType(m), m.name));
        if (p.type == 0) p.type = baseTypeOf(m);
        return p;
    }

    // The typed columns a row write names, looked up once for all its rows
    // (null: a column not known, or a VARIANT column, takes a value as it is).
    std::vector<const PgColumnMeta*> writtenColumns(const std::string& table,
                                                    const std::vector<std::string>& columns) const {
        std::vector<const PgColumnMeta*> out;
        out.reserve(columns.size());
        Translation::Slot s;
        for (const std::string& column : columns) {
            s.column = column;
            out.push_back(writtenColumn(table, s));
        }
        return out;
    }

    // A row's values, each converted to the type of the column it is written into.
    static void written(const std::vector<const PgColumnMeta*>& targets, const std::vector<rt::Variant>& values,
                        std::vector<PgParameter>& p) {
        for (size_t i = 0; i < values.size(); ++i) {
            const PgColumnMeta* m = i < targets.size() ? targets[i] : nullptr;
            p.push_back(m ? columnValue(*m, values[i]) : PgVariantParameter(values[i]));
        }
    }
    std::vector<PgParameter> written(const std::string& table, const std::vector<std::string>& columns,
                                     const std::vector<rt::Variant>& values) const {
        std::vector<PgParameter> p;
        p.reserve(values.size() + 1);
        written(writtenColumns(table, columns), values, p);
        return p;
    }

    const PgColumnMeta* metaOf(const PGresult* r, int field) const {
        auto it = meta_.find({PQftable(r, field), PQftablecol(r, field)});
        return it == meta_.end() ? nullptr : &it->second;
    }

    // A result column's name as the statement spells it: the server folds
    // names to lower case, so the alias the select list gives it, else the
    // declared spelling of the table column it reads (unless renamed).
    static std::string spelling(const Translation& tr, const std::string& name, const PgColumnMeta* m) {
        for (const std::string& a : tr.aliases)
            if (rt::EqualsNoCase(a, name)) return a;
        return m && rt::EqualsNoCase(m->name, name) ? m->name : name;
    }

    // The rows of a statement's result; the plan, when there is one, keeps
    // the columns for its next result.
    std::unique_ptr<Cursor> cursor(PGresult* r, PgPlan& plan) {
        if (!plan.shape || !plan.shape->fits(r)) {
            auto shape = std::make_shared<PgResultShape>();
            for (int i = 0; i < PQnfields(r); ++i) shape->fields.push_back(PgResultShape::of(r, i));
            auto set = std::make_shared<ColumnSet>();
            shape->rowIdField = columnsOf(r, plan.tr, *set, shape->kept);
            shape->columns = std::move(set);
            plan.shape = std::move(shape);
        }
        const PgResultShape& s = *plan.shape;
        return std::make_unique<PgCursor>(r, s.columns, s.kept, s.rowIdField, plan.tr.baseTable);
    }
    std::unique_ptr<Cursor> cursor(PGresult* r, const Translation& tr) {
        auto set = std::make_shared<ColumnSet>();
        std::vector<int> fields;
        const int rowIdField = columnsOf(r, tr, *set, fields);
        return std::make_unique<PgCursor>(r, std::move(set), std::move(fields), rowIdField, tr.baseTable);
    }

    // The columns of a result as the statement names them (the hidden
    // identity left out), and the result's field of each; the identity's
    // field comes back (-1 when the rows carry none).
    int columnsOf(PGresult* r, const Translation& tr, ColumnSet& set, std::vector<int>& fields) const {
        const int rowIdField = tr.withRowId ? 0 : -1;
        const std::string base = rt::LCase(tr.baseTable);
        for (int i = tr.withRowId ? 1 : 0; i < PQnfields(r); ++i) {
            const char* name = PQfname(r, i);
            // SELECT * of a table or a view over tables: the hidden identity ("jet_rowid:1" a second one).
            if (std::strncmp(name, kPgRowIdColumn, std::strlen(kPgRowIdColumn)) == 0) continue;
            ColumnInfo c;
            const PgColumnMeta* m = metaOf(r, i);
            c.name = spelling(tr, name, m);
            if (m && !base.empty() && m->table == base) c.baseColumn = m->name;
            if (m && m->typed) {
                c.type = m->type;
                c.definedSize = m->size;
                c.typed = true;
            } else if (m) {
                c.type = adVariant;  // a VARIANT column: the value decides (PgTextVariant)
                c.typed = false;
            } else {
                c.type = PgFieldType(PQftype(r, i), PQfmod(r, i), c.typed);
                c.definedSize = JetDefinedSize(c.type);
            }
            set.columns.push_back(std::move(c));
            fields.push_back(i);
        }
        set.index();
        return rowIdField;
    }

    // CREATE / ALTER / DROP: run whole, and the catalog follows.
    void define(const Translation& tr) {
        inScript([&] {
            for (size_t k = 0; k < tr.statements.size(); ++k) {
                // Its views go with a table, and come back when it is made again.
                const std::string& s = tr.statements[k];
                performDefinition(tr, k, tr.droppedTable.empty() ? s : s + " CASCADE");
                viewsGone_ = viewsGone_ || !tr.droppedTable.empty();
            }
            declareAll(tr.declared);
            // A table or column dropped leaves the catalog too.
            if (!tr.droppedTable.empty())
                perform("DELETE FROM jet_columns WHERE table_name = $1",
                        {{kPgText, false, rt::LCase(tr.droppedTable)}});
            else if (rt::EqualsNoCase(tr.statements[0].substr(0, 5), "ALTER"))
                command(
                    "DELETE FROM jet_columns j WHERE NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE "
                    "a.attrelid = to_regclass(quote_ident(j.table_name)) AND a.attname = j.column_key AND NOT "
                    "a.attisdropped)");
        });
        savedLoaded_ = false;
        // Only the tables the definition named are read again (a new table, a
        // dropped one); another definition (an index, a view) reads them all.
        const std::string head = rt::UCase(tr.statements[0].substr(0, 20));
        const bool index = head.rfind("CREATE INDEX", 0) == 0 || head.rfind("CREATE UNIQUE INDEX", 0) == 0 ||
                           head.rfind("DROP INDEX", 0) == 0;
        if (!tr.droppedTable.empty())
            forget(tr.droppedTable);
        else if (!tr.declared.empty())
            refresh(tr.declared.front().table);
        else if (!index)
            loadCatalog();  // an index changes no column
        forgetPlans();
        if (!tr.declared.empty() && viewsGone_) restoreViews();
    }

    // A definition's statement k; the first carries the domains its columns
    // take, in the same round trip.
    void performDefinition(const Translation& tr, size_t k, const std::string& sql) {
        if (k == 0 && !tr.domains.empty())
            command(tr.domains + "; " + sql);
        else
            perform(sql, {});
    }

    // The catalog holds a table no more.
    void forget(const std::string& table) {
        const std::string key = rt::LCase(table);
        for (auto it = meta_.begin(); it != meta_.end();)
            it = it->second.table == key ? meta_.erase(it) : std::next(it);
        columnsOf_.erase(key);
        tables_.erase(key);
    }

    void refresh(const std::string& table) {
        forget(table);
        readCatalog("AND j.table_name = $1", {{kPgText, false, rt::LCase(table)}});
        rebuildYesNo();
    }

    void rebuildYesNo() {
        yesNo_.clear();
        for (const auto& [where, m] : meta_)
            if (m.typed && m.type == adBoolean) yesNo_.insert(rt::LCase(m.name));
    }

    // A table's columns in one statement (a round trip per column would cost more than the table).
    void declareAll(const std::vector<Translation::DeclaredColumn>& columns) {
        if (columns.empty()) return;
        std::string tables = "{", keys = "{", names = "{", types = "{";
        auto item = [](std::string& list, const std::string& v) {
            if (list.size() > 1) list += ',';
            list += '"';
            for (char c : v) {
                if (c == '"' || c == '\\') list += '\\';
                list += c;
            }
            list += '"';
        };
        for (const Translation::DeclaredColumn& d : columns) {
            item(tables, rt::LCase(d.table));
            item(keys, rt::LCase(d.column));
            item(names, d.column);
            item(types, d.jetType);
        }
        perform(
            "INSERT INTO jet_columns (table_name, column_key, column_name, jet_type) "
            "SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::text[]) "
            "ON CONFLICT (table_name, column_key) DO UPDATE SET column_name = EXCLUDED.column_name, "
            "jet_type = EXCLUDED.jet_type",
            {{kPgText, false, tables + "}"},
             {kPgText, false, keys + "}"},
             {kPgText, false, names + "}"},
             {kPgText, false, types + "}"}});
    }

    void declare(const std::string& table, const std::string& column, const std::string& jetType) {
        declareAll({{table, column, jetType}});
    }

    // SELECT ... INTO t: a new table with the Jet types of the selected
    // columns, filled by the query.
    void selectInto(const Translation& tr, const LexedStatement& lx, const Command& c, long* affected) {
        std::vector<PgParameter> p = parameters(tr, lx, c);
        inScript([&] {
            PgResultPtr shape(execute("SELECT * FROM (" + tr.statements[0] + ") jet_q LIMIT 0", p), PQclear);
            std::string create = "CREATE TABLE [" + tr.intoTable + "] (";
            std::string names, picked, aliases;
            std::vector<std::pair<std::string, std::string>> declared;
            for (int i = 0; i < PQnfields(shape.get()); ++i) {
                std::string name = PQfname(shape.get(), i);
                // The query's columns by place: a name may stand twice, the hidden identity is left out.
                aliases += (i ? ", c" : "c") + std::to_string(i);
                if (name.rfind(kPgRowIdColumn, 0) == 0) continue;
                picked += (declared.empty() ? "c" : ", c") + std::to_string(i);
                std::string jet;
                const PgColumnMeta* m = metaOf(shape.get(), i);
                name = spelling(tr, name, m);
                if (m) {
                    jet = m->jetType;
                } else {
                    bool typed;
                    DataTypeEnum t = PgFieldType(PQftype(shape.get(), i), PQfmod(shape.get(), i), typed);
                    jet = t == adBoolean         ? "YESNO"
                          : t == adSmallInt      ? "SHORT"
                          : t == adInteger       ? "LONG"
                          : t == adSingle        ? "SINGLE"
                          : t == adDouble        ? "DOUBLE"
                          : t == adCurrency      ? "CURRENCY"
                          : t == adDate          ? "DATETIME"
                          : t == adLongVarBinary ? "LONGBINARY"
                                                 : "MEMO";
                }
                if (rt::UCase(jet) == "COUNTER" || rt::UCase(jet) == "AUTOINCREMENT") jet = "LONG";
                std::string def = "[" + name + "] " + jet;
                create += (declared.empty() ? "" : ", ") + def;
                names += (declared.empty() ? "" : ", ") + QuotePgName(name);
                declared.push_back({name, jet});
            }
            create += ")";
            Translation made = TranslateJet(LexJet(create, false), options(false, {}));
            for (size_t k = 0; k < made.statements.size(); ++k) performDefinition(made, k, made.statements[k]);
            for (const auto& [name, jet] : declared) declare(tr.intoTable, name, jet);
            PgResultPtr r(execute("INSERT INTO " + QuotePgName(tr.intoTable) + " (" + names + ") SELECT " + picked +
                                      " FROM (" + tr.statements[0] + ") AS jet_q (" + aliases + ")",
                                  p),
                          PQclear);
            if (affected) *affected = std::atol(PQcmdTuples(r.get()));
        });
        refresh(tr.intoTable);
        forgetPlans();
    }

    // The catalog's columns with the relation and place PostgreSQL gives them.
    void loadCatalog() {
        meta_.clear();
        columnsOf_.clear();
        tables_.clear();
        readCatalog("", {});
        rebuildYesNo();
        // A table made outside the catalog (none of this system's) is still a table.
        PgResultPtr t(execute("SELECT relname FROM pg_class WHERE relkind = 'r' AND relnamespace = "
                              "current_schema()::regnamespace",
                              {}),
                      PQclear);
        for (int i = 0; i < PQntuples(t.get()); ++i) tables_.insert(PQgetvalue(t.get(), i, 0));
    }

    void readCatalog(const std::string& where, const std::vector<PgParameter>& p) {
        PgResultPtr r(execute("SELECT c.oid, a.attnum, j.table_name, j.column_name, j.jet_type, c.relkind "
                              "FROM jet_columns j JOIN pg_class c ON c.oid = to_regclass(quote_ident(j.table_name)) "
                              "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = j.column_key "
                              "WHERE true " +
                                  where + " ORDER BY c.oid, a.attnum",
                              p),
                      PQclear);
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            PgColumnMeta m;
            m.table = PQgetvalue(r.get(), i, 2);
            m.name = PQgetvalue(r.get(), i, 3);
            m.jetType = PQgetvalue(r.get(), i, 4);
            m.typed = JetFieldType(m.jetType, m.type, m.size);
            if (*PQgetvalue(r.get(), i, 5) == 'r') {
                tables_.insert(m.table);
                columnsOf_[m.table].push_back(m);
            }
            meta_.emplace(std::make_pair(static_cast<Oid>(std::strtoul(PQgetvalue(r.get(), i, 0), nullptr, 10)),
                                         std::atoi(PQgetvalue(r.get(), i, 1))),
                          std::move(m));
        }
    }

    void loadSavedQueries() {
        saved_.clear();
        PgResultPtr r(execute("SELECT name, sql, parameters FROM sys_saved_query", {}), PQclear);
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            SavedQuery q;
            q.name = PQgetvalue(r.get(), i, 0);
            q.sql = PQgetvalue(r.get(), i, 1);
            ReadStoredParameters(q, PQgetvalue(r.get(), i, 2));
            saved_.emplace(rt::LCase(q.name), std::move(q));
        }
        PgResultPtr v(execute("SELECT viewname FROM pg_views WHERE schemaname = current_schema()", {}), PQclear);
        for (int i = 0; i < PQntuples(v.get()); ++i) {
            SavedQuery q;
            q.name = PQgetvalue(v.get(), i, 0);
            q.sql = "SELECT * FROM [" + q.name + "]";
            saved_.emplace(rt::LCase(q.name), std::move(q));
        }
        savedLoaded_ = true;
    }

    PGconn* conn_ = nullptr;
    std::string conninfo_;  // to open it again after the server dropped it
    long level_ = 0;
    std::string txid_;   // the open transaction's id, once the server gave it
    std::string doubt_;  // a transaction whose commit's outcome is not yet known
    StatementCache<PgPlan> cache_;
    LruMap<ServerStatement> server_{kServerStatements};  // by text and parameter types
    std::vector<std::string> pending_;                   // BEGIN, SAVEPOINT, RELEASE: sent with the next statement
    std::vector<Deferred> deferred_;                     // actions of the transaction sent after pending_ (runLater)
    long refusedLevel_ = 0;                              // the first level whose savepoint the server refused
    std::vector<std::string> staleNames_;                // evicted in a transaction: deallocated after it
    long long nextName_ = 0;
    std::map<std::pair<Oid, int>, PgColumnMeta> meta_;                      // (relation, column number) -> column
    std::unordered_map<std::string, std::vector<PgColumnMeta>> columnsOf_;  // table -> its columns in order
    std::unordered_set<std::string> tables_;
    std::unordered_set<std::string> yesNo_;
    std::unordered_map<std::string, SavedQuery> saved_;
    bool savedLoaded_ = false;
    bool viewsGone_ = false;            // a dropped table took views with it
    long commandTimeout_ = 30;          // seconds (setCommandTimeout)
    long statementTimeoutSent_ = 30;    // the server's statement_timeout of this session, in seconds
    const PGconn* silenced_ = nullptr;  // a connection given up on for the server's silence
    bool cutAtEnd_ = false;             // ... at the program's end, waiting for a cancelled statement
    std::optional<Error> mendWaiting_;  // a mend of the schema the last open left for a user who may make it
};

}  // namespace

std::unique_ptr<Provider> CreatePostgresProvider() { return std::make_unique<PostgresProvider>(); }

void LimitServerSilenceForTests(long milliseconds) {
    gSilenceLimitForTests = std::min<long>(std::max<long>(milliseconds, 0), INT_MAX);
}

void BeforeEndCancelForTests(std::function<void()> step) {
    std::lock_guard lock(gBeforeEndCancelMutex);
    gBeforeEndCancelForTests = std::move(step);
}

void LimitEndAnswerForTests(long milliseconds) {
    gEndAnswerLimitForTests = std::min<long>(std::max<long>(milliseconds, 0), INT_MAX);
}

}  // namespace ado
