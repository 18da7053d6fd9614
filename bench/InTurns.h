#pragma once
// A piece of the program and the bare work it stands on, run in turns in the
// same benchmark (which goes first alternates from one iteration to the
// next), so that whatever else the machine does falls on both alike. Each
// run is timed by this thread's CPU clock; `after` runs untimed after each
// of them (a file put back as it was, say). The counters: `<name>_cpu_ms`
// and `bare_cpu_ms`, the mean of each, and `x_bare_cpu`, their ratio.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/CpuClock.h"

namespace benchturns {

inline void InTurns(benchmark::State& state, const std::string& name, const std::function<void()>& work,
                    const std::function<void()>& bare, const std::function<void()>& after = {}) {
    double workCpu = 0, bareCpu = 0;
    int turn = 0;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool isWork = (side + turn) % 2 == 0;
            const double start = benchclock::ThreadCpuMicros();
            (isWork ? work : bare)();
            (isWork ? workCpu : bareCpu) += benchclock::ThreadCpuMicros() - start;
            if (after) {
                state.PauseTiming();
                after();
                state.ResumeTiming();
            }
        }
        ++turn;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[name + "_cpu_ms"] = workCpu / n / 1000;
    state.counters["bare_cpu_ms"] = bareCpu / n / 1000;
    state.counters["x_bare_cpu"] = workCpu / bareCpu;
}

}  // namespace benchturns
