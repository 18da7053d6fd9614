#pragma once
// The engine behind a Connection. The connection and the recordset speak only
// to this interface; SqliteProvider is the embedded default, PostgresProvider
// the server that tills on several machines share.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Export.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"

namespace ado {

// One column of a statement's result.
struct ColumnInfo {
    std::string name;
    DataTypeEnum type = adVarWChar;
    long definedSize = 0;
    bool typed = false;      // the declared Jet type is known (else the value's own storage decides)
    std::string baseColumn;  // the column of the base table it reads ("" for an expression)
};

// The columns of a result, shared by every run of the same statement.
struct ColumnSet {
    std::vector<ColumnInfo> columns;
    std::unordered_map<std::string, int, rt::NoCaseHash, rt::NoCaseEqual> byName;  // name -> first column with it
    int indexOf(const std::string& name) const;  // -1 when absent; without regard to case
    // The same, trying the column at hint first (a reader that knows the
    // order the columns usually come in saves the look-up).
    int indexOf(const std::string& name, int hint) const;
    void index();  // fills byName
};

// One run of a statement: its rows are read one at a time.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual bool next() = 0;  // reads the next row; false at the end
    virtual const ColumnSet& columns() const = 0;
    virtual rt::Variant value(int column) const = 0;  // of the row just read
    // The value of the row just read when it is a text that reads as stored
    // (a text column holding text): out points into the cursor, good until
    // the next row. False for any other value, which value() gives.
    virtual bool text(int /*column*/, std::string_view& /*out*/) const { return false; }
    virtual DataTypeEnum valueType(int column) const = 0;  // for an untyped column: of the row just read
    virtual long actualSize(int column) const = 0;
    virtual bool hasRowId() const = 0;  // rows carry their identity (updatable)
    virtual int64_t rowId() const = 0;
    virtual const std::string& baseTable() const = 0;  // "" unless the query reads one table
};

// A statement to run: Jet SQL, optionally with named parameters bound.
struct Command {
    std::string text;
    bool withRowId = false;                                    // an updatable recordset wants row identities
    const std::vector<std::string>* parameterNames = nullptr;  // a saved query's parameters ...
    const std::vector<rt::Variant>* parameters = nullptr;      // ... and their values
};

// A statement (INSERT, UPDATE, DELETE or SELECT) translated and compiled
// once and run again with new values of its named parameters: a run binds
// the values and steps the statement, nothing is parsed again.
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;
    virtual bool givesRows() const = 0;  // a SELECT
    // Runs an action with the values of the command's parameters, in the
    // order of its parameterNames; the number of rows it touched. Raises ado::Error.
    virtual long run(const std::vector<rt::Variant>& values) = 0;
    // Runs a SELECT the same way: a cursor before its first row. Several may
    // be open at once.
    virtual std::unique_ptr<Cursor> open(const std::vector<rt::Variant>& values) = 0;
};

// The rows of a query sent ahead of the statement after it (Provider::readLater).
class LaterRead {
public:
    virtual ~LaterRead() = default;
    // The query's cursor, before its first row; raises as running it would.
    virtual std::unique_ptr<Cursor> take() = 0;
};

// The refusals of a prepared statement, the same on every engine.
extern const char* const kOnlyPrepared;     // not a single INSERT, UPDATE, DELETE or SELECT
extern const char* const kQueryNotRun;      // a SELECT run as an action
extern const char* const kActionNotOpened;  // an action opened as a query

// What a provider has run since it was made: the statements it was given
// (a command, a prepared statement's run, a row write or read of an
// updatable recordset, a transaction's begin, commit or rollback, a query
// saved) and the round trips to the server they took, the provider's own
// reads of its catalog included (SQLite runs in the process: none). Tests
// and benchmarks read it through Connection::provider() and compare the
// figures before and after a piece of work.
struct StatementCounts {
    long long statements = 0;
    long long roundTrips = 0;
};
inline StatementCounts operator-(const StatementCounts& a, const StatementCounts& b) {
    return {a.statements - b.statements, a.roundTrips - b.roundTrips};
}

