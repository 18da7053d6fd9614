#pragma once
// Connection: one open database. The Jet connection string of the system
// ("Provider=Microsoft.Jet.OLEDB.4.0;...Data Source=<path>;...") opens the
// SQLite file at <path>; a missing file is an error as Jet's would be.
// "Provider=PostgreSQL;Host=...;Port=...;Database=...;User ID=...;Password File=..."
// opens a database on a PostgreSQL server (PostgresProvider.cpp).
// Every statement is Jet SQL and passes through the translator (Translator.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace ado {

class Recordset;
using RecordsetPtr = std::shared_ptr<Recordset>;
class Connection;
using ConnectionPtr = std::shared_ptr<Connection>;
class Provider;  // the engine behind the connection (sqlite, postgresql)
class Cursor;    // a statement's rows as the provider gives them

class Connection : public rt::Object {
public:
    static ConnectionPtr Create();
    // Makes a new, empty database file for a connection string (or a bare
    // path), as ADOX's Catalog.Create does; raises ado::Error when the file
    // exists already or cannot be made. An empty file there (a name reserved
    // for the new database) is taken: Open refuses one.
    static void CreateDatabaseFile(const std::string& connectionString);
    ~Connection() override;
    std::string TypeName() const override { return "Connection"; }

    // Raises ado::Error (also recorded in Errors()) on failure.
    void Open(const std::string& connectionString = "", const std::string& userID = "",
              const std::string& password = "", long options = -1);
    void Close();
    long State() const;  // adStateClosed / adStateOpen
    // A mend of the database's schema that Open left for a user who may make
    // it (Provider::mendWaiting): the server's refusal, naming what waits.
    // None when the open made every mend it needed, or the connection is closed.
    std::optional<Error> MendWaiting() const;

    // Runs a statement. A row-returning statement gives an open forward-only,
    // read-only recordset; anything else a closed one. Saved queries called
    // with arguments ("qry_x 'a', #1/2/2020#", "exec sp_y 1") run with the
    // arguments bound.
    RecordsetPtr Execute(const std::string& commandText, long* recordsAffected = nullptr,
                         long options = adCmdUnspecified);

    // Runs several statements as Execute runs each, one after the other, and
    // gives their recordsets in the same order; the server gets them in one
    // round trip. A failure raises: the statements after it did not run.
    std::vector<RecordsetPtr> ExecuteBatch(const std::vector<std::string>& commandTexts);

    // Runs an action whose answer the caller does not wait for (Provider::
    // runLater): inside a transaction on the server it goes with the next
    // statement or the commit, which raise its error when it fails. Saved
    // query calls run at once, as Execute runs them.
    void ExecuteLater(const std::string& commandText);

    // Nested levels are savepoints; returns the new level (1 for the outermost).
    long BeginTrans();
    // A commit of the outermost level that raises (refused, or lost with the
    // connection, its outcome then settled or in doubt) has ended the
    // transaction all the same: the level is 0 after it, as on the server,
    // and the one RollbackTrans a caller may give next has nothing to undo.
    void CommitTrans();
    // Runs the queries as ExecuteBatch does and commits as CommitTrans does;
    // their recordsets, in order, with the rows as the transaction left
    // them. The server gets the queries with the commit of the outermost
    // transaction, in one round trip. A failure raises before anything is
    // committed (on the server the transaction is then rolled back).
    std::vector<RecordsetPtr> CommitTransReading(const std::vector<std::string>& queries);
    void RollbackTrans();
    long TransactionLevel() const;
    // Whether the transaction of a commit whose answer was lost (the
    // Transaction of the CommitInDoubt error raised then) was committed, as
    // the server keeps it: what that command itself did, told apart from
    // anything another connection stored meanwhile. Raises as a statement
    // does (the connection opened again first), and CommitInDoubt again
    // while the server cannot tell yet.
    bool CommitStood(const std::string& transaction);

    CursorLocationEnum CursorLocation() const;
    void setCursorLocation(CursorLocationEnum v);
    std::string ConnectionString() const;
    // The database file the connection string names (slashes forward).
    std::string DataSource() const;
    void setConnectionString(const std::string& s);
    // Seconds a statement waits for a database another connection is
    // writing (SQLite) before it fails; 0 waits as long as it takes. 30 by default.
    long CommandTimeout() const;
    void setCommandTimeout(long seconds);
    Errors& GetErrors();

    // The engine behind the connection; for the recordset and the benchmarks.
    Provider& provider();

private:
    Connection();
    // Recordsets over the cursors the provider gave for those statements (a closed one for none).
    std::vector<RecordsetPtr> recordsets(const std::vector<std::string>& commandTexts,
                                         std::vector<std::unique_ptr<Cursor>>& cursors);
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class Recordset;
    friend class PreparedCommand;
};

// Every statement given to a connection's Execute is handed to the observer
// first, so that tests can count the statements a piece of the program runs.
// An empty observer: none.
void ObserveStatementsForTests(std::function<void(const std::string&)> observer);

}  // namespace ado
