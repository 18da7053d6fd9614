// The pick list over 100,000 items: opening its rows (the statement run and
// every row read into memory once) against a bare query of the same rows
// (the same statement through the database layer, each field read and
// dropped, and through raw sqlite3), and one keystroke of the filter row
// (a filter applied to the rows in memory).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "bench/InventoryDatabase.h"
#include "platform/ado/Recordset.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/common/RecordsetModel.h"

namespace {

using benchdb::database;

const char* const kPickList = "SELECT [Item Number], [Description], [Retail], [Quantity In Stock] FROM [Inventory]";

void BM_PickListOpen(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    for (auto _ : state) {
        RecordsetModel rows;
        rows.Open(kPickList, conn, false);
        if (rows.RecordCount() != benchdb::kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_PickListOpen)->Unit(benchmark::kMillisecond);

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

BENCHMARK_MAIN();
