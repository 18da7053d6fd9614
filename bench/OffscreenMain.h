#pragma once
// The main of a benchmark that makes windows: the program's heap settings,
// Qt on the offscreen platform (unless the caller's environment names one),
// the benchmarks, and the shared connection let go before Qt ends.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <functional>

#include "pos/shell/startup/HeapSettings.h"
#include "pos/shell/startup/modGlobal.h"

namespace benchqt {

// prepare runs once Qt is up, before any timing (a database to make).
inline int RunOffscreen(int argc, char** argv, const std::function<void()>& prepare = nullptr) {
    HeapSettings::KeepListMemory();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (prepare) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gAdoConnection.reset();
    return 0;
}

}  // namespace benchqt
