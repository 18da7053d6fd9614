/*
 * Makes and removes the tests' databases on the engine an environment variable chooses. On SQLite
 * a TempDatabase is a file in its own folder; on PostgreSQL it is a schema in one database that
 * the whole test program shares, made on first use and dropped at exit. Administrative statements
 * go through pgAdmin() and its kept connections, while a held session gets a connection of its
 * own. The shared databases carry the process id in their names, so test programs running at once
 * on one machine do not collide.
 */
#include "tests/support/TempDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return v && *v ? v : fallback;
}

// Runs statements as the tests' server user on a maintenance connection,
// one per database, kept for the program's run (a connection costs more
// than the statements a test needs) and closed at its end, after the
// databases are dropped (they are kept from before the drops are set up).
void pgAdmin(const std::string& database, const std::string& sql) {
    using Kept = std::unique_ptr<PGconn, decltype(&PQfinish)>;
    static std::map<std::string, Kept> open;
    auto kept = open.find(database);
    if (kept == open.end()) {
        std::string info = "host='" + envOr("TOLBASE_TEST_PG_SOCKET", "") + "' user=tolbase dbname=" + database +
                           " options='-c client_min_messages=warning'";
        // Owned from the start, since libpq wants PQfinish even after a failed connect. Only a
        // connection that works enters the map, so the next call after a failure tries afresh.
        Kept c(PQconnectdb(info.c_str()), PQfinish);
        if (PQstatus(c.get()) != CONNECTION_OK)
            throw std::runtime_error("the tests' PostgreSQL server: " + std::string(PQerrorMessage(c.get())));
        kept = open.emplace(database, std::move(c)).first;
    }
    PGconn* c = kept->second.get();
    // Several statements in one string run as a single transaction unless they say otherwise.
    // CREATE DATABASE and DROP DATABASE refuse to run inside one, so callers send each of them
    // alone.
    PGresult* r = PQexec(c, sql.c_str());
    // The text is copied before PQclear() frees it. A result with rows has an empty message, so a
    // query passes as well.
    std::string msg = PQresultStatus(r) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (!msg.empty()) throw std::runtime_error("the tests' PostgreSQL server: " + msg);
}

std::string programDatabaseName() { return "tolbase_p" + std::to_string(::getpid()); }

std::string emptyDatabaseName() { return "tolbase_e" + std::to_string(::getpid()); }

void dropProgramDatabase() {
    try {
        // Sent from the "postgres" database because a session cannot drop the database it is in.
        // FORCE ends sessions still open there, pgAdmin()'s own kept one included. An exception
        // must not leave a function run at exit, as that would terminate the program.
        pgAdmin("postgres", "DROP DATABASE IF EXISTS " + programDatabaseName() + " WITH (FORCE)");
    } catch (const std::exception&) {
    }
}

void dropEmptyDatabase() {
    try {
        pgAdmin("postgres", "DROP DATABASE IF EXISTS " + emptyDatabaseName() + " WITH (FORCE)");
    } catch (const std::exception&) {
    }
}

}  // namespace

bool OnPostgres() { return envOr("TOLBASE_TEST_ENGINE", "sqlite") == "postgresql"; }

std::string PostgresProgramDatabase(const std::string& templateName) {
    // Runs once, so only the first successful call's template counts. TempDatabase and the helpers
    // below call with no template; a test that wants one must ask for it before using them. If
    // this throws, the next call tries again.
    static const std::string name = [&] {
        std::string n = programDatabaseName();
        // Process ids come round again, so a program that was killed may have left a database of
        // this name.
        pgAdmin("postgres", "DROP DATABASE IF EXISTS " + n + " WITH (FORCE)");
        pgAdmin("postgres", "CREATE DATABASE " + n + (templateName.empty() ? "" : " TEMPLATE " + templateName));
        std::atexit(dropProgramDatabase);
        // citext lives in the database's public schema, shared by every test's schema.
        // citext and the Jet functions live in the database's public schema, shared by every test's schema.
        if (templateName.empty())
            ado::Connection::CreateDatabaseFile("Provider=PostgreSQL;Host=" + envOr("TOLBASE_TEST_PG_SOCKET", "") +
                                                ";Database=" + n + ";User ID=tolbase");
        return n;
    }();
    return "Provider=PostgreSQL;Host=" + envOr("TOLBASE_TEST_PG_SOCKET", "") + ";Database=" + name + ";User ID=tolbase";
}

