#pragma once
// A benchmark's database on PostgreSQL, beside its SQLite file in the same
// run: when TOLBASE_TEST_PG_SOCKET names the socket folder of a running
// server (`bash scripts/pg-test-server.sh start build/pgtest
// build/tolbase-mkdb`), a database of its own copied from the template
// database the script made there, reached over that local socket and
// dropped at the end of the run. Without a server the cases on it are not
// registered, and the run says so.
#include <libpq-fe.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"

namespace benchpg {

// The server's socket folder; "" when none is named.
inline std::string Socket() {
    const char* s = std::getenv("TOLBASE_TEST_PG_SOCKET");
    return s ? s : "";
}

// Whether the cases on PostgreSQL run; says once why not.
inline bool Available() {
    static const bool there = [] {
        if (!Socket().empty()) return true;
        std::fprintf(stderr, "The cases on PostgreSQL are left out: TOLBASE_TEST_PG_SOCKET names no server.\n");
        return false;
    }();
    return there;
}

// Where a benchmark's database is, and whether a commit waits for the disk:
// a SQLite file that waits for each commit to reach the disk, as at a till,
// or one that does not; a database on the server whose connection waits for
// each commit's flush (synchronous_commit on; durable only when the server
// runs with fsync on, see DurableServer), or one that does not
// (synchronous_commit off). Each durable engine is compared with the other
// durable one, each unflushed one with the other unflushed one.
enum class Engine { Sqlite = 0, SqliteUnflushed = 1, Server = 2, ServerUnflushed = 3 };

inline bool OnServer(Engine engine) { return engine == Engine::Server || engine == Engine::ServerUnflushed; }
// The server's engine that compares like for like with a SQLite one.
inline Engine ServerLike(Engine sqlite) {
    return sqlite == Engine::SqliteUnflushed ? Engine::ServerUnflushed : Engine::Server;
}

// Opens a SQLite database as the engine says.
inline void OpenSqlite(ado::Connection& conn, const std::string& connectionString, Engine engine) {
    ado::SkipDiskFlushForTests(engine == Engine::SqliteUnflushed);
    conn.Open(connectionString);
    ado::SkipDiskFlushForTests(false);
}

// One T (a benchmark's database, made from an Engine) for each engine, made
// at its first use and kept for the run; made the till's connection (its
// use()) at each call.
template <class T>
T& PerEngine(Engine engine) {
    switch (engine) {
    case Engine::Server: {
        static T server(Engine::Server);
        return server.use();
    }
    case Engine::ServerUnflushed: {
        static T serverUnflushed(Engine::ServerUnflushed);
        return serverUnflushed.use();
    }
    case Engine::SqliteUnflushed: {
        static T unflushed(Engine::SqliteUnflushed);
        return unflushed.use();
    }
    default: {
        static T sqlite(Engine::Sqlite);
        return sqlite.use();
    }
    }
}

// A comparison of the server with SQLite, both waiting for the disk at each
// commit (unflushed:0) and neither (unflushed:1), each on a quiet machine
// (loaded:0) and with every core busy (loaded:1): the first argument is the
// SQLite side's Engine (ServerLike gives the server's), the second whether
// the cores are kept busy (benchboth::Compare); times are wall-clock times.
inline benchmark::internal::Benchmark* DurableAndNot(benchmark::internal::Benchmark* b) {
    return b->ArgNames({"unflushed", "loaded"})
        ->ArgsProduct({{0, 1}, {0, 1}})
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

class ServerDatabase {
public:
    // engine: Server or ServerUnflushed, for the connections connect() opens.
    explicit ServerDatabase(const char* prefix, Engine engine = Engine::Server)
        : name_(std::string(prefix) + (engine == Engine::ServerUnflushed ? "_unflushed_" : "_") +
                std::to_string(::getpid())),
          unflushed_(engine == Engine::ServerUnflushed) {
        DurableServer();
        Admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        // The template cannot be copied while another program copies it.
        for (int attempt = 0; attempt < 100 && !Admin("CREATE DATABASE " + name_ + " TEMPLATE tolbase_template");
             ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        connection_ = "Provider=PostgreSQL;Host=" + Socket() + ";Database=" + name_ + ";User ID=tolbase";
    }
    ~ServerDatabase() { Admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    const std::string& name() const { return name_; }
    const std::string& connectionString() const { return connection_; }

    // A connection whose commits wait for the disk or not, as the engine says.
    ado::ConnectionPtr connect() const {
        ado::ConnectionPtr c = ado::Connection::Create();
        ::setenv("PGOPTIONS", unflushed_ ? "-c synchronous_commit=off" : "-c synchronous_commit=on", 1);
        c->Open(connection_);
        ::unsetenv("PGOPTIONS");
        return c;
    }

    // Whether the server flushes at all (fsync on); says once when it does
    // not: its "durable" cases then wait for no disk either. The tests'
    // server runs with fsync off unless started with `durable`.
    static bool DurableServer() {
        static const bool durable = [] {
            bool on = false;
            const std::string info = "host='" + Socket() + "' user=tolbase dbname=postgres";
            PGconn* c = PQconnectdb(info.c_str());
            if (PQstatus(c) == CONNECTION_OK) {
                PGresult* r = PQexec(c, "SHOW fsync");
                on = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) == "on";
                PQclear(r);
            }
            PQfinish(c);
            if (!on)
                std::fprintf(stderr,
                             "The server runs with fsync off: its unflushed:0 cases do not wait for the disk "
                             "(start it with `scripts/pg-test-server.sh start ... durable`).\n");
            return on;
        }();
        return durable;
    }

    // One statement of libpq's own on the database, past the database layer
    // (to fill a table quickly); false when it failed.
    bool Direct(const std::string& sql) const { return Run(name_, sql); }

private:
    static bool Admin(const std::string& sql) { return Run("postgres", sql); }
    static bool Run(const std::string& database, const std::string& sql) {
        const std::string info =
            "host='" + Socket() + "' user=tolbase dbname=" + database + " options='-c client_min_messages=warning'";
        PGconn* c = PQconnectdb(info.c_str());
        bool ok = PQstatus(c) == CONNECTION_OK;
        if (ok) {
            PGresult* r = PQexec(c, sql.c_str());
            ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
            if (!ok) std::fprintf(stderr, "PostgreSQL: %s", PQresultErrorMessage(r));
            PQclear(r);
        } else {
            std::fprintf(stderr, "PostgreSQL: %s", PQerrorMessage(c));
        }
        PQfinish(c);
        return ok;
    }

    std::string name_;
    bool unflushed_;
    std::string connection_;
};

}  // namespace benchpg
