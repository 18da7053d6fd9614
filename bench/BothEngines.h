#pragma once
// A till's command measured on PostgreSQL against the same command on SQLite
// in the same run: each iteration runs it once on each engine, one after the
// other, so that a machine busy with other work slows both alike. The
// counters give the mean wall-clock time of each (the server's own work
// counts: it is time the cashier waits) and the till's own CPU time of each
// (the server's work does not count: it is what waiting for it costs the
// till), their ratios, and the statements one run of the command takes on
// each and the round trips to the server. Each comparison runs on a quiet
// machine (loaded:0) and with every core kept busy by other processes
// (loaded:1), as when the server and a till share a small shop's one PC.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/CpuClock.h"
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

// Every core kept busy while it lives (loaded), by as many processes as the
// machine has cores, each spinning at the till's own priority; they end with
// it (and with the benchmark, should it end first). Nothing when quiet.
class BusyCores {
public:
    explicit BusyCores(bool loaded) {
        if (!loaded) return;
        const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
        for (long i = 0; i < cores; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) busy_.push_back(pid);
        }
    }
    ~BusyCores() {
        for (const pid_t pid : busy_) ::kill(pid, SIGKILL);
        for (const pid_t pid : busy_) ::waitpid(pid, nullptr, 0);
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<pid_t> busy_;
};

// A comparison registered quiet (loaded:0) and with every core busy
// (loaded:1), after whatever arguments b already has.
inline benchmark::internal::Benchmark* QuietAndLoaded(benchmark::internal::Benchmark* b) {
    return b->ArgName("loaded")->Arg(0)->Arg(1);
}

// loaded: with every core kept busy (BusyCores) while the two sides run.
inline void Compare(benchmark::State& state, const Side& sqlite, const Side& postgres, bool loaded = false) {
    using clock = std::chrono::steady_clock;
    double sqliteUs = 0, pgUs = 0, sqliteCpu = 0, pgCpu = 0;
    auto timed = [](const Side& e, double& cpu) {
        if (e.prepare) e.prepare();
        const double cpu0 = benchclock::ThreadCpuMicros();
        const auto start = clock::now();
        e.run();
        const double wall = std::chrono::duration<double, std::micro>(clock::now() - start).count();
        cpu += benchclock::ThreadCpuMicros() - cpu0;
        return wall;
    };
    const BusyCores busy(loaded);
    for (auto _ : state) {
        state.PauseTiming();
        sqliteUs += timed(sqlite, sqliteCpu);
        state.ResumeTiming();
        if (postgres.prepare) {
            state.PauseTiming();
            postgres.prepare();
            state.ResumeTiming();
        }
        const double cpu0 = benchclock::ThreadCpuMicros();
        const auto start = clock::now();
        postgres.run();
        pgUs += std::chrono::duration<double, std::micro>(clock::now() - start).count();
        pgCpu += benchclock::ThreadCpuMicros() - cpu0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sqlite_us"] = sqliteUs / n;
    state.counters["pg_us"] = pgUs / n;
    state.counters["x_sqlite"] = pgUs / sqliteUs;
    state.counters["sqlite_cpu_us"] = sqliteCpu / n;
    state.counters["pg_cpu_us"] = pgCpu / n;
    state.counters["x_sqlite_cpu"] = pgCpu / sqliteCpu;
    const ado::StatementCounts onSqlite = Counted(sqlite), onServer = Counted(postgres);
    state.counters["sqlite_statements"] = static_cast<double>(onSqlite.statements);
    state.counters["pg_statements"] = static_cast<double>(onServer.statements);
    state.counters["pg_round_trips"] = static_cast<double>(onServer.roundTrips);
}

}  // namespace benchboth
