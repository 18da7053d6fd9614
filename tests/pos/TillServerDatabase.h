#pragma once
// The till's tests on PostgreSQL (TOLBASE_TEST_ENGINE=postgresql): each test
// gets a database of its own on the tests' server, copied from the template
// database the server script made (every table, view, saved query and
// starter row), and the program folder's tolvane.ini points the till at it
// through its [Database] section, as a till on a server is set up. The
// database is dropped when the object goes.
//
// With TOLBASE_TEST_PG_GRANTED_USER=1 the till connects as a server user of
// its own that holds exactly the grants the README gives a till's user (and
// the owner's default privileges for tables the test makes later), not as
// the database's owner: the tests of the back office run so show that none
// of its commands needs more (the tests' own statements on the server still
// run as the owner).
#include <memory>
#include <string>

class TillServerDatabase {
public:
    TillServerDatabase() = default;
    ~TillServerDatabase();
    TillServerDatabase(const TillServerDatabase&) = delete;
    TillServerDatabase& operator=(const TillServerDatabase&) = delete;

    // Makes the database (ADMIN's password "Rahasia") and writes the
    // [Database] section into the settings file iniFile.
    void Make(const std::string& iniFile);
    // The connection string of the database ("" before Make).
    const std::string& connectionString() const { return connection_; }
    // Runs PostgreSQL statements on the database as the server's user, beside
    // the till's own connection; raises with the server's message.
    void Exec(const std::string& sql) const;
    // Runs them on a session of their own, held open while the handle lives:
    // what they take (a lock) is held until it goes.
    std::shared_ptr<void> Hold(const std::string& sql) const;
    // Ends every session on the database, as a restart of the server does,
    // and waits until they are gone.
    void EndSessions() const;
    // Whether the server lets new connections into the database (false: as
    // if the server were down for the till).
    void AllowConnections(bool allow) const;

private:
    static void Admin(const std::string& sql);  // on the server's maintenance database
    std::string name_;
    std::string granted_;  // the till's user with the README's grants ("" when it is the owner)
    std::string connection_;
};
