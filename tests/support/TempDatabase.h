#pragma once
// An empty database for a test, removed when the object goes, and a
// connection to it through the connection string the system uses: by default
// a SQLite file ("data.mdb") in a fresh temporary folder; with
// TOLBASE_TEST_ENGINE=postgresql a schema of its own in this test program's
// database on the tests' PostgreSQL server (scripts/pg-test-server.sh, whose
// socket folder TOLBASE_TEST_PG_SOCKET names).
#include <memory>
#include <string>

#include "platform/ado/Connection.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// Whether this run's databases are on the PostgreSQL server.
bool OnPostgres();

// This test program's own database on the server, copied once from the
// given template ("" for an empty one) and dropped when the program ends:
// its connection string, without a schema.
std::string PostgresProgramDatabase(const std::string& templateName = "");

// A database on the server that holds nothing yet (made once for the
// program, dropped when it ends): its connection string.
std::string PostgresEmptyDatabase();

// A database of its own on the server, named name, copied from the template
// database (waiting while another test program copies the same template):
// its connection string. PostgresDropDatabase drops it again.
std::string PostgresCopyOfTemplate(const std::string& name, const std::string& templateName);
void PostgresDropDatabase(const std::string& name);
// Runs statements in the server's own dialect in the database name, as the
// server's administrator.
void PostgresExec(const std::string& name, const std::string& sql);

// Runs statements as the server's administrator in this test program's database.
void PostgresProgramExec(const std::string& sql);
// Runs statements as the server's administrator in the database name, on a
// session of their own held open while the handle lives: what they take (a
// lock) is held until it goes. Raises with the server's message.
std::shared_ptr<void> PostgresHeldSession(const std::string& name, const std::string& sql);
// The name of this test program's database (PostgresProgramDatabase).
std::string PostgresProgramDatabaseName();
// Whether the server lets new connections into this test program's database
// (false: as if the server were down for them; the sessions open stay).
void PostgresAllowConnections(bool allow);

class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;
    // The SQLite file (empty on PostgreSQL).
    const std::string& path() const { return path_; }
    const std::string& folder() const { return dir_.path(); }
    // "Provider=Microsoft.Jet.OLEDB.4.0;...;Data Source=<path>;..." or "Provider=PostgreSQL;...;Schema=..."
    std::string connectionString() const;
    // A new open connection to the database.
    ado::ConnectionPtr open() const;

private:
    TempDir dir_;
    std::string path_;
    std::string schema_;  // PostgreSQL
};

}  // namespace testsupport
