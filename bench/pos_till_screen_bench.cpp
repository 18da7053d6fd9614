// The sale screen at work, on a program folder set up as a till's: an item
// entered by its code among 100,000 items (the code typed into the item
// grid's cell editor and committed with Enter: the item found, its price and
// promotion looked up, its row filled, the bill's totals recomputed and, as
// the grid takes the keyboard back, the item's stock note shown) against
// the bare statements it runs and the bare lookup of that item by code; the item search (a prefix
// typed into the cell editor that matches no code: the pick list of the
// items that begin with it, up on the screen) against its bare statement;
// and the sale screen ready after a login (built, its new bill opened,
// shown and painted) on a new till's database, against the statements its
// opening runs. The screen runs on the offscreen platform. The item entry
// also on PostgreSQL, against the same entry on SQLite in the same run, when
// a server is named (bench/ServerDatabase.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BothEngines.h"
#include "bench/CpuClock.h"
#include "bench/InventoryDatabase.h"
#include "bench/ServerDatabase.h"
#include "bench/TillFolder.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/ItemEntry.h"

namespace {

using benchdb::itemNumber;
using benchdb::kRows;

using benchtill::Items;
using benchtill::NewTill;
using benchtill::SaleScreen;
using benchtill::StartTill;

// The same 100,000 items in a database on the server, and a connection to it.
const ado::ConnectionPtr& ServerItems() {
    static benchpg::ServerDatabase db("tillscreen_bench");
    static const ado::ConnectionPtr conn = [] {
        db.Direct(
            "INSERT INTO inventory (\"item number\", description, retail, \"discount percent\", "
            "\"quantity in stock\", \"unit of measure\", class) SELECT 'ITEM' || lpad(i::text, 6, '0'), "
            "'Item number ' || i, 1000 + (i % 400) * 250, CASE WHEN i % 10 = 0 THEN 5 ELSE 0 END, i % 500, "
            "'PCS', '' FROM generate_series(0, " +
            std::to_string(kRows - 1) + ") AS i");
        db.Direct("ANALYZE");
        return db.connect();
    }();
    return conn;
}

// The mean time of one run of the work, in microseconds, over enough runs
// to take a steady mean: the bare counterpart timed again inside a screen
// benchmark, so that its counters give the ratio of the two in one run.
template <class Work>
double MeanMicros(Work work, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work(i);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

std::string LookupSql(int i) {
    return "Select * From [Inventory] a WHERE a.[Item Number]=" + tol::SqlQuote(itemNumber((i * 7919) % kRows));
}

// The item's columns a bill line and its stock note show, its quantity on
// open bills and its active promotion, as the entry reads them.
std::string EntrySql(const std::string& code) { return till::ItemForEntrySql(code, rt::Now()); }

// The stock note an entry leaves for the item: its stock is its number
// modulo 500, and no bill stands on a table.
QString NoteOf(const std::string& code) {
    const std::string stock = std::to_string(std::stoi(code.substr(4)) % 500);
    return QString::fromStdString("Sisa  Qty. " + stock + "\nCalc Qty.  " + stock);
}

// ---- (a) an item by its code ------------------------------------------------------

// With the argument 1 the event loop runs between two entries, as at the
// counter: what the last entry left waiting (its repaint) is done before the
// next one, and before its bare statements, which then find the processor's
// caches as cold as the entry does. With 0 it does not run: both run warm.
void BM_ItemByCode(benchmark::State& state) {
    const bool painted = state.range(0) == 1;
    StartTill(Items());
    SaleScreen screen;
    int i = 0;
    std::string code;
    double spent = 0, spentCpu = 0, statements = 0, statementsCpu = 0;
    // The time and CPU time of one run of the work, added up.
    auto timed = [](auto work, double& us, double& cpuUs) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = benchclock::ThreadCpuMicros();
        work();
        cpuUs += benchclock::ThreadCpuMicros() - startCpu;
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        const int n = i++;
        code = itemNumber((n * 7919) % kRows);
        // The statement the entry runs, bare, for another item, in the same
        // state of the machine as the entry: the item's columns, its active
        // promotion and its quantity on open bills, which fill the row and
        // the stock note shown as the cursor passes the code cell.
        if (painted) QApplication::processEvents();
        const std::string other = itemNumber((n * 7919 + kRows / 2) % kRows);
        timed([&other] { benchdb::readEveryField(EntrySql(other), gAdoConnection); }, statements, statementsCpu);
        if (painted) QApplication::processEvents();
        screen.Type(frmPos::colKode, code);
        state.ResumeTiming();
        timed([&screen] { screen.Commit(); }, spent, spentCpu);
    }
    if (screen.grid->TextMatrix(1, frmPos::colKode).toStdString() != code) state.SkipWithError("row not filled");
    if (ui::Find<QLabel>(&screen.pos, "lblMsg")->text() != NoteOf(code)) state.SkipWithError("no stock note");
    const double bare = MeanMicros([](int n) { benchdb::readEveryField(LookupSql(n), gAdoConnection); }, 5000);
    // The same statement again, in a loop of its own with nothing between
    // two runs: the processor's caches hold only it, as they never do at a till.
    const double warm = MeanMicros(
        [](int n) {
            const std::string code = itemNumber((n * 7919) % kRows);
            benchdb::readEveryField(EntrySql(code), gAdoConnection);
        },
        4000);
    const double runs = static_cast<double>(state.iterations());
    state.counters["screen_cpu_us"] = spentCpu / runs;
    state.counters["statements_cpu_us"] = statementsCpu / runs;
    state.counters["x_statements_cpu"] = spentCpu / statementsCpu;
    state.counters["screen_us"] = spent / runs;
    state.counters["bare_us"] = bare;
    state.counters["x_bare"] = spent / runs / bare;
    state.counters["statements_us"] = statements / runs;
    state.counters["x_statements"] = spent / statements;
    state.counters["statements_warm_us"] = warm;
    state.counters["x_statements_warm"] = spent / runs / warm;
}
BENCHMARK(BM_ItemByCode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same entry with the till on the server, each beside one on SQLite: a
// sale screen for each engine, so that each keeps its entry statement
// prepared on its own connection, as a till does (state.range(0): every core
// busy).
void BM_ItemByCode_PostgreSQL(benchmark::State& state) {
    StartTill(Items());
    const ado::ConnectionPtr sqlite = gAdoConnection;
    const ado::ConnectionPtr& server = ServerItems();
    SaleScreen onSqlite, onServer;
    int i = 0;
    std::string code;
    auto entry = [&](SaleScreen& screen, const ado::ConnectionPtr& conn) {
        return benchboth::Side{[&, conn] {
                                   gAdoConnection = conn;
                                   tol::gobjConnection.replace(conn);
                                   code = itemNumber((i++ * 7919) % kRows);
                                   screen.Type(frmPos::colKode, code);
                               },
                               [&screen] { screen.Commit(); }, conn.get()};
    };
    benchboth::Compare(state, entry(onSqlite, sqlite), entry(onServer, server), state.range(0) != 0);
    const bool filled = onServer.grid->TextMatrix(1, frmPos::colKode).toStdString() == code;
    gAdoConnection = sqlite;
    tol::gobjConnection.replace(sqlite);
    if (!filled) state.SkipWithError("row not filled");
}

// The bare lookup: the item's row by its code, every field read.
void BM_ItemByCode_BareSql(benchmark::State& state) {
    StartTill(Items());
    int i = 0;
    for (auto _ : state)
        if (benchdb::readEveryField(LookupSql(i++), gAdoConnection) != 1) state.SkipWithError("item missing");
}
BENCHMARK(BM_ItemByCode_BareSql)->Unit(benchmark::kMicrosecond);

// ---- (b) the item search ------------------------------------------------------------

// A prefix typed into the code or the description column.
struct Search {
    int col;
    const char* prefix;
    long matches;
};
const Search kSearches[] = {
    {frmPos::colKode, "ITEM0123", 100},
    {frmPos::colKode, "ITEM012", 1000},
    {frmPos::colNama, "Item number 12", 1111},
    {frmPos::colNama, "Item number 1", 11111},
};

void BM_ItemSearch(benchmark::State& state) {
    const Search& s = kSearches[state.range(0)];
    StartTill(Items());
    SaleScreen screen;
    long shown = -1;
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.Type(s.col, s.prefix);
        // The list, once it is up, is read and closed: the timer looks for it
        // at each turn of the event loop until the list has opened.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&closer, &shown] {
            auto* list = qobject_cast<frmLov*>(QApplication::activeModalWidget());
            if (!list || !list->isVisible()) return;
            closer.stop();
            shown = list->Rows().RecordCount();
            list->reject();
        });
        closer.start(0);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        screen.Commit();
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (shown != s.matches) state.SkipWithError("the list is not the items that begin with the prefix");
    const std::string sql = frmPos::DaftarStockSql(static_cast<int16_t>(s.col), s.prefix);
    const double bare = MeanMicros([&sql](int) { benchdb::readEveryField(sql, gAdoConnection); }, 20) / 1000;
    state.counters["rows"] = static_cast<double>(shown);
    state.counters["screen_ms"] = spent / static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare;
}
BENCHMARK(BM_ItemSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The bare statement: the search's own, every field of every row read.
void BM_ItemSearch_BareSql(benchmark::State& state) {
    const Search& s = kSearches[state.range(0)];
    StartTill(Items());
    const std::string sql = frmPos::DaftarStockSql(static_cast<int16_t>(s.col), s.prefix);
    long rows = 0;
    for (auto _ : state) rows = benchdb::readEveryField(sql, gAdoConnection);
    if (rows != s.matches) state.SkipWithError("rows missing");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ItemSearch_BareSql)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// ---- (c) the sale screen after a login ---------------------------------------------------

void BM_SaleScreenReady(benchmark::State& state) {
    StartTill(NewTill());
    for (auto _ : state) {
        auto pos = std::make_unique<frmPos>();
        pos->show();
        pos->repaint();
        state.PauseTiming();
        if (pos->mNota.Number().empty()) state.SkipWithError("no bill opened");
        pos.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaleScreenReady)->Unit(benchmark::kMillisecond);

// The statements the opening runs: the numbering pattern read and its
// number tested against the stored bills.
void BM_SaleScreenReady_BareSql(benchmark::State& state) {
    StartTill(NewTill());
    for (auto _ : state) {
        benchdb::readEveryField("select * from [system variabel] where VarName='POS Numbering'", gAdoConnection);
        benchdb::readEveryField("select count(1) from Invoice where [Invoice Number]='POS-00001'", gAdoConnection);
    }
}
BENCHMARK(BM_SaleScreenReady_BareSql)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchtill::TillEnvironment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchpg::Available())
        benchboth::QuietAndLoaded(benchmark::RegisterBenchmark("BM_ItemByCode_PostgreSQL", BM_ItemByCode_PostgreSQL))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCoreConnect.reset();
    gConnect.reset();
    gAdoConnection.reset();
    return 0;
}
