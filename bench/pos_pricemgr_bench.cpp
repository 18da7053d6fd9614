// The back office against the bare work it stands on:
// - the price manager's run over 100,000 items (the selection read and each
//   new price computed and rounded for the list, then one UPDATE that works
//   every price out again with the database's exact money functions, in one
//   transaction) against one bare UPDATE of the same rows with the same
//   arithmetic in SQLite, the two in turns in the same run, and beside the
//   same read and per-item writes straight on SQLite (the floor of a run
//   that writes one statement per item);
// - the label window listing a category of 10,000 items (the window made,
//   the category's items added, the window shown and painted) against the
//   same query read through the database layer;
// - the item window opening a menu package of three components (made, the
//   item and its components read, shown and painted) against the same reads.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QTableWidget>
#include <string>
#include <utility>
#include <vector>

#include "bench/InTurns.h"
#include "bench/InventoryDatabase.h"
#include "bench/OffscreenMain.h"
#include "core/framework/SharedConnection.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/PriceRules.h"
#include "pos/shell/stock/frmInventory.h"
#include "pos/shell/stock/frmPrintLabel.h"

namespace {

// Every price up 10 % on the sales price, rounded up to hundreds.
PriceRules::Rule TenPercentUpToHundreds() {
    PriceRules::Rule rule;
    rule.method = PriceRules::Persen;
    rule.base = PriceRules::HargaJual;
    rule.value = rt::Exact::fromInt(10);  // 10 %
    rule.tingkat = 3;
    rule.bulat = 1;
    return rule;
}

// Every price back at what the database was made with (1000 + i x 0.25 for
// the i-th item) and the log folded into the file, outside the timing: each
// turn of a run that writes prices then starts from the same file and does
// the same work, and prices never outgrow their column.
void RestorePrices() {
    sqlite3* db = nullptr;
    sqlite3_open(benchdb::database().path.c_str(), &db);
    sqlite3_exec(db, "UPDATE Inventory SET Retail = 1000 + (rowid - 1) * 0.25", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The same between the iterations of a benchmark, outside its timing.
void RestorePrices(benchmark::State& state) {
    state.PauseTiming();
    RestorePrices();
    state.ResumeTiming();
}

// The price manager's run: the selection read and each item's new price
// computed and rounded for the list, then the write.
void PriceManagerRun(ado::Connection& conn, const PriceRules::Rule& rule) {
    std::vector<std::pair<std::string, rt::Currency>> listed;
    listed.reserve(benchdb::kRows);
    ado::RecordsetPtr rs = conn.Execute("SELECT [Item Number], [Retail] FROM Inventory");
    for (; !rs->EOF_(); rs->MoveNext())
        listed.emplace_back(rt::CStr(rs->Fields(0L).Value()),
                            PriceRules::ListPrice(rule, {}, rt::CCur(rs->Fields(1L).Value())));
    rs->Close();
    PriceRules::WriteNewPrices(conn, rule, "", {}, static_cast<long>(listed.size()));
    benchmark::DoNotOptimize(listed.size());
}

// The same work in bare SQL: every row, the price up 10 %, rounded to a
// whole number and then up to hundreds (on doubles, SQLite's own arithmetic).
const char* const kBareUpdate = "UPDATE Inventory SET Retail = (CAST(round(Retail * 1.1) AS INTEGER) + 99) / 100 * 100";

// The run and the bare UPDATE in turns, each from the file as it was made:
// x_bare_cpu is the ratio of their CPU time.
void BM_PriceManagerRunAgainstBareUpdate(benchmark::State& state) {
    ado::ConnectionPtr conn = benchdb::database().connect();
    sqlite3* db = nullptr;
    sqlite3_open(benchdb::database().path.c_str(), &db);
    const PriceRules::Rule rule = TenPercentUpToHundreds();
    benchturns::InTurns(
        state, "run", [&] { PriceManagerRun(*conn, rule); },
        [&] { sqlite3_exec(db, kBareUpdate, nullptr, nullptr, nullptr); }, [] { RestorePrices(); });
    sqlite3_close(db);
    conn->Close();
}
BENCHMARK(BM_PriceManagerRunAgainstBareUpdate)->Iterations(20)->Unit(benchmark::kMillisecond);

// The run's reading and computing alone, to show what the writing adds.
void BM_PriceManagerComputeOnly(benchmark::State& state) {
    ado::ConnectionPtr conn = benchdb::database().connect();
    const PriceRules::Rule rule = TenPercentUpToHundreds();
    for (auto _ : state) {
        size_t n = 0;
        ado::RecordsetPtr rs = conn->Execute("SELECT [Item Number], [Retail] FROM Inventory");
        for (; !rs->EOF_(); rs->MoveNext()) {
            benchmark::DoNotOptimize(PriceRules::ListPrice(rule, {}, rt::CCur(rs->Fields(1L).Value())));
            benchmark::DoNotOptimize(rt::CStr(rs->Fields(0L).Value()));
            ++n;
        }
        rs->Close();
        benchmark::DoNotOptimize(n);
    }
    conn->Close();
}
BENCHMARK(BM_PriceManagerComputeOnly)->Unit(benchmark::kMillisecond);

// The same rows with the product alone (no rounding): what the arithmetic
// of the bare UPDATE above adds.
void BM_BareUpdateProductOnly(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(benchdb::database().path.c_str(), &db);
    for (auto _ : state) {
        sqlite3_exec(db, "UPDATE Inventory SET Retail = Retail * 1.1", nullptr, nullptr, nullptr);
        RestorePrices(state);
    }
    state.SetItemsProcessed(state.iterations() * benchdb::kRows);
    sqlite3_close(db);
}
BENCHMARK(BM_BareUpdateProductOnly)->Unit(benchmark::kMillisecond);

// The floor of any run that writes one statement per item: the rows read and
// each written back by its code through one prepared UPDATE, straight on
// SQLite, in one transaction.
void BM_BarePerItemUpdates(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(benchdb::database().path.c_str(), &db);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"Item Number\", Retail FROM Inventory", -1, &read, nullptr);
    sqlite3_prepare_v2(db, "UPDATE Inventory SET Retail=? WHERE \"Item Number\"=?", -1, &write, nullptr);
    for (auto _ : state) {
        std::vector<std::pair<std::string, double>> prices;
        prices.reserve(benchdb::kRows);
        while (sqlite3_step(read) == SQLITE_ROW)
            prices.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                                sqlite3_column_double(read, 1) * 1.1);
        sqlite3_reset(read);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [code, price] : prices) {
            sqlite3_bind_double(write, 1, price);
            sqlite3_bind_text(write, 2, code.c_str(), static_cast<int>(code.size()), SQLITE_STATIC);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        RestorePrices(state);
    }
    state.SetItemsProcessed(state.iterations() * benchdb::kRows);
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close(db);
}
BENCHMARK(BM_BarePerItemUpdates)->Unit(benchmark::kMillisecond);

// A database of the whole schema: a category of 10,000 items beside another
// of 10,000, and a menu package of three of them.
constexpr int kCategoryItems = 10000;
const char* const kPackage = "PAKET01";

struct BackOfficeDatabase : benchfile::ScratchDatabase {
    BackOfficeDatabase() : ScratchDatabase("nuvero-backoffice") {
        db::CreateDatabase(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        const char* fill =
            "BEGIN;"
            "INSERT INTO \"Inventory Categories\" (Kode, Category) VALUES ('MKN', 'Makanan'), ('MNM', 'Minuman');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO Inventory (\"Item Number\", Description, Cost, Retail, \"Quantity in Stock\", Category, "
            "qty_awal) "
            "SELECT printf('K%05d', i), 'Barang nomor ' || i, i * 80, i * 100, i % 50, "
            "CASE WHEN i % 2 = 0 THEN 'Makanan' ELSE 'Minuman' END, 0 FROM n;"
            "INSERT INTO Inventory (\"Item Number\", Description, Cost, Retail, Category, Assembly, qty_awal) "
            "VALUES ('PAKET01', 'Paket hemat', 20000, 25000, 'Minuman', -1, 0);"
            "INSERT INTO \"Inventory Assembly\" (\"Item Number\", \"Assembly Item Number\", Quantity) "
            "VALUES ('PAKET01', 'K00002', 1), ('PAKET01', 'K00004', 2), ('PAKET01', 'K00006', 1);"
            "COMMIT; ANALYZE;";
        char* err = nullptr;
        if (sqlite3_exec(db, fill, nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "back-office database: %s\n", err ? err : "");
            std::abort();
        }
        sqlite3_close(db);
    }
};

BackOfficeDatabase& BackOffice() {
    static BackOfficeDatabase db;
    return db;
}

// The shared connection of the windows (and of the library's classes) on the back-office database.
void UseBackOffice() {
    if (gAdoConnection && gAdoConnection->DataSource() == BackOffice().path) return;
    gAdoConnection = BackOffice().connect();
    tol::gobjConnection.replace(gAdoConnection);
    QImage skin(800, 600, QImage::Format_RGB32);
    skin.fill(Qt::darkCyan);
    gSkinBack = gSkinBack2 = gSkinBack4 = skin;
}

const char* const kCategoryQuery =
    "SELECT [Item Number], [Description], [Retail] FROM [Inventory] where category='Makanan' order by [item number]";

void BM_LabelFormListsACategory(benchmark::State& state) {
    UseBackOffice();
    for (auto _ : state) {
        auto* f = new frmPrintLabel;
        auto* cb = ui::Find<QComboBox>(f, "cbCategory");
        cb->setCurrentIndex(cb->findText("Makanan", Qt::MatchStartsWith));
        f->Add();
        f->show();
        f->repaint();
        const int rows = ui::Find<QTableWidget>(f, "dg")->rowCount();
        state.PauseTiming();
        delete f;
        if (rows != kCategoryItems) {
            state.SkipWithError(("rows missing: " + std::to_string(rows)).c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LabelFormListsACategory)->Unit(benchmark::kMillisecond);

void BM_BareCategoryQuery(benchmark::State& state) {
    ado::ConnectionPtr conn = BackOffice().connect();
    for (auto _ : state)
        if (benchdb::readEveryField(kCategoryQuery, conn) != kCategoryItems) state.SkipWithError("rows missing");
}
BENCHMARK(BM_BareCategoryQuery)->Unit(benchmark::kMillisecond);

void BM_ItemFormOpensAnItem(benchmark::State& state) {
    UseBackOffice();
    for (auto _ : state) {
        auto* f = new frmInventory;
        const bool found = f->PrepareDisplay(kPackage);
        f->show();
        f->repaint();
        state.PauseTiming();
        delete f;
        if (!found) {
            state.SkipWithError("item missing");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ItemFormOpensAnItem)->Unit(benchmark::kMillisecond);

// The item's row and its components, each component's name by its key.
void BM_BareItemReads(benchmark::State& state) {
    ado::ConnectionPtr conn = BackOffice().connect();
    for (auto _ : state) {
        benchdb::readEveryField("SELECT * FROM Inventory WHERE [Item Number]='PAKET01'", conn);
        benchdb::readEveryField("SELECT * FROM [Inventory Categories]", conn);
        for (const char* part : {"K00002", "K00004", "K00006"})
            benchdb::readEveryField(std::string("SELECT * FROM Inventory WHERE [Item Number]='") + part + "'", conn);
        benchdb::readEveryField("SELECT * FROM [Inventory Assembly] WHERE [Item Number]='PAKET01'", conn);
    }
}
BENCHMARK(BM_BareItemReads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int rc = benchqt::RunOffscreen(argc, argv);
    tol::gobjConnection.replace(ado::Connection::Create());
    return rc;
}
