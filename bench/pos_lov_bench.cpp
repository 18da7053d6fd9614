// The pick list over 100,000 items: the window opened as a till opens it all
// day (made, its rows read, shown and painted, closed), many times in one
// process with the program's heap settings, so that what it measures is a
// steady open, not the first, each open beside the bare query in turns; its
// rows alone (the statement run and every row read into memory once); the
// bare query of the same rows (the same statement through the database
// layer, each field read and dropped, and through raw sqlite3); and one
// keystroke of the filter row (a filter applied to the rows in memory).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <string>

#include "bench/InTurns.h"
#include "bench/InventoryDatabase.h"
#include "bench/OffscreenMain.h"
#include "platform/ado/Recordset.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/common/RecordsetModel.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

using benchdb::database;

const char* const kPickList = "SELECT [Item Number], [Description], [Retail], [Quantity In Stock] FROM [Inventory]";

// One open of the window, shown and painted, then closed.
bool OpenPickList() {
    frmLov form;
    form.Open(kPickList);
    form.show();
    form.repaint();
    return form.Rows().RecordCount() == benchdb::kRows;
}

// The page faults of the process so far that took memory it had not touched before.
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The window's open and the bare query in turns: x_bare_cpu is the ratio of
// their CPU time; faults_per_open the memory an open took afresh from the system.
void BM_PickListOpen(benchmark::State& state) {
    gAdoConnection = database().connect();
    ado::ConnectionPtr bare = database().connect();
    if (!OpenPickList()) state.SkipWithError("rows missing");  // the first open of the process, untimed
    long faults = 0;
    benchturns::InTurns(
        state, "open",
        [&] {
            const long before = MinorFaults();
            if (!OpenPickList()) state.SkipWithError("rows missing");
            faults += MinorFaults() - before;
        },
        [&] {
            if (benchdb::readEveryField(kPickList, bare) != benchdb::kRows) state.SkipWithError("rows missing");
        });
    state.counters["faults_per_open"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
    gAdoConnection.reset();
}
BENCHMARK(BM_PickListOpen)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PickListRowsOpen(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    for (auto _ : state) {
        RecordsetModel rows;
        rows.Open(kPickList, conn, false);
        if (rows.RecordCount() != benchdb::kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_PickListRowsOpen)->Unit(benchmark::kMillisecond);

void BM_BareQuerySameRows(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    for (auto _ : state)
        if (benchdb::readEveryField(kPickList, conn) != benchdb::kRows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_BareQuerySameRows)->Unit(benchmark::kMillisecond);

void BM_RawSqliteSameRows(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database().path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT \"Item Number\", Description, Retail, \"Quantity In Stock\" FROM Inventory", -1,
                           &st, nullptr);
        long n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string no(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            std::string desc(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            double retail = sqlite3_column_double(st, 2);
            int qty = sqlite3_column_int(st, 3);
            benchmark::DoNotOptimize(no);
            benchmark::DoNotOptimize(desc);
            benchmark::DoNotOptimize(retail);
            benchmark::DoNotOptimize(qty);
            ++n;
        }
        sqlite3_finalize(st);
        if (n != benchdb::kRows) state.SkipWithError("rows missing");
    }
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

// One keystroke in the description's filter box: "Item number 12" narrows
// 100,000 rows to the 1,111 that begin with it.
void BM_PickListFilterKeystroke(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    RecordsetModel rows;
    rows.Open(kPickList, conn, false);
    const std::vector<std::string> names = {"Item Number", "Description", "Retail", "Quantity In Stock"};
    const std::string filter = FilterRow::BuildFilter(names, {"", "Item number 12", "", ""});
    for (auto _ : state) {
        rows.SetFilter(filter);
        benchmark::DoNotOptimize(rows.RecordCount());
    }
    state.counters["shown"] = static_cast<double>(rows.RecordCount());
}
BENCHMARK(BM_PickListFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchqt::RunOffscreen(argc, argv); }