// A query saved in the database file. One without parameters is a view.
struct SavedQuery {
    std::string name;
    std::string sql;  // Jet SQL; parameters appear as names ([d1])
    std::vector<std::string> parameters;
};

class Provider {
public:
    virtual ~Provider() = default;

    virtual void open(const std::string& dataSource) = 0;    // raises ado::Error
    virtual void create(const std::string& dataSource) = 0;  // a new, empty database; raises ado::Error
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Whether a statement would run on the session as it stands: open, not
    // known to be lost, no commit in doubt to ask after first. A look, no
    // round trip. A read that may be left out (what the screen only shows)
    // runs only then: it never opens the connection again, nor learns a
    // doubtful commit's outcome in the place of the command that asks for it.
    virtual bool live() const { return isOpen(); }
    // A mend of the database's schema that the last open left undone because
    // its user may not make it (Unwritable: a server user without the right
    // to alter the tables): the refusal, its description naming what waits.
    // None when the open made every mend the database needed (SQLite's file
    // needs none). An open by a user who may make it makes it.
    virtual std::optional<Error> mendWaiting() const { return std::nullopt; }

    // Runs a statement. A row-returning statement gives a cursor before its
    // first row; any other gives null and the number of rows it touched.
    virtual std::unique_ptr<Cursor> run(const Command& command, long* recordsAffected) = 0;

    // Runs several commands one after the other, as run runs each, and gives
    // each one's cursor (null for an action) in their order; the server gets
    // them in one round trip. A failure raises its error: the commands
    // before it stand as run would have left them, those after it did not run.
    virtual std::vector<std::unique_ptr<Cursor>> runAll(const std::vector<Command>& commands);

    // Runs an action (INSERT, UPDATE, DELETE) whose answer the caller does
    // not wait for. Inside a transaction on the server it waits and goes with
    // the next statement or the commit, in the same round trip; when it
    // fails, that statement or commit raises its error (and did not run:
    // the caller's command fails, never the error lost). Elsewhere it runs
    // at once, as run does.
    virtual void runLater(const Command& command) { run(command, nullptr); }

    // A query (one SELECT) whose rows the caller takes only after its next
    // statement: inside a transaction on the server it waits as runLater's
    // action does and goes with that statement or the commit, in the same
    // round trip, ahead of it; take() then gives its rows without another.
    // A failure is raised by that statement (Error::WrittenLater naming the
    // table read). Elsewhere it runs when its rows are taken, so the caller
    // writes nothing in between that the query reads (and the parameter
    // values the command points to live until then).
    virtual std::unique_ptr<LaterRead> readLater(const Command& command);

    // Prepares a statement with named parameters (Command's parameterNames;
    // its parameters are not read). Raises ado::Error when the statement
    // cannot be prepared or is no single INSERT, UPDATE, DELETE or SELECT.
    virtual std::unique_ptr<PreparedStatement> prepare(const Command& command) = 0;

    // Row-identity writes of an updatable recordset over one table.
    virtual int64_t insertRow(const std::string& table, const std::vector<std::string>& columns,
                              const std::vector<rt::Variant>& values) = 0;
    // Several new rows of one table, all with the same columns, in one
    // statement (more only where the rows' values pass the engine's limit on
    // parameters). Gives each row's value of counterColumn, the table's
    // counter, in the order of the rows; the database gives it to every row
    // (it is not among columns). Raises ado::Error, after which the caller's
    // transaction is rolled back: a statement may have added some rows.
    // A new row as insertRow adds it, with the stored values of the columns
    // named in returned read back (autonumber, defaults, the engine's own
    // conversions): a cursor before that one row, which carries its identity
    // and those columns typed as the table declares them. The server does it
    // in one round trip (INSERT ... RETURNING).
    virtual std::unique_ptr<Cursor> insertRowReturning(const std::string& table,
                                                       const std::vector<std::string>& columns,
                                                       const std::vector<rt::Variant>& values,
                                                       const std::vector<std::string>& returned);
    // A new row as insertRow adds it, whose identity the caller does not
    // wait for: inside a transaction on the server it waits and goes with the
    // next statement or the commit, as runLater's action does (its failure is
    // raised there, Error::WrittenLater naming the table). Elsewhere it is
    // written at once.
    virtual void insertRowLater(const std::string& table, const std::vector<std::string>& columns,
                                const std::vector<rt::Variant>& values) {
        insertRow(table, columns, values);
    }
    virtual std::vector<int64_t> insertRows(const std::string& table, const std::vector<std::string>& columns,
                                            const std::vector<std::vector<rt::Variant>>& rows,
                                            const std::string& counterColumn) = 0;
    virtual void updateRow(const std::string& table, int64_t rowId, const std::vector<std::string>& columns,
                           const std::vector<rt::Variant>& values) = 0;
    virtual bool deleteRow(const std::string& table, int64_t rowId) = 0;  // false when the row is gone
    // The row's current values of the given columns, typed as given; false when the row is gone.
    virtual bool readRow(const std::string& table, int64_t rowId, const std::vector<const ColumnInfo*>& columns,
                         std::vector<rt::Variant>& values) = 0;

