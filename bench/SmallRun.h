#pragma once
// The run the tests make of every benchmark (NUVERO_BENCH_SMALL set, with
// --benchmark_min_time=0): each case once, on its small database where it
// has one, so that a benchmark that stops fails the tests; it measures
// nothing. A case registered with its own count of iterations or least time
// takes them through here: one iteration in such a run.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace benchsmall {

inline bool Small() {
    static const bool small = std::getenv("NUVERO_BENCH_SMALL") != nullptr;
    return small;
}

// A case's iterations: n, one in a small run.
inline benchmark::IterationCount Iterations(benchmark::IterationCount n) { return Small() ? 1 : n; }

// A case run for at least Seconds (->Apply(benchsmall::MinTime<2>)): once in a small run.
template <int Seconds>
void MinTime(benchmark::internal::Benchmark* b) {
    if (Small())
        b->Iterations(1);
    else
        b->MinTime(Seconds);
}

}  // namespace benchsmall
