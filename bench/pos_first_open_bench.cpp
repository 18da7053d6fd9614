// The first pick list and browse window a process opens, against a later
// one in the same process: each run is a child process of its own (this
// program started again with --open-twice), which opens the list twice over
// the 100,000 items, shown and painted, and reports the CPU time and the
// page faults (memory the process had not touched before) of each open. The
// counters give both, their ratio and the faults.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/InventoryDatabase.h"
#include "bench/SmallRun.h"
#include "platform/win/Shell.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/common/modTDBrowse.h"
#include "pos/shell/startup/HeapSettings.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const char* const kItems =
    "SELECT [Item Number] AS kode, [Description] AS nama, [Retail], [Quantity In Stock] FROM [Inventory]";
const char* const kKinds[] = {"picklist", "browse"};

std::string gProgram;

double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The page faults of the process so far that took memory it had not touched before.
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// One open of the list, shown and painted, then closed.
void OpenOnce(const std::string& kind) {
    if (kind == "picklist") {
        frmLov form;
        form.Open(kItems);
        form.show();
        form.repaint();
        if (form.Rows().RecordCount() != benchdb::kRows) std::exit(3);
        return;
    }
    modTDBrowse::QueryBrowseEdit(rt::Variant(std::string(kItems)), "kode", "", "Daftar Barang", false, 0, nullptr, true,
                                 true, true, nullptr, "kode|1000|1|0||nama|3500|1|0||");
    frmTDBrowseChild* w = frmTDBrowseChild::Shared();
    w->repaint();
    if (w->Model()->RecordCount() != benchdb::kRows) std::exit(3);
    delete w;
}

// The child: two opens on the database at path, their CPU times on standard output.
int OpenTwice(int argc, char** argv, const std::string& kind, const std::string& path) {
    HeapSettings::KeepListMemory();  // as the program's start does
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    gAdoConnection = ado::Connection::Create();
    gAdoConnection->Open("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path +
                         ";Mode=Share Deny None");
    double spent[2];
    long faults[2];
    for (int i = 0; i < 2; ++i) {
        const double start = CpuMillis();
        const long before = MinorFaults();
        OpenOnce(kind);
        spent[i] = CpuMillis() - start;
        faults[i] = MinorFaults() - before;
    }
    std::printf("%f %f %ld %ld\n", spent[0], spent[1], faults[0], faults[1]);
    gAdoConnection.reset();
    return 0;
}

void BM_FirstOpenAgainstASecond(benchmark::State& state) {
    const std::string kind = kKinds[state.range(0)];
    const std::string path = benchdb::database().path;
    double first = 0, second = 0, firstFaults = 0, secondFaults = 0;
    for (auto _ : state) {
        std::string out;
        if (win::RunProgram(gProgram, {"--open-twice", kind, path}, out) != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        double a = 0, b = 0, fa = 0, fb = 0;
        std::istringstream(out) >> a >> b >> fa >> fb;
        first += a;
        second += b;
        firstFaults += fa;
        secondFaults += fb;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_cpu_ms"] = first / n;
    state.counters["second_cpu_ms"] = second / n;
    state.counters["ratio"] = second > 0 ? first / second : 0;
    state.counters["first_faults"] = firstFaults / n;
    state.counters["second_faults"] = secondFaults / n;
    state.SetLabel(kind);
}
BENCHMARK(BM_FirstOpenAgainstASecond)
    ->DenseRange(0, 1)
    ->Iterations(benchsmall::Iterations(3))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--open-twice") == 0) return OpenTwice(argc, argv, argv[2], argv[3]);
    gProgram = std::filesystem::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