    // How long a statement waits for a lock another connection holds before
    // it fails (ErrorKind::Conflict); 0: as long as it takes. The server
    // waits for row locks itself (and ends a deadlock); there it is the
    // longest a statement runs, which the server ends with its own error,
    // and with a margin the longest the till waits for a word from the
    // server before it takes the connection for lost.
    virtual void setCommandTimeout(long /*seconds*/) {}

    // Transactions; level 1 is the outermost, deeper levels are savepoints.
    // A commit of level 1 that raises leaves no transaction open: the engine
    // ended it (committed or not), or the provider rolls back what is still
    // open, as commitReading does.
    virtual void beginTransaction(long level) = 0;
    virtual void commitTransaction(long level) = 0;
    virtual void rollbackTransaction(long level) = 0;
    // Runs the queries (SELECTs) and then commits the outermost transaction,
    // in one round trip to the server: each query's cursor, in order, its
    // rows read as the transaction left them. A failure raises; the
    // transaction is then rolled back. None (the default) when the engine
    // has no such exchange or a query is none it can send that way: nothing
    // has run, and the caller runs the queries and commits as usual.
    virtual std::optional<std::vector<std::unique_ptr<Cursor>>> commitReading(const std::vector<Command>& queries);
    // Whether the transaction of that id (Error::Transaction of a commit
    // whose answer was lost) was committed. An engine whose commit is never
    // in doubt gives no such id: the default raises.
    virtual bool committed(const std::string& transaction);

    // Saved queries kept in the database file.
    virtual bool findSavedQuery(const std::string& name, SavedQuery& out) = 0;
    virtual void saveQuery(const SavedQuery& query) = 0;

    const StatementCounts& counts() const { return counts_; }

protected:
    StatementCounts counts_;
};

std::unique_ptr<Provider> CreateSqliteProvider();
// The server provider; it opens and creates with a libpq connection string
// ("host=... dbname=... user=...").
std::unique_ptr<Provider> CreatePostgresProvider();

// For test programs only: databases opened from now on do not wait for each
// commit to reach the disk. A killed process still loses nothing (the system
// keeps what was written); only a power cut could, which a test's scratch
// database never has to outlive. The program never calls this.
TOL_API void SkipDiskFlushForTests(bool on = true);
// Whether databases opened now wait for their commits to reach the disk.
TOL_API bool CommitsReachTheDisk();
// For test programs only: from now on a server connection takes a server
// that stays silent this many milliseconds for gone (0: back to its own limit,
// the connection's CommandTimeout and a margin). The program never calls this.
TOL_API void LimitServerSilenceForTests(long milliseconds);
// For test programs only: a server statement cancelled at the program's end
// runs step in the cancel's own thread before the cancel is sent (empty:
// none). The program never calls this.
TOL_API void BeforeEndCancelForTests(std::function<void()> step);
// For test programs only: how many milliseconds the answer to a statement
// cancelled at the program's end is waited for (0: back to the program's
// own two seconds), so that a test whose other connection lets go of a lock
// on a loaded machine meets no limit the machine's speed decides. The
// program never calls this.
TOL_API void LimitEndAnswerForTests(long milliseconds);

}  // namespace ado
