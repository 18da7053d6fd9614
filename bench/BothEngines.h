#pragma once
// A till's command measured on PostgreSQL against the same command on SQLite
// in the same run: each iteration runs it once on each engine, one after the
// other, so that a machine busy with other work slows both alike. The
// counters give the mean wall-clock time of each (the server's own work
// counts: it is time the cashier waits), their ratio, and the statements one
// run of the command takes on each and the round trips to the server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"

namespace benchboth {

// One command on one engine: prepare runs untimed before each run (on the
// engine about to run), run is the command timed, on the connection conn.
struct Side {
    std::function<void()> prepare;
    std::function<void()> run;
    ado::Connection* conn;
};

// The statements and round trips one run of the command takes, as its
// connection's provider counts them.
inline ado::StatementCounts Counted(const Side& side) {
    if (side.prepare) side.prepare();
    const ado::StatementCounts before = side.conn->provider().counts();
    side.run();
    return side.conn->provider().counts() - before;
}

inline void Compare(benchmark::State& state, const Side& sqlite, const Side& postgres) {
    using clock = std::chrono::steady_clock;
    double sqliteUs = 0, pgUs = 0;
    auto timed = [](const Side& e) {
        if (e.prepare) e.prepare();
        const auto start = clock::now();
        e.run();
        return std::chrono::duration<double, std::micro>(clock::now() - start).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        sqliteUs += timed(sqlite);
        state.ResumeTiming();
        if (postgres.prepare) {
            state.PauseTiming();
            postgres.prepare();
            state.ResumeTiming();
        }
        const auto start = clock::now();
        postgres.run();
        pgUs += std::chrono::duration<double, std::micro>(clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sqlite_us"] = sqliteUs / n;
    state.counters["pg_us"] = pgUs / n;
    state.counters["x_sqlite"] = pgUs / sqliteUs;
    const ado::StatementCounts onSqlite = Counted(sqlite), onServer = Counted(postgres);
    state.counters["sqlite_statements"] = static_cast<double>(onSqlite.statements);
    state.counters["pg_statements"] = static_cast<double>(onServer.statements);
    state.counters["pg_round_trips"] = static_cast<double>(onServer.roundTrips);
}

}  // namespace benchboth
