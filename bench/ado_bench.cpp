// One row by key through the database layer (Jet SQL, translated, cached and
// bound; a forward-only recordset; fields read by name) against raw sqlite3
// with one prepared statement, on the same table of 100,000 rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace {

constexpr int kRows = 100000;
const char* const kFields[] = {"Item Number", "Description", "Retail", "Quantity In Stock", "Updated"};

std::string itemNumber(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "ITEM%06d", i);
    return buf;
}

// The database file, made once for the whole run.
struct Database {
    std::string folder;
    std::string path;
    Database() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "nuvero-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        path = folder + "/data.mdb";
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_close(db);
        ado::ConnectionPtr c = connect();
        c->Execute("CREATE TABLE [Inventory] ([Item Number] TEXT(20) PRIMARY KEY, [Description] TEXT(50), "
                   "[Retail] CURRENCY, [Quantity In Stock] LONG, [Updated] DATETIME)");
        c->Close();
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Inventory VALUES (?,?,?,?,?)", -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            std::string no = itemNumber(i);
            std::string desc = "Item number " + std::to_string(i);
            sqlite3_bind_text(st, 1, no.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, desc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 3, 1000.0 + i * 0.25);
            sqlite3_bind_int(st, 4, i % 500);
            sqlite3_bind_text(st, 5, "2026-12-05 14:07:00", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~Database() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ado::ConnectionPtr connect() const {
        ado::ConnectionPtr c = ado::Connection::Create();
        c->Open("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path + ";Mode=Share Deny None");
        return c;
    }
};

Database& database() {
    static Database db;
    return db;
}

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
