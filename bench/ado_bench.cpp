// One row by key through the database layer (Jet SQL, translated, cached and
// bound; a forward-only recordset; fields read by name) against raw sqlite3
// with one prepared statement, on the same table of 100,000 rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "bench/InventoryDatabase.h"
#include "platform/ado/Recordset.h"

namespace {

using benchdb::database;
using benchdb::itemNumber;
using benchdb::kFields;
using benchdb::kRows;

void BM_LayerOneRowByKey(benchmark::State& state) {
    ado::ConnectionPtr conn = database().connect();
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % kRows;
        std::string sql = "Select * From [Inventory] a WHERE a.[Item Number]='" + itemNumber(i) + "'";
        ado::RecordsetPtr rs = ado::Recordset::Create();
        rs->Open(sql, conn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        if (rs->EOF_()) state.SkipWithError("row not found");
        for (const char* f : kFields) {
            rt::Variant v = rs->Fields(f).Value();
            benchmark::DoNotOptimize(v);
        }
        rs->Close();
    }
}
BENCHMARK(BM_LayerOneRowByKey);

void BM_RawSqliteOneRowByKey(benchmark::State& state) {
    database();
    sqlite3* db = nullptr;
    sqlite3_open_v2(database().path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Inventory a WHERE a.\"Item Number\"=?", -1, &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % kRows;
        std::string key = itemNumber(i);
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("row not found");
        std::string no(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        std::string desc(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        double retail = sqlite3_column_double(st, 2);
        int qty = sqlite3_column_int(st, 3);
        std::string updated(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)));
        benchmark::DoNotOptimize(no);
        benchmark::DoNotOptimize(desc);
        benchmark::DoNotOptimize(retail);
        benchmark::DoNotOptimize(qty);
        benchmark::DoNotOptimize(updated);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteOneRowByKey);

}  // namespace

BENCHMARK_MAIN();
