#pragma once
// The benchmarks' database: an [Inventory] table of 100,000 items in a new
// file, made once for the whole run and removed at its end.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/ScratchDatabase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace benchdb {

inline constexpr int kRows = 100000;
inline const char* const kFields[] = {"Item Number", "Description", "Retail", "Quantity In Stock", "Updated"};

inline std::string itemNumber(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "ITEM%06d", i);
    return buf;
}

// The database file, made once for the whole run.
struct Database : benchfile::ScratchDatabase {
    Database() : ScratchDatabase("nuvero-bench") {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr,
                     nullptr);  // a real database file, not an empty one
        sqlite3_close(db);
        ado::ConnectionPtr c = connect();
        c->Execute(
            "CREATE TABLE [Inventory] ([Item Number] TEXT(20) PRIMARY KEY, [Description] TEXT(50), "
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
};

inline Database& database() {
    static Database db;
    return db;
}

// The bare lookup of one item with the statement prepared once
// (SELECT * FROM Inventory WHERE "Item Number"=?): the key bound, every field
// of its row read and dropped. False when there is no such row.
inline bool readBareRow(sqlite3_stmt* st, const std::string& key) {
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_ROW) {
        sqlite3_reset(st);
        return false;
    }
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
    return true;
}

// The bare query that a list is measured against: the statement run through
// the database layer, every field of every row read and dropped. The number
// of rows read.
inline long readEveryField(const std::string& sql, const ado::ConnectionPtr& conn) {
    ado::RecordsetPtr rs = ado::Recordset::Create();
    rs->Open(sql, conn, ado::adOpenForwardOnly, ado::adLockReadOnly);
    const long fields = rs->FieldCount();
    long n = 0;
    while (!rs->EOF_()) {
        for (long c = 0; c < fields; ++c) {
            rt::Variant v = rs->Fields(c).Value();
            benchmark::DoNotOptimize(v);
        }
        ++n;
        rs->MoveNext();
    }
    rs->Close();
    return n;
}

}  // namespace benchdb
