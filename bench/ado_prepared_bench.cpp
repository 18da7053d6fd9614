// One row by key, run again and again with a new key: through the database
// layer (a prepared SELECT with its key bound, and the same statement as Jet
// text with the key written in) against the bare engine with the statement
// prepared once (sqlite3_prepare / PQprepare), every field of the row read.
// Each benchmark times the layer and the bare statement in turns, in blocks,
// within the same run: its counters give the ratio of the two (x_bare), in
// CPU time of this process and in wall time (on PostgreSQL the server's work
// is in another process: the wall time is the one to read there).
//
// The PostgreSQL benchmarks need the tests' server: TOLBASE_TEST_PG_SOCKET
// names its socket folder (scripts/pg-test-server.sh start build/pgtest
// build/tolbase-mkdb); without it they skip themselves. They copy its template
// database into one of their own, dropped at the end.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/CpuClock.h"
#include "bench/InventoryDatabase.h"
#include "bench/SmallRun.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"

namespace {

using benchdb::database;
using benchdb::itemNumber;
using benchdb::kFields;

constexpr int kPgRows = 10000;
const char* const kByKey = "SELECT * FROM [%s] WHERE [Item Number]=";

std::string ByKeySql(const char* table) {
    char buf[80];
    std::snprintf(buf, sizeof buf, kByKey, table);
    return buf;
}

using benchclock::ThreadCpuMicros;
double WallMicros() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The layer's work and the bare work in turns, 200 runs a block, as many
// blocks as the benchmark asks for; each run is given its run number.
void Compare(benchmark::State& state, const std::function<void(int)>& layer, const std::function<void(int)>& bare) {
    constexpr int kBlock = 200;
    double layerCpu = 0, bareCpu = 0, layerWall = 0, bareWall = 0;
    long runs = 0;
    int n = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            const std::function<void(int)>& work = pass == 0 ? layer : bare;
            const double c0 = ThreadCpuMicros(), w0 = WallMicros();
            for (int i = 0; i < kBlock; ++i) work(n + i);
            (pass == 0 ? layerCpu : bareCpu) += ThreadCpuMicros() - c0;
            (pass == 0 ? layerWall : bareWall) += WallMicros() - w0;
        }
        n += kBlock;
        runs += kBlock;
    }
    state.counters["layer_cpu_us"] = layerCpu / static_cast<double>(runs);
    state.counters["bare_cpu_us"] = bareCpu / static_cast<double>(runs);
    state.counters["x_bare_cpu"] = layerCpu / bareCpu;
    state.counters["layer_wall_us"] = layerWall / static_cast<double>(runs);
    state.counters["bare_wall_us"] = bareWall / static_cast<double>(runs);
    state.counters["x_bare_wall"] = layerWall / bareWall;
}

// Every field of the recordset's row read by name, as the program reads them.
void ReadRow(const ado::RecordsetPtr& rs, benchmark::State& state) {
    if (rs->EOF_()) state.SkipWithError("row not found");
    for (const char* f : kFields) {
        rt::Variant v = rs->Fields(f).Value();
        benchmark::DoNotOptimize(v);
    }
}

// ---- SQLite -------------------------------------------------------------------------