std::string PostgresCopyOfTemplate(const std::string& name, const std::string& templateName) {
    pgAdmin("postgres", "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    // The template cannot be copied while another test program is copying it.
    // Copied as files: the template is small, and a copy through the WAL
    // took twice as long as the files (a scratch server syncs nothing).
    for (int attempt = 0;; ++attempt) {
        try {
            pgAdmin("postgres", "CREATE DATABASE " + name + " TEMPLATE " + templateName + " STRATEGY FILE_COPY");
            break;
        } catch (const std::runtime_error& e) {
            // Only the error for a template in use is tried again, for up to 100 attempts with 20
            // ms between them, about two seconds of sleep in all. Any other error goes to the
            // caller at once. The match is on the server's English message text.
            if (attempt == 99 || std::string(e.what()).find("being accessed by other users") == std::string::npos)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "Provider=PostgreSQL;Host=" + envOr("TOLBASE_TEST_PG_SOCKET", "") + ";Database=" + name + ";User ID=tolbase";
}

void PostgresDropDatabase(const std::string& name) {
    pgAdmin("postgres", "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
}

void PostgresExec(const std::string& name, const std::string& sql) { pgAdmin(name, sql); }

void PostgresProgramExec(const std::string& sql) {
    // Makes the database if this is its first use; pgAdmin() could not connect to it otherwise.
    PostgresProgramDatabase();
    pgAdmin(programDatabaseName(), sql);
}

std::shared_ptr<void> PostgresHeldSession(const std::string& name, const std::string& sql) {
    const std::string info = "host='" + envOr("TOLBASE_TEST_PG_SOCKET", "") + "' user=tolbase dbname=" + name +
                             " options='-c client_min_messages=warning'";
    // Not one of pgAdmin()'s kept connections, since those stay open until the program ends, and
    // this session must end with its handle.
    std::shared_ptr<PGconn> c(PQconnectdb(info.c_str()), PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error("the tests' PostgreSQL server: " + std::string(PQerrorMessage(c.get())));
    PGresult* r = PQexec(c.get(), sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    // Rows are a success here too, so a lock may be taken by a SELECT. A table lock lasts beyond
    // this call only if sql opens a transaction with BEGIN and leaves it open.
    const std::string msg = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (!msg.empty()) throw std::runtime_error("the tests' PostgreSQL server: " + msg);
    // The handle loses its type but keeps PQfinish as its deleter: when the last copy goes, the
    // session closes and the server rolls back what it left open.
    return c;
}

std::string PostgresProgramDatabaseName() {
    PostgresProgramDatabase();
    return programDatabaseName();
}

void PostgresAllowConnections(bool allow) {
    PostgresProgramDatabase();
    // Goes through the "postgres" database, so connections can be allowed again while the
    // program's database refuses them. In the meantime pgAdmin() can reach that database only if
    // it already held a session there.
    pgAdmin("postgres", "ALTER DATABASE " + programDatabaseName() + " ALLOW_CONNECTIONS " + (allow ? "true" : "false"));
}

std::string PostgresEmptyDatabase() {
    static const std::string name = [] {
        std::string n = emptyDatabaseName();
        pgAdmin("postgres", "DROP DATABASE IF EXISTS " + n + " WITH (FORCE)");
        // Unlike the program's database, this one gets no CreateDatabaseFile() call, so it has no
        // catalog tables.
        pgAdmin("postgres", "CREATE DATABASE " + n);
        std::atexit(dropEmptyDatabase);
        return n;
    }();
    return "Provider=PostgreSQL;Host=" + envOr("TOLBASE_TEST_PG_SOCKET", "") + ";Database=" + name + ";User ID=tolbase";
}

TempDatabase::TempDatabase() {
    // On SQLite schema_ stays empty, and the destructor and connectionString() tell the engine by
    // that.
    if (!OnPostgres()) {
        path_ = dir_.file("data.mdb");
        ado::Connection::CreateDatabaseFile(path_);
        return;
    }
    static std::atomic<int> next{0};
    PostgresProgramDatabase();
    // Gives t1, t2 and so on. The count need only be unique within this process, as each process
    // has its own database. LIKE ... INCLUDING ALL below copies the tables' columns, defaults and
    // indexes, but no rows.
    schema_ = "t" + std::to_string(++next);
    // A new database's catalog tables, as the public schema has them.
    pgAdmin(programDatabaseName(),
            "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_ + "; CREATE TABLE " + schema_ +
                ".jet_columns (LIKE public.jet_columns INCLUDING ALL)"
                "; CREATE TABLE " +
                schema_ + ".sys_saved_query (LIKE public.sys_saved_query INCLUDING ALL); CREATE TABLE " + schema_ +
                ".jet_views (LIKE public.jet_views INCLUDING ALL)");
}

TempDatabase::~TempDatabase() {
    // The SQLite file goes with its temporary folder, so there is nothing to drop.
    if (schema_.empty()) return;
    try {
        pgAdmin(programDatabaseName(), "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    } catch (const std::exception&) {
    }
}

std::string TempDatabase::connectionString() const {
    // The schema is added to the shared database's string, ending for example in ";User
    // ID=tolbase;Schema=t1".
    if (!schema_.empty()) return PostgresProgramDatabase() + ";Schema=" + schema_;
    // The system's own connection string, with its fixed Jet options.
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path_ +
           ";Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:System database=\"\";"
           "Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine Type=4;"
           "Jet OLEDB:Database Locking Mode=0;Jet OLEDB:Global Partial Bulk Ops=2;"
           "Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
           "Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
           "Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
           "Jet OLEDB:SFP=False";
}

ado::ConnectionPtr TempDatabase::open() const {
    ado::ConnectionPtr c = ado::Connection::Create();
    c->Open(connectionString());
    return c;
}

}  // namespace testsupport
