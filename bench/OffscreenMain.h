#pragma once
// The main of a benchmark that makes windows: Qt on the offscreen platform
// (unless the caller's environment names one), the benchmarks, and the
// shared connection let go before Qt ends.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include "pos/shell/startup/modGlobal.h"

namespace benchqt {

inline int RunOffscreen(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gAdoConnection.reset();
    return 0;
}

}  // namespace benchqt
