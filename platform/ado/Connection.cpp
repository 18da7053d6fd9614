/*
 * Turns a connection string into an open SQLite or PostgreSQL provider and runs statements on it,
 * handing back recordsets. Open parses the string, picks the engine and resets the transaction
 * state; Execute passes the text through Impl::run, which resolves saved queries first, and
 * attaches the cursor it gets to a Recordset. The batch, deferred and commit-reading calls go to
 * the provider directly and fall back to Execute when a text is a saved query's call. The
 * transaction calls share the counter `level` and the flag `endedByCommit`, so a commit or
 * rollback needs an earlier BeginTrans.
 */
#include "platform/ado/Connection.h"

#include <algorithm>
#include <cctype>

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetImpl.h"
#include "platform/ado/SavedQuery.h"
#include "platform/runtime/Log.h"

namespace ado {

namespace {

// Cuts spaces and tabs only, at both ends; a text of nothing else gives "".
std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Compares without regard to case, byte by byte, so that "data source" and "Data Source" are the
// same key.
bool sameText(const std::string& a, const char* b) {
    std::string x = a;
    std::string y = b;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    return true;
}

struct ConnectionParts {
    std::string provider;
    std::string dataSource;
    // postgresConninfo reads its keys from here; the two fields above are kept apart because they
    // choose the engine and the file.
    std::vector<std::pair<std::string, std::string>> pairs;  // every key and value, as given
};

// "Provider=...;Data Source=<path>;Extended Properties="";..." (values may be quoted).
ConnectionParts parseConnectionString(const std::string& cs) {
    ConnectionParts parts;
    // A text without any '=' is taken whole as the path of a database file; its empty provider
    // then means SQLite.
    if (cs.find('=') == std::string::npos) {
        parts.dataSource = trimmed(cs);
        return parts;
    }
    size_t i = 0;
    while (i < cs.size()) {
        size_t eq = cs.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = trimmed(cs.substr(i, eq - i));
        size_t v = eq + 1;
        while (v < cs.size() && cs[v] == ' ') ++v;
        std::string value;
        // Quotes let a value hold a ';' or keep its outer spaces: for Data Source="a;b.db" the
        // path is a;b.db, where the unquoted form would end at a.
        if (v < cs.size() && (cs[v] == '"' || cs[v] == '\'')) {
            char q = cs[v++];
            while (v < cs.size()) {
                if (cs[v] == q) {
                    // A doubled quote stands for one: 'it''s' reads as it's. A single one ends the
                    // value.
                    if (v + 1 < cs.size() && cs[v + 1] == q) {
                        value += q;
                        v += 2;
                        continue;
                    }
                    ++v;
                    break;
                }
                value += cs[v++];
            }
            // Whatever stands between the closing quote and the next ';' is skipped. With no ';'
            // left, i goes to the end and the loop stops.
            size_t semi = cs.find(';', v);
            i = semi == std::string::npos ? cs.size() : semi + 1;
        } else {
            size_t semi = cs.find(';', v);
            value = trimmed(cs.substr(v, semi == std::string::npos ? std::string::npos : semi - v));
            i = semi == std::string::npos ? cs.size() : semi + 1;
        }
        parts.pairs.push_back({key, value});
        if (sameText(key, "Provider"))
            parts.provider = value;
        else if (sameText(key, "Data Source") || sameText(key, "DBQ"))
            parts.dataSource = value;
    }
    // Paths written the Windows way, data\shop.db, become data/shop.db, which both platforms can
    // open.
    for (char& c : parts.dataSource)
        if (c == '\\') c = '/';
    return parts;
}

bool isSqliteProvider(const std::string& p) {
    // A string that names no provider, a bare path included, means SQLite.
    if (p.empty()) return true;
    std::string u;
    for (char c : p) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The Jet and ACE names are matched by their start, so any version after them is accepted and
    // served by SQLite.
    return u.rfind("MICROSOFT.JET.OLEDB", 0) == 0 || u.rfind("MICROSOFT.ACE.OLEDB", 0) == 0 || u == "SQLITE";
}

bool isPostgresProvider(const std::string& p) {
    return sameText(p, "PostgreSQL") || sameText(p, "Postgres") || sameText(p, "PGSQL");
}

// A libpq value between single quotes, a quote or backslash inside escaped.
std::string conninfoValue(const std::string& v) {
    std::string r = "'";
    for (char c : v) {
        // Without the backslash a quote in the value would end it early and the rest would be read
        // as further settings: O'Neil becomes 'O\'Neil'.
        if (c == '\\' || c == '\'') r += '\\';
        r += c;
    }
    return r + "'";
}

// "Provider=PostgreSQL;Host=...;Port=...;Database=...;User ID=...;Password File=...[;Schema=...]"
// as libpq's connection string. A password is never taken from the
// connection string (it would stand in tolvane.ini in the clear): the server
// gets it from the password file named, or from PostgreSQL's own ~/.pgpass.
std::string postgresConninfo(const ConnectionParts& parts) {
    // Several ADO spellings lead to one libpq setting. A key found neither here nor in the checks
    // below, such as Provider, is left out without an error.
    static const std::pair<const char*, const char*> kKeys[] = {
        {"Host", "host"},
        {"Server", "host"},
        {"Port", "port"},
        {"Database", "dbname"},
        {"Initial Catalog", "dbname"},
        {"User ID", "user"},
        {"User", "user"},
        {"UID", "user"},
        {"Password File", "passfile"},
        {"SSL Mode", "sslmode"},
        {"Connect Timeout", "connect_timeout"},
    };
    std::string info;
    std::string schema;
    for (const auto& [key, value] : parts.pairs) {
        if (sameText(key, "Schema")) schema = value;  // the database's tables in a schema of their own
        // Only these whole names are refused; "Password File" is another key and passes through
        // the table.
        if (sameText(key, "Password") || sameText(key, "PWD"))
            throw Error(adErrProviderNotFound,
                        "A password in the connection string is not taken: put it in the password file named by "
                        "'Password File' (readable by its owner only) or in PostgreSQL's own password file.",
                        "Connection");
        for (const auto& [ours, theirs] : kKeys)
            if (sameText(key, ours) && !value.empty())
                info += std::string(info.empty() ? "" : " ") + theirs + "=" + conninfoValue(value);
    }
    // The schema has no libpq setting of its own, so it travels as a server option. With
    // Schema=toko, unqualified names are looked up in toko first and then in public.
    if (!schema.empty()) info += " options=" + conninfoValue("-c search_path=" + schema + ",public");
    // Example: Host=db1;User ID=kasir gives host='db1' user='kasir' application_name='tolbase'.
    return info + " application_name='tolbase'";
}

// Makes a new provider object at each call, not yet opened, and raises for a name that is neither
// engine's.
std::unique_ptr<Provider> providerFor(const ConnectionParts& parts) {
    if (isPostgresProvider(parts.provider)) return CreatePostgresProvider();
    if (!isSqliteProvider(parts.provider))
        throw Error(adErrProviderNotFound, "Provider cannot be found. It may not be properly installed.", "Connection");
    return CreateSqliteProvider();
}

// What the provider opens: the file, or the server's connection string.
std::string providerSource(const ConnectionParts& parts) {
    return isPostgresProvider(parts.provider) ? postgresConninfo(parts) : parts.dataSource;
}

}  // namespace

void Connection::Impl::record(const rt::Error& e) {
    // The collection holds the latest error only: the earlier ones go before the new one is added.
    errors.Clear();
    ErrorItem item;
    item.Number = e.Number;
    item.Description = e.Description;
    item.Source = e.Source;
    // A plain runtime error has no SQL state, native code or kind; these are filled in only when
    // the error came from the database layer.
    if (auto* ae = dynamic_cast<const Error*>(&e)) {
        item.SQLState = ae->SQLState;
        item.NativeError = ae->NativeError;
        item.Kind = ae->Kind;
    }
    errors.Add(std::move(item));
}

// The number chooses the wording: adErrInvalidConnection gives the message a recordset shows for
// its connection, any other number the general one for a closed object.
void Connection::Impl::requireOpen(long number) const {
    if (!open) {
        if (number == adErrInvalidConnection)
            throw Error(number,
                        "The connection cannot be used to perform this operation. It is either closed or invalid in "
                        "this context.",
                        "Recordset");
        throw Error(adErrObjectClosed, "Operation is not allowed when the object is closed.", "Connection");
    }
}

// Runs one text as a saved query, a table or a statement. The options decide how it is read:
// adCmdText skips the lookup of saved queries, adCmdTable takes the text as a table's name, and
// otherwise a text shaped like a call is looked up first.
std::unique_ptr<Cursor> Connection::Impl::run(const std::string& text, bool withRowId, long* affected, long options) {
    Command c;
    SavedQueryCall call;
    SavedQuery q;
    // A negative value means unspecified. The mask drops the bit of adExecuteNoRecords (128), so
    // 129 is still adCmdText (1).
    long kind = options < 0 ? static_cast<long>(adCmdUnspecified) : (options & 0x7F);  // without adExecuteNoRecords
    if (kind != adCmdText && kind != adCmdTable && ParseSavedQueryCall(text, call)) {
        if (provider->findSavedQuery(call.name, q)) {
            // A bad argument is reported only once the query is known to exist; otherwise a text
            // that merely looks like a call would get this error.
            if (call.badArgument)
                throw Error(dbErrSyntax,
                            "Syntax error in argument " + std::to_string(call.badArgument) + " of the saved query '" +
                                call.name + "'.",
                            "Connection");
            c.text = q.sql;
            // Both pointers lead to locals of this method, so the provider must be done with them
            // when run returns; a cursor must not go on reading them.
            c.parameterNames = &q.parameters;
            c.parameters = &call.arguments;
            c.withRowId = withRowId;
            return provider->run(c, affected);
        }
        // A call of a query the database does not hold: say so, rather than
        // hand the call to the engine as a statement it cannot read.
        if (call.certain)
            throw Error(dbErrTableNotFound,
                        "Cannot find the saved query '" + call.name +
                            "'. Make sure it exists in the database and that its name is spelled correctly.",
                        "Connection");
        if (call.arguments.empty()) kind = adCmdTable;  // a bare name is a table, as the provider reads it
    }
    // call.name is filled only when the text was parsed as a bare name; with adCmdTable given by
    // the caller the parsing was skipped and the text itself is the name.
    if (kind == adCmdTable)
        c.text = "SELECT * FROM [" + (call.name.empty() ? text : call.name) + "]";
    else
        c.text = text;
    c.withRowId = withRowId;
    return provider->run(c, affected);
}

Connection::Connection() : d(std::make_unique<Impl>()) {}
Connection::~Connection() {
    // A destructor that lets an exception out ends the program, so a failing Close is logged
    // instead.
    try {
        Close();
    } catch (...) {
        rt::LogDropped("Connection: closing at release");
    }
}

// The object must be owned by a shared pointer from the start: Execute and recordsets call
// shared_from_this, which throws on an object without such an owner.
ConnectionPtr Connection::Create() { return ConnectionPtr(new Connection()); }

// Works on a provider of its own, which is gone when the call ends; to use the new database, open
// a connection to it.
void Connection::CreateDatabaseFile(const std::string& connectionString) {
    ConnectionParts parts = parseConnectionString(connectionString);
    providerFor(parts)->create(providerSource(parts));
}

// An empty string opens with the one set before or used last. The unnamed arguments, ADO's user
// ID, password and options, are not used.
void Connection::Open(const std::string& connectionString, const std::string&, const std::string&, long) {
    d->guarded([&] {
        if (d->open) throw Error(adErrObjectOpen, "Operation is not allowed when the object is open.", "Connection");
        std::string cs = connectionString.empty() ? d->connectionString : connectionString;
        ConnectionParts parts = parseConnectionString(cs);
        // The same engine keeps its provider object: prepared commands hold on to it across a reopening.
        const bool server = isPostgresProvider(parts.provider);
        // Checked before anything changes: past this point every provider that is not PostgreSQL
        // is treated as SQLite, so an unknown name would open a file.
        if (!server && !isSqliteProvider(parts.provider)) providerFor(parts);  // raises: no such provider
        if (server != d->onServer) {
            d->provider = server ? CreatePostgresProvider() : CreateSqliteProvider();
            d->onServer = server;
        }
        d->provider->open(providerSource(parts));
        // Given again at each opening, since a provider just created for the other engine does not
        // have the connection's timeout yet.
        d->provider->setCommandTimeout(d->commandTimeout);
        // The state changes only after the provider has opened; if that fails, the connection
        // stays closed and keeps its former string.
        d->connectionString = cs;
        d->open = true;
        d->level = 0;
        d->endedByCommit = false;
    });
}

// Closing a closed connection does nothing, so the destructor can call this after an explicit
// Close.
void Connection::Close() {
    if (!d->open) return;
    if (d->level > 0) {
        try {
            // Level 1 is the outermost transaction, so nested ones are ended by this one call. A
            // failure is logged and the closing goes on.
            d->provider->rollbackTransaction(1);
        } catch (const rt::Error& e) {
            rt::LogDropped("Connection.Close: rolling back the open transaction", e);
        }
    }
    d->level = 0;
    d->endedByCommit = false;
    d->provider->close();
    d->open = false;
}

long Connection::State() const { return d->open ? adStateOpen : adStateClosed; }

std::optional<Error> Connection::MendWaiting() const {
    if (!d->open) return std::nullopt;
    return d->provider->mendWaiting();
}

namespace {
// One observer for the whole process, shared by all connections; an empty function turns it off.
std::function<void(const std::string&)> gStatementObserver;
}  // namespace

void ObserveStatementsForTests(std::function<void(const std::string&)> observer) {
    gStatementObserver = std::move(observer);
}

// The observer sees the text before the connection is checked or the statement runs, so failing
// statements are reported to it too.
RecordsetPtr Connection::Execute(const std::string& commandText, long* recordsAffected, long options) {
    if (gStatementObserver) gStatementObserver(commandText);
    return d->guarded([&] {
        d->requireOpen();
        long affected = 0;
        std::unique_ptr<Cursor> cursor = d->run(commandText, false, &affected, options);
        // A statement that returns rows reports -1, as ADO does; any other reports the count the
        // provider gave.
        if (recordsAffected) *recordsAffected = cursor ? -1 : affected;
        // The result is never null: a statement without rows gives a recordset that is attached to
        // nothing.
        RecordsetPtr rs = Recordset::Create();
        if (cursor)
            rs->d->attach(std::static_pointer_cast<Connection>(shared_from_this()), commandText, std::move(cursor));
        return rs;
    });
}

std::vector<RecordsetPtr> Connection::ExecuteBatch(const std::vector<std::string>& commandTexts) {
    std::vector<RecordsetPtr> out;
    // A saved query's call finds its query first: such a batch runs statement by statement.
    SavedQueryCall call;
    // One call among the texts is enough to send the whole batch through Execute, which keeps the
    // order and reports each text to the observer itself.
    for (const std::string& text : commandTexts)
        if (ParseSavedQueryCall(text, call)) {
            for (const std::string& t : commandTexts) out.push_back(Execute(t));
            return out;
        }
    if (gStatementObserver)
        for (const std::string& text : commandTexts) gStatementObserver(text);
    return d->guarded([&] {
        d->requireOpen();
        std::vector<Command> commands(commandTexts.size());
        for (size_t i = 0; i < commandTexts.size(); ++i) commands[i].text = commandTexts[i];
        std::vector<std::unique_ptr<Cursor>> cursors = d->provider->runAll(commands);
        return recordsets(commandTexts, cursors);
    });
}

// Pairs cursor i with text i, so the provider must return the cursors in the order of the
// commands. The cursors are moved out; an empty one leaves its recordset unattached, as in
// Execute.
std::vector<RecordsetPtr> Connection::recordsets(const std::vector<std::string>& commandTexts,
                                                 std::vector<std::unique_ptr<Cursor>>& cursors) {
    std::vector<RecordsetPtr> out;
    auto self = std::static_pointer_cast<Connection>(shared_from_this());
    for (size_t i = 0; i < cursors.size(); ++i) {
        RecordsetPtr rs = Recordset::Create();
        if (cursors[i]) rs->d->attach(self, commandTexts[i], std::move(cursors[i]));
        out.push_back(std::move(rs));
    }
    return out;
}

void Connection::ExecuteLater(const std::string& commandText) {
    SavedQueryCall call;
    if (ParseSavedQueryCall(commandText, call)) {
        // A saved query must be looked up before it can run, so it is executed at once and its
        // recordset dropped.
        Execute(commandText);
        return;
    }
    if (gStatementObserver) gStatementObserver(commandText);
    d->guarded([&] {
        d->requireOpen();
        Command c;
        c.text = commandText;
        d->provider->runLater(c);
    });
}

long Connection::BeginTrans() {
    return d->guarded([&] {
        d->requireOpen();
        // The provider gets the new level before the counter moves, so a failed start leaves the
        // level as it was. The first call returns 1, one nested in it 2.
        d->provider->beginTransaction(d->level + 1);
        // A new transaction makes an earlier failed commit irrelevant; a flag left standing would
        // let a later RollbackTrans at level 0 pass without its error.
        d->endedByCommit = false;
        return ++d->level;
    });
}

void Connection::CommitTrans() {
    d->guarded([&] {
        d->requireOpen();
        if (d->level == 0) throw Error(adErrNoTransaction, "No transaction is active.", "Connection");
        d->committing([&] { d->provider->commitTransaction(d->level); });
        // Reached only when the commit succeeded. From level 2 it leads back to 1, and the outer
        // transaction stays open.
        --d->level;
    });
}

// Commits and returns the queries' results, in a single provider call where possible. That way is
// tried only for the outermost transaction and without saved queries; otherwise, or when the
// provider returns nothing, the two steps at the end do the work.
std::vector<RecordsetPtr> Connection::CommitTransReading(const std::vector<std::string>& queries) {
    SavedQueryCall call;
    const bool plain = std::none_of(queries.begin(), queries.end(),
                                    [&](const std::string& text) { return ParseSavedQueryCall(text, call); });
    if (plain && d->level == 1) {
        std::vector<Command> commands(queries.size());
        for (size_t i = 0; i < queries.size(); ++i) commands[i].text = queries[i];
        auto cursors = d->guarded([&] {
            d->requireOpen();
            return d->committing([&] { return d->provider->commitReading(commands); });
        });
        if (cursors) {
            // Reported only after the provider has taken the queries: on the other way
            // ExecuteBatch reports them, and they would be seen twice.
            if (gStatementObserver)
                for (const std::string& text : queries) gStatementObserver(text);
            --d->level;
            return recordsets(queries, *cursors);
        }
    }
    // Read first (each recordset on its first row), then committed.
    std::vector<RecordsetPtr> out = ExecuteBatch(queries);
    CommitTrans();
    return out;
}

void Connection::RollbackTrans() {
    d->guarded([&] {
        d->requireOpen();
        // Code that catches a failed commit usually rolls back next. That one call is accepted
        // quietly when the commit has already ended the transaction; a second one raises "No
        // transaction is active".
        if (d->level == 0 && d->endedByCommit) {
            d->endedByCommit = false;  // the failed commit ended it already
            return;
        }
        if (d->level == 0) throw Error(adErrNoTransaction, "No transaction is active.", "Connection");
        d->provider->rollbackTransaction(d->level);
        --d->level;
    });
}

bool Connection::CommitStood(const std::string& transaction) {
    return d->guarded([&] {
        d->requireOpen();
        return d->provider->committed(transaction);
    });
}

long Connection::TransactionLevel() const { return d->level; }
CursorLocationEnum Connection::CursorLocation() const { return d->cursorLocation; }
void Connection::setCursorLocation(CursorLocationEnum v) { d->cursorLocation = v; }
// Parsed anew at each call, so it follows setConnectionString even before the connection is
// opened.
std::string Connection::DataSource() const { return parseConnectionString(ConnectionString()).dataSource; }

std::string Connection::ConnectionString() const { return d->connectionString; }
void Connection::setConnectionString(const std::string& s) {
    if (d->open) {
        Error e(adErrObjectOpen, "Operation is not allowed when the object is open.", "Connection");
        // Recorded before it is thrown, so GetErrors shows it as well.
        d->record(e);
        throw e;
    }
    d->connectionString = s;
}
long Connection::CommandTimeout() const { return d->commandTimeout; }
void Connection::setCommandTimeout(long seconds) {
    // Kept here as well as passed on, because Open hands it to the provider again, which may be a
    // new object by then.
    d->commandTimeout = seconds;
    d->provider->setCommandTimeout(seconds);
}
Errors& Connection::GetErrors() { return d->errors; }
// Opening a database of the other engine replaces this object, so the reference should not be kept
// across an Open.
Provider& Connection::provider() { return *d->provider; }

}  // namespace ado
