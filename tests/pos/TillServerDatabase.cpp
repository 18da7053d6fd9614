/*
 * Gives a test a PostgreSQL database of its own, copied from a template, and writes the ini
 * entries that lead the program to it. Make comes first, since the other methods work on the name
 * it sets. Statements on the server as a whole go through one cached connection to the maintenance
 * database, while Exec opens a connection to the test's database for each call. Both turn a server
 * error into a runtime_error. The destructor removes the database and then its role.
 */
#include "tests/pos/TillServerDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "platform/ado/Connection.h"
#include "platform/win/Ini.h"
#include "tests/pos/TillDatabase.h"
#include "tests/support/TempDatabase.h"

namespace {

std::string TestSocket() {
    const char* s = std::getenv("TOLBASE_TEST_PG_SOCKET");
    return s ? s : "";
}

PGconn* ServerConnection(const std::string& database) {
    const std::string info =
        "host='" + TestSocket() + "' user=tolbase dbname=" + database + " options='-c client_min_messages=warning'";
    PGconn* c = PQconnectdb(info.c_str());
    // PQconnectdb hands back an object even when connecting fails, so it has to be finished here
    // too. The message is copied first because its text lives inside that object.
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string msg = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("the tests' PostgreSQL server: " + msg);
    }
    return c;
}

// Statements on a connection; the server's message when they fail ("" when they worked).
std::string RunOn(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const std::string msg = PQresultStatus(r) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(r);
    PQclear(r);
    return msg;
}

// One statement on the server's maintenance database.
std::string ServerCommand(const std::string& sql) {
    static PGconn* c = nullptr;
    if (!c || PQstatus(c) != CONNECTION_OK) {
        if (c) PQfinish(c);
        // Cleared before reconnecting: ServerConnection may throw, and the next call must not find
        // the freed pointer.
        c = nullptr;
        c = ServerConnection("postgres");
    }
    return RunOn(c, sql);
}

}  // namespace

void TillServerDatabase::Make(const std::string& iniFile) {
    static std::atomic<int> next{0};
    // The process id keeps test programs running side by side apart, the counter the databases
    // within one: process 4711 makes till_4711_1, then till_4711_2. Such names need no quoting in
    // SQL.
    name_ = "till_" + std::to_string(::getpid()) + "_" + std::to_string(++next);
    connection_ = testsupport::PostgresCopyOfTemplate(name_, "tolbase_template");
    auto conn = ado::Connection::Create();
    conn->Open(connection_);
    // Bracketed names are Access SQL, so this goes through the ado connection; Exec passes its
    // text to PostgreSQL unchanged.
    conn->Execute("UPDATE [User] SET [Password]='" + tillhash::Rahasia + "' WHERE [User ID]='ADMIN'");
    conn->Close();
    const char* granted = std::getenv("TOLBASE_TEST_PG_GRANTED_USER");
    if (granted && std::string(granted) == "1") {
        granted_ = "kasir_" + name_;
        // Process ids come round again, so a role of this name may be left from an earlier run.
        Admin("DROP ROLE IF EXISTS " + granted_);
        Admin("CREATE ROLE " + granted_ + " LOGIN");
        const std::string tables = "SELECT, INSERT, UPDATE, DELETE", sequences = "USAGE, SELECT, UPDATE";
        // The grants cover what the template brought; the default privileges cover tables and
        // sequences that tolbase creates later. Sent as one string, they take effect together or
        // not at all.
        Exec("GRANT " + tables + " ON ALL TABLES IN SCHEMA public TO " + granted_ + "; GRANT " + sequences +
             " ON ALL SEQUENCES IN SCHEMA public TO " + granted_ +
             "; ALTER DEFAULT PRIVILEGES FOR ROLE tolbase IN SCHEMA public GRANT " + tables + " ON TABLES TO " +
             granted_ + "; ALTER DEFAULT PRIVILEGES FOR ROLE tolbase IN SCHEMA public GRANT " + sequences +
             " ON SEQUENCES TO " + granted_);
    }
    win::WritePrivateProfileString("Database", "Server", TestSocket(), iniFile);
    win::WritePrivateProfileString("Database", "Name", name_, iniFile);
    win::WritePrivateProfileString("Database", "User", granted_.empty() ? "tolbase" : granted_, iniFile);
}

void TillServerDatabase::Exec(const std::string& sql) const {
    PGconn* c = ServerConnection(name_);
    const std::string failed = RunOn(c, sql);
    // Closed before the throw, so a failed statement leaves no session on the database.
    PQfinish(c);
    if (!failed.empty()) throw std::runtime_error("the tests' PostgreSQL server: " + failed);
}

std::shared_ptr<void> TillServerDatabase::Hold(const std::string& sql) const {
    return testsupport::PostgresHeldSession(name_, sql);
}

void TillServerDatabase::EndSessions() const {
    // Waits up to 10000 ms for each session to end. The command runs from the maintenance
    // database, so its own session is not among those matched.
    Admin("DO $$ BEGIN PERFORM pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" + name_ +
          "'; END $$");
}

void TillServerDatabase::AllowConnections(bool allow) const {
    // Refuses new sessions only; those already open last until EndSessions. While refused, Exec
    // cannot connect either.
    Admin("ALTER DATABASE " + name_ + " ALLOW_CONNECTIONS " + (allow ? "true" : "false"));
}

void TillServerDatabase::Admin(const std::string& sql) {
    const std::string failed = ServerCommand(sql);
    if (!failed.empty()) throw std::runtime_error("the tests' PostgreSQL server: " + failed);
}

TillServerDatabase::~TillServerDatabase() {
    if (name_.empty()) return;
    // A destructor must not throw, so a failed clean-up is swallowed and does not end the test
    // run.
    try {
        testsupport::PostgresDropDatabase(name_);
        // Its grants went with the database.
        if (!granted_.empty()) Admin("DROP ROLE IF EXISTS " + granted_);
    } catch (const std::exception&) {
    }
}