struct BareSqlite {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    BareSqlite() {
        sqlite3_open_v2(database().path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(db, "SELECT * FROM Inventory WHERE \"Item Number\"=?", -1, &st, nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    void Read(int i, benchmark::State& state) {
        if (!benchdb::readBareRow(st, itemNumber((i * 7919) % benchdb::kRows))) state.SkipWithError("row not found");
    }
};

void BM_SqlitePreparedSelect(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    ado::PreparedCommand byKey(*conn, ByKeySql("Inventory") + "[pKode]", {"pKode"});
    BareSqlite bare;
    Compare(
        state, [&](int i) { ReadRow(byKey.Open({rt::Variant(itemNumber((i * 7919) % benchdb::kRows))}), state); },
        [&](int i) { bare.Read(i, state); });
}
BENCHMARK(BM_SqlitePreparedSelect)->Iterations(benchsmall::Iterations(25));

void BM_SqliteSelectText(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    const std::string sql = ByKeySql("Inventory");
    BareSqlite bare;
    Compare(
        state, [&](int i) { ReadRow(conn->Execute(sql + "'" + itemNumber((i * 7919) % benchdb::kRows) + "'"), state); },
        [&](int i) { bare.Read(i, state); });
}
BENCHMARK(BM_SqliteSelectText)->Iterations(benchsmall::Iterations(25));

// ---- PostgreSQL ---------------------------------------------------------------------

const char* PgSocket() { return std::getenv("TOLBASE_TEST_PG_SOCKET"); }

PGconn* PgConnect(const std::string& database) {
    const std::string info = std::string("host='") + PgSocket() + "' user=tolbase dbname=" + database +
                             " options='-c client_min_messages=warning'";
    PGconn* c = PQconnectdb(info.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        PQfinish(c);
        return nullptr;
    }
    return c;
}

void PgAdmin(const std::string& sql) {
    if (PGconn* c = PgConnect("postgres")) {
        PQclear(PQexec(c, sql.c_str()));
        PQfinish(c);
    }
}

// A copy of the server's template database with a table of items, made once
// for the run and dropped at its end.
struct PgDatabase {
    std::string name = "nuvero_bench_" + std::to_string(::getpid());
    bool ready = false;
    PgDatabase() {
        if (!PgSocket()) return;
        PgAdmin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        PgAdmin("CREATE DATABASE " + name + " TEMPLATE tolbase_template");
        try {
            ado::ConnectionPtr c = connect();
            c->Execute(
                "CREATE TABLE [BenchItem] ([Item Number] TEXT(20) PRIMARY KEY, [Description] TEXT(50), "
                "[Retail] CURRENCY, [Quantity In Stock] LONG, [Updated] DATETIME)");
            ado::PreparedCommand insert(*c,
                                        "INSERT INTO [BenchItem] VALUES ([pNo], [pDesc], [pRetail], [pQty], "
                                        "#12/5/2026 14:07:00#)",
                                        {"pNo", "pDesc", "pRetail", "pQty"});
            c->BeginTrans();
            for (int i = 0; i < kPgRows; ++i)
                insert.Execute({rt::Variant(itemNumber(i)), rt::Variant("Item number " + std::to_string(i)),
                                rt::Variant(1000.0 + i * 0.25), rt::Variant(static_cast<long>(i % 500))});
            c->CommitTrans();
            ready = true;
        } catch (const std::exception&) {
        }
    }
    ~PgDatabase() {
        if (PgSocket()) PgAdmin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    }
    ado::ConnectionPtr connect() const {
        ado::ConnectionPtr c = ado::Connection::Create();
        c->Open(std::string("Provider=PostgreSQL;Host=") + PgSocket() + ";Database=" + name + ";User ID=tolbase");
        return c;
    }
};

PgDatabase& Pg() {
    static PgDatabase db;
    return db;
}

struct BarePg {
    PGconn* c = PgConnect(Pg().name);
    BarePg() { PQclear(PQprepare(c, "bykey", "SELECT * FROM benchitem WHERE \"item number\"=$1", 1, nullptr)); }
    ~BarePg() { PQfinish(c); }
    void Read(int i, benchmark::State& state) {
        const std::string key = itemNumber((i * 7919) % kPgRows);
        const char* values[] = {key.c_str()};
        PGresult* r = PQexecPrepared(c, "bykey", 1, values, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
            state.SkipWithError("row not found");
        else {
            std::string no = PQgetvalue(r, 0, 1);
            std::string desc = PQgetvalue(r, 0, 2);
            double retail = std::strtod(PQgetvalue(r, 0, 3), nullptr);
            long qty = std::strtol(PQgetvalue(r, 0, 4), nullptr, 10);
            std::string updated = PQgetvalue(r, 0, 5);
            benchmark::DoNotOptimize(no);
            benchmark::DoNotOptimize(desc);
            benchmark::DoNotOptimize(retail);
            benchmark::DoNotOptimize(qty);
            benchmark::DoNotOptimize(updated);
        }
        PQclear(r);
    }
};

// The round trips one run of the layer's statement takes, once it is prepared.
void CountTrips(benchmark::State& state, const ado::ConnectionPtr& conn, const std::function<void(int)>& layer) {
    const ado::StatementCounts start = conn->provider().counts();
    for (int i = 0; i < 100; ++i) layer(i);
    const ado::StatementCounts c = conn->provider().counts() - start;
    state.counters["statements_per_run"] = static_cast<double>(c.statements) / 100;
    state.counters["trips_per_run"] = static_cast<double>(c.roundTrips) / 100;
}

bool PgReady(benchmark::State& state) {
    if (!PgSocket()) {
        state.SkipWithError("TOLBASE_TEST_PG_SOCKET names no test server");
        return false;
    }
    if (!Pg().ready) {
        state.SkipWithError("the benchmark's database could not be made on the test server");
        return false;
    }
    return true;
}

void BM_PgPreparedSelect(benchmark::State& state) {
    if (!PgReady(state)) return;
    ado::ConnectionPtr conn = Pg().connect();
    ado::PreparedCommand byKey(*conn, ByKeySql("BenchItem") + "[pKode]", {"pKode"});
    BarePg bare;
    const std::function<void(int)> layer = [&](int i) {
        ReadRow(byKey.Open({rt::Variant(itemNumber((i * 7919) % kPgRows))}), state);
    };
    layer(0);  // the first run as it stands, the second prepares it on the server
    layer(1);
    CountTrips(state, conn, layer);
    Compare(state, layer, [&](int i) { bare.Read(i, state); });
}
BENCHMARK(BM_PgPreparedSelect)->Iterations(benchsmall::Iterations(10));

void BM_PgSelectText(benchmark::State& state) {
    if (!PgReady(state)) return;
    ado::ConnectionPtr conn = Pg().connect();
    const std::string sql = ByKeySql("BenchItem");
    BarePg bare;
    const std::function<void(int)> layer = [&](int i) {
        ReadRow(conn->Execute(sql + "'" + itemNumber((i * 7919) % kPgRows) + "'"), state);
    };
    layer(0);  // the first run as it stands, the second prepares it on the server
    layer(1);
    CountTrips(state, conn, layer);
    Compare(state, layer, [&](int i) { bare.Read(i, state); });
}
BENCHMARK(BM_PgSelectText)->Iterations(benchsmall::Iterations(10));

}  // namespace

BENCHMARK_MAIN();
