#pragma once
// A till's command measured on PostgreSQL against the same command on SQLite
// in the same run: each iteration runs it once on each engine, one after the
// other, so that a machine busy with other work slows both alike. The
// counters give the mean wall-clock time of each (the server's own work
// counts: it is time the cashier waits), their ratio, and the statements one
// run of the command gives the database layer on each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/ado/Connection.h"

namespace benchboth {

// The statements one run of the work gives the database layer.
inline double Statements(const std::function<void()>& work) {
    long n = 0;
    ado::ObserveStatementsForTests([&n](const std::string&) { ++n; });
    try {
        work();
    } catch (...) {
        ado::ObserveStatementsForTests(nullptr);
        throw;
    }
    ado::ObserveStatementsForTests(nullptr);
    return static_cast<double>(n);
}

// One command on each engine: prepare runs untimed before each run (on the
// engine about to run), run is the command timed.
struct Side {
    std::function<void()> prepare;
    std::function<void()> run;
};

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
    for (const auto& [name, e] : {std::pair<const char*, const Side*>{"sqlite_statements", &sqlite},
                                  std::pair<const char*, const Side*>{"pg_statements", &postgres}}) {
        if (e->prepare) e->prepare();
        state.counters[name] = Statements(e->run);
    }
}

}  // namespace benchboth
