#pragma once
// The sales benchmarks' database: a new database file (the whole schema)
// holding a month of sales: 100,000 bills of 10 lines each (1,000,000 bill
// lines), 110,000 payments in every way of payment, 500 items in 20
// categories, the cash float of each day and 50,000 stock movements. Made
// once per run with plain inserts in one transaction, removed at its end.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ScratchDatabase.h"
#include "bench/SmallRun.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"

namespace salesdb {

inline constexpr int kBills = 100000;
inline constexpr int kLinesPerBill = 10;
inline constexpr int kItems = 500;
inline constexpr int kDays = 30;  // November 2026

// The bills made: kBills, or NUVERO_BENCH_BILLS of them (a smaller month for
// a run under callgrind, whose instruction counts compare the same as the whole one's).
inline int Bills() {
    const char* e = std::getenv("NUVERO_BENCH_BILLS");
    const int n = e ? std::atoi(e) : 0;
    return n > 0 ? n : kBills;
}

inline std::string Day(int day, int secondsOfDay) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "2026-11-%02d %02d:%02d:%02d", day, secondsOfDay / 3600, secondsOfDay / 60 % 60,
                  secondsOfDay % 60);
    return buf;
}

struct Database : benchfile::ScratchDatabase {
    Database() : ScratchDatabase("nuvero-sales") {
        db::CreateDatabase(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
        Fill(db);
        sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The file's 150 MB are written to disk now, before any timing: left
        // to the kernel, the write-back ran during the first benchmarks and
        // their page faults waited on it.
        if (const int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

private:
    static sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
            std::abort();
        }
        return st;
    }
    static void Run(sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    static void Text(sqlite3_stmt* st, int i, const std::string& s) {
        sqlite3_bind_text(st, i, s.c_str(), -1, SQLITE_TRANSIENT);
    }

    static void Fill(sqlite3* db) {
        sqlite3_stmt* cat = Prepare(db, "INSERT INTO \"Inventory Categories\" (Kode, Category) VALUES (?, ?)");
        for (int c = 0; c < 20; ++c) {
            Text(cat, 1, "K" + std::to_string(c));
            Text(cat, 2, "Kelompok " + std::to_string(c));
            Run(cat);
        }
        sqlite3_finalize(cat);
        sqlite3_stmt* item =
            Prepare(db, "INSERT INTO Inventory (\"Item Number\", Description, Category, Retail) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kItems; ++i) {
            Text(item, 1, "I" + std::to_string(1000 + i));
            Text(item, 2, "Barang nomor " + std::to_string(i));
            Text(item, 3, "K" + std::to_string(i % 20));
            sqlite3_bind_double(item, 4, 1000 + 250 * (i % 40));
            Run(item);
        }
        sqlite3_finalize(item);

        sqlite3_stmt* bill = Prepare(
            db,
            "INSERT INTO Invoice (\"Invoice Number\", \"Invoice Date\", Paid, \"Payment Terms\", Salesman, Discount, "
            "Tax, \"Tax 2\", \"Sales Tax Percent\", \"Sales Tax Percent 2\", Disc_Amount_1) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?)");
        sqlite3_stmt* line = Prepare(
            db,
            "INSERT INTO \"Invoice Lineitems\" (\"Invoice Number\", \"Item Number\", Description, Quantity, Price, "
            "Discount, \"Discount Amount\", Amount) VALUES (?,?,?,?,?,?,?,?)");
        sqlite3_stmt* pay = Prepare(
            db,
            "INSERT INTO Payments (\"Invoice Number\", \"Date Paid\", \"How Paid\", credit_card_type, \"Amount Paid\") "
            "VALUES (?,?,?,?,?)");
        const char* const ways[] = {"CASH", "CREDITCARD", "DEBITCARD", "VOUCHER", "ONACCOUNT", "CASH", "CASH"};
        const char* const cards[] = {"0 - VISA", "1 - MASTER", "A - DEBIT CARD", "9 - OTHERS"};
        const int bills = Bills();
        for (int b = 0; b < bills; ++b) {
            const int day = 1 + b % kDays;
            const int seconds = 8 * 3600 + (b * 37) % (14 * 3600);
            const std::string number = "N" + std::to_string(1000000 + b);
            double net = 0;
            for (int l = 0; l < kLinesPerBill; ++l) {
                const int i = (b * 7 + l * 13) % kItems;
                const double price = 1000 + 250 * (i % 40), qty = 1 + (b + l) % 4, disc = l % 5 == 0 ? 0.1 : 0;
                Text(line, 1, number);
                Text(line, 2, "I" + std::to_string(1000 + i));
                Text(line, 3, "Barang nomor " + std::to_string(i));
                sqlite3_bind_double(line, 4, qty);
                sqlite3_bind_double(line, 5, price);
                sqlite3_bind_double(line, 6, disc);
                // The amounts as the till stores them: the discount in whole units, the line less it.
                const double discount = std::round(price * qty * disc);
                sqlite3_bind_double(line, 7, discount);
                sqlite3_bind_double(line, 8, price * qty - discount);
                Run(line);
                net += price * qty - discount;
            }
            const double tax = net * 0.1;
            Text(bill, 1, number);
            Text(bill, 2, Day(day, seconds));
            sqlite3_bind_int(bill, 3, b % 100 == 7 ? 0 : -1);
            if (b % 50 == 3)
                Text(bill, 4, "CANCELED");
            else
                sqlite3_bind_null(bill, 4);
            Text(bill, 5, "KASIR" + std::to_string(b % 8));
            sqlite3_bind_double(bill, 6, b % 10 == 0 ? 0.05 : 0);
            sqlite3_bind_double(bill, 7, tax);
            sqlite3_bind_double(bill, 8, net * 0.05);
            sqlite3_bind_double(bill, 9, 0.1);
            sqlite3_bind_double(bill, 10, 0.05);
            sqlite3_bind_double(bill, 11, b % 10 == 0 ? std::round(net * 0.05) : 0);
            Run(bill);
            const int parts = b % 10 == 5 ? 2 : 1;
            for (int p = 0; p < parts; ++p) {
                const char* how = ways[(b + p) % 7];
                Text(pay, 1, number);
                Text(pay, 2, Day(day, seconds + 600));
                Text(pay, 3, how);
                if (std::string(how) == "CREDITCARD")
                    Text(pay, 4, cards[b % 4]);
                else
                    sqlite3_bind_null(pay, 4);
                sqlite3_bind_double(pay, 5, (net + tax) / parts);
                Run(pay);
            }
        }
        sqlite3_finalize(bill);
        sqlite3_finalize(line);
        sqlite3_finalize(pay);

        sqlite3_stmt* kas = Prepare(db, "INSERT INTO \"Kas Kasir\" (ComNo, Tanggal, Jumlah) VALUES (?,?,?)");
        sqlite3_stmt* move =
            Prepare(db,
                    "INSERT INTO \"Inventory Products\" (\"Shipment ID\", \"Item Number\", \"Date Received\", "
                    "\"Quantity Received\", receipt_type) VALUES (?,?,?,?,'ETC')");
        for (int day = 1; day <= kDays; ++day) {
            Text(kas, 1, "1");
            Text(kas, 2, Day(day, 0));
            sqlite3_bind_double(kas, 3, 500000);
            Run(kas);
            Text(kas, 1, "1");
            Text(kas, 2, Day(day, 0));
            sqlite3_bind_double(kas, 3, -200000);
            Run(kas);
        }
        for (int m = 0; m < 50000; ++m) {
            const int day = 1 + m % kDays;
            Text(move, 1, std::string(m % 3 ? "ETC-I-" : "ETC-O-") + std::to_string(m / 10));
            Text(move, 2, "I" + std::to_string(1000 + m % kItems));
            Text(move, 3, Day(day, 9 * 3600 + m % 30000));
            sqlite3_bind_double(move, 4, m % 3 ? 5 : -2);
            Run(move);
        }
        sqlite3_finalize(kas);
        sqlite3_finalize(move);
    }
};

inline Database& database() {
    static Database db;
    return db;
}

// The month as SQLite's own text of a date: its first and its last second.
inline const char* const kFromText = "'2026-11-01 00:00:00'";
inline const char* const kToText = "'2026-11-30 23:59:59'";

// What a report is compared with: its statements written in SQLite's own SQL,
// run on the database file through the sqlite3 API alone (no database layer),
// every column of every row read as the type it is stored in, a text copied
// out as the layer copies it, on a connection of its own (RawConnection).
// The rows read.
//
// That connection maps the file into memory as the layer's does: the pages
// it touches count in the process's resident size a second time (the same
// pages of the file, mapped twice), so a report's memory is measured while
// it is closed (CloseRaw; the next ReadRaw opens it again).
inline sqlite3*& RawConnection() {
    static sqlite3* db = nullptr;
    return db;
}
inline void CloseRaw() {
    sqlite3_close(RawConnection());
    RawConnection() = nullptr;
}
inline long ReadRaw(const std::vector<std::string>& statements) {
    sqlite3*& db = RawConnection();
    if (!db) {
        sqlite3_open_v2(database().path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        // The file read as the layer reads it: mapped into memory.
        sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
    }
    long rows = 0;
    for (const std::string& sql : statements) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql.c_str());
            std::abort();
        }
        const int columns = sqlite3_column_count(st);
        for (; sqlite3_step(st) == SQLITE_ROW; ++rows)
            for (int c = 0; c < columns; ++c) switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT: {
                    std::string text(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                     static_cast<size_t>(sqlite3_column_bytes(st, c)));
                    benchmark::DoNotOptimize(text);
                    break;
                }
                default: break;
                }
        sqlite3_finalize(st);
    }
    return rows;
}

}  // namespace salesdb

// A report's benchmark, the report and its bare SQL in turns three times each
// over the month. Each side runs its work once untimed before the first
// turn, so both start warm alike: the first report of a run no longer pays
// for reading the file cold. (The library's own warm-up cannot be combined
// with a fixed number of iterations: it stops the program at its start.)
#define SALES_REPORT_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(benchsmall::Iterations(3));
