#pragma once
// The CPU time this thread has spent, in microseconds: on a machine busy with
// other work, the figure that compares (a benchmark's two sides run on this
// one thread).
#include <time.h>

namespace benchclock {

inline double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace benchclock
