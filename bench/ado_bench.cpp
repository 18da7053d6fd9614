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
        if (!benchdb::readBareRow(st, itemNumber(i))) state.SkipWithError("row not found");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteOneRowByKey);

}  // namespace

BENCHMARK_MAIN();
