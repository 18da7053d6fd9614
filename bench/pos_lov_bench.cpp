// The sale screen's item list over 100,000 items (the statement the till
// runs for it, frmPos::ItemListSql: every item whose Class is not
// "NON STOCK", in the order of their codes), opened as the cashier opens
// it: the pick button of the item code's cell clicked, the list made, its
// rows read, its columns set up, shown and painted, and closed; many times
// in one process with the program's heap settings, so that what it measures
// is a steady open, not the first, each open beside the same statement read
// bare in turns (through the database layer, every field of every row read
// and dropped). Also its rows alone (the statement run and every row read
// into memory once); the same statement bare in a benchmark of its own,
// and in SQLite's own SQL on raw sqlite3; and one keystroke of the filter
// row (a filter applied to the rows in memory).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QPushButton>
#include <QTimer>

#include <string>

#include "bench/InTurns.h"
#include "bench/InventoryDatabase.h"
#include "bench/OffscreenMain.h"
#include "bench/SmallRun.h"
#include "bench/TillFolder.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/common/RecordsetModel.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmPos.h"

namespace {

using benchtill::SaleScreen;

// The till's database with its 100,000 items, the till started on it.
void StartTill() { benchtill::StartTill(benchtill::Items()); }

// The sale screen, its cursor in the item code's cell of the first row,
// where the pick button stands.
struct ItemCell {
    SaleScreen screen;
    QPushButton* pick = ui::Find<QPushButton>(&screen.pos, "cmdLovStock");
    ItemCell() {
        screen.grid->setFocus();
        screen.grid->setCell(1, frmPos::colKode);
    }
    // One open of the list by its button, shown and painted, then closed
    // (Esc's work): the rows it listed.
    long Open() {
        long shown = -1;
        // The list, once it is up, is painted and closed: the timer looks for
        // it at each turn of the event loop until the list has opened.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&closer, &shown] {
            auto* list = qobject_cast<frmLov*>(QApplication::activeModalWidget());
            if (!list || !list->isVisible()) return;
            closer.stop();
            list->repaint();
            shown = list->Rows().RecordCount();
            list->reject();
        });
        closer.start(0);
        pick->click();
        return shown;
    }
};

// The page faults of the process so far that took memory it had not touched before.
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The list's open and the bare statement in turns: x_bare_cpu is the ratio
// of their CPU time; faults_per_open the memory an open took afresh from the
// system; statements_per_open what it sent (its one statement).
void BM_PickListOpen(benchmark::State& state) {
    StartTill();
    ItemCell cell;
    if (!cell.pick->isVisible()) state.SkipWithError("no pick button in the code cell");
    const std::string sql = frmPos::ItemListSql();
    if (cell.Open() != benchdb::kRows) state.SkipWithError("rows missing");  // the first open of the process, untimed
    long faults = 0;
    long long statements = 0;
    benchturns::InTurns(
        state, "open",
        [&] {
            const long before = MinorFaults();
            const long long sent = gAdoConnection->provider().counts().statements;
            if (cell.Open() != benchdb::kRows) state.SkipWithError("rows missing");
            statements += gAdoConnection->provider().counts().statements - sent;
            faults += MinorFaults() - before;
        },
        [&] {
            if (benchdb::readEveryField(sql, gAdoConnection) != benchdb::kRows) state.SkipWithError("rows missing");
        });
    const double opens = static_cast<double>(state.iterations());
    state.counters["faults_per_open"] = static_cast<double>(faults) / opens;
    state.counters["statements_per_open"] = static_cast<double>(statements) / opens;
}
BENCHMARK(BM_PickListOpen)->Iterations(benchsmall::Iterations(30))->Unit(benchmark::kMillisecond);

void BM_PickListRowsOpen(benchmark::State& state) {
    StartTill();
    const std::string sql = frmPos::ItemListSql();
    for (auto _ : state) {
        RecordsetModel rows;
        rows.Open(sql, gAdoConnection, false);
        if (rows.RecordCount() != benchdb::kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_PickListRowsOpen)->Unit(benchmark::kMillisecond);

void BM_BareQuerySameRows(benchmark::State& state) {
    StartTill();
    const std::string sql = frmPos::ItemListSql();
    for (auto _ : state)
        if (benchdb::readEveryField(sql, gAdoConnection) != benchdb::kRows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_BareQuerySameRows)->Unit(benchmark::kMillisecond);

// The same statement in SQLite's own SQL, each value read into a string.
void BM_RawSqliteSameRows(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(benchtill::Items().path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT \"Item Number\", Description, \"Unit Of Measure\" FROM Inventory "
                           "WHERE upper(coalesce(Class, '')) <> 'NON STOCK' ORDER BY \"Item Number\"",
                           -1, &st, nullptr);
        long n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string no(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            std::string desc(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            std::string unit(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            benchmark::DoNotOptimize(no);
            benchmark::DoNotOptimize(desc);
            benchmark::DoNotOptimize(unit);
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
    StartTill();
    RecordsetModel rows;
    rows.Open(frmPos::ItemListSql(), gAdoConnection, false);
    const std::vector<std::string> names = {"Item Number", "Description", "Unit Of Measure"};
    const std::string filter = FilterRow::BuildFilter(names, {"", "Item number 12", ""});
    for (auto _ : state) {
        rows.SetFilter(filter);
        benchmark::DoNotOptimize(rows.RecordCount());
    }
    state.counters["shown"] = static_cast<double>(rows.RecordCount());
}
BENCHMARK(BM_PickListFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchtill::TillEnvironment();
    const int rc = benchqt::RunOffscreen(argc, argv);
    gCoreConnect.reset();
    gConnect.reset();
    return rc;
}
