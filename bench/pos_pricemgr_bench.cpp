// The back office against the bare work it stands on:
// - the price manager from its list to the prices written: a category of
//   100,000 items (beside another of 1,000) listed by the preview button
//   (the items read through the category filter, four columns each, the new
//   price worked out, three amounts formatted and a list row filled per
//   item, the list painted), then Proses (the ticks read, the prices written
//   by one UPDATE with the database's exact money functions, in one
//   transaction, and the message that they were), against the bare
//   statements that read the same rows and write the same prices on raw
//   SQLite (the same four columns through the same filter, every value
//   read; one UPDATE of the same rows with SQLite's own arithmetic, in one
//   transaction), the two in turns in the same run; and the list alone;
// - the label window listing a category of 10,000 items (the window made,
//   the category's items added, the window shown and painted) against the
//   same query read through the database layer;
// - the item window opening a menu package of three components (made, the
//   item and its components read, shown and painted) against the same reads.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "bench/InTurns.h"
#include "bench/InventoryDatabase.h"
#include "bench/OffscreenMain.h"
#include "bench/ScratchDatabase.h"
#include "bench/SmallRun.h"
#include "core/framework/SharedConnection.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FormKit.h"
#include "platform/win/DialogRecorder.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/frmInventory.h"
#include "pos/shell/stock/frmPriceMgr.h"
#include "pos/shell/stock/frmPrintLabel.h"

namespace {

// A database of the whole schema with 100,000 items of one category
// (stored by its name) and 1,000 of another; the i-th item's sales price
// 1000 + (i mod 4000) x 10.
constexpr int kListed = 100000;
constexpr int kOthers = 1000;

struct PriceDatabase : benchfile::ScratchDatabase {
    PriceDatabase() : ScratchDatabase("nuvero-prices") {
        db::CreateDatabase(path);
        const std::string fill =
            "BEGIN;"
            "INSERT INTO \"Inventory Categories\" (Kode, Category) VALUES ('MKN', 'Makanan'), ('MNM', 'Minuman');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kListed + kOthers) +
            ") "
            "INSERT INTO Inventory (\"Item Number\", Description, Cost, Retail, Category, qty_awal) "
            "SELECT printf('H%06d', i), 'Barang nomor ' || i, 500 + (i % 4000) * 8, 0, "
            "CASE WHEN i <= " +
            std::to_string(kListed) + " THEN 'Makanan' ELSE 'Minuman' END, 0 FROM n;COMMIT;";
        Exec(fill.c_str());
        RestorePrices();
        Exec("ANALYZE");
    }
    void Exec(const char* sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "price database: %s\n", err ? err : "");
            std::abort();
        }
        sqlite3_close(db);
    }
    // Every price back at what the database was made with and the log
    // folded into the file: each turn of a run that writes prices then
    // starts from the same file and does the same work.
    void RestorePrices() const {
        Exec("UPDATE Inventory SET Retail = 1000 + (rowid % 4000) * 10; PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Every item's sales price, in the order of their codes.
    std::vector<double> Prices() const {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT Retail FROM Inventory ORDER BY \"Item Number\"", -1, &st, nullptr);
        std::vector<double> prices;
        while (sqlite3_step(st) == SQLITE_ROW) prices.push_back(sqlite3_column_double(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return prices;
    }
};

PriceDatabase& Prices() {
    static PriceDatabase db;
    return db;
}

// The shared connection of the windows (and of the library's classes) on the database.
void Use(const benchfile::ScratchDatabase& database) {
    if (gAdoConnection && gAdoConnection->DataSource() == database.path) return;
    gAdoConnection = database.connect();
    tol::gobjConnection.replace(gAdoConnection);
    QImage skin(800, 600, QImage::Format_RGB32);
    skin.fill(Qt::darkCyan);
    gSkinBack = gSkinBack2 = gSkinBack4 = skin;
}

// The price manager made and set as a person sets it, untimed: the first
// category, every sales price up 10 %, rounded up to hundreds.
std::unique_ptr<frmPriceMgr> SetUpPriceManager() {
    auto f = std::make_unique<frmPriceMgr>();
    f->show();
    auto* category = ui::Find<QComboBox>(f.get(), "cboKategori");
    category->setCurrentIndex(category->findText("Makanan", Qt::MatchStartsWith));
    ui::Find<QRadioButton>(f.get(), "optPersen")->click();
    ui::Find<QLineEdit>(f.get(), "txtSetting")->setText("10");
    ui::Find<QRadioButton>(f.get(), "optJual")->click();
    ui::Find<QComboBox>(f.get(), "cboBulat")->setCurrentIndex(1);    // Ke atas
    ui::Find<QComboBox>(f.get(), "cboTingkat")->setCurrentIndex(3);  // Ratusan
    QApplication::processEvents();
    return f;
}

// What the person waits for: the list made and painted; with write, then
// Proses until its message. The rows listed.
int ListAndWrite(frmPriceMgr& f, bool write) {
    ui::Find<QPushButton>(&f, "cmdPreview")->click();
    f.repaint();
    const int rows = ui::Find<QTreeWidget>(&f, "ListView1")->topLevelItemCount();
    if (write) ui::Find<QPushButton>(&f, "cmdProses")->click();
    return rows;
}

// The same work in bare statements on raw SQLite: the same rows through
// the same filter, every value read; the same prices written (up 10 %,
// rounded to a whole number and then up to hundreds, on doubles).
struct BareStatements {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    BareStatements() {
        sqlite3_open(Prices().path.c_str(), &db);
        const char* const where =
            " WHERE (Category = ?1 OR Category IN (SELECT Category FROM \"Inventory Categories\" WHERE Kode = ?1))";
        sqlite3_prepare_v2(
            db, (std::string("SELECT \"Item Number\", Description, Cost, Retail FROM Inventory") + where).c_str(), -1,
            &read, nullptr);
        sqlite3_prepare_v2(
            db,
            (std::string("UPDATE Inventory SET Retail = (CAST(round(Retail * 1.1) AS INTEGER) + 99) / 100 * 100") +
             where)
                .c_str(),
            -1, &write, nullptr);
        sqlite3_bind_text(read, 1, "MKN", -1, SQLITE_STATIC);
        sqlite3_bind_text(write, 1, "MKN", -1, SQLITE_STATIC);
    }
    ~BareStatements() {
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_close(db);
    }
    int run() {
        int rows = 0;
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::string code(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
            std::string desc(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)));
            double cost = sqlite3_column_double(read, 2), retail = sqlite3_column_double(read, 3);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(desc);
            benchmark::DoNotOptimize(cost);
            benchmark::DoNotOptimize(retail);
            ++rows;
        }
        sqlite3_reset(read);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(write);
        sqlite3_reset(write);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return rows;
    }
};

// The price manager from its list to the prices written and the bare
// statements in turns, each from the file as it was made: x_bare_cpu is
// the ratio of their CPU time. Before the timing both are run once and the
// prices they wrote compared.
void BM_PriceManagerAgainstBareStatements(benchmark::State& state) {
    Use(Prices());
    auto boxes = win::DialogRecorder::Install();
    BareStatements bare;
    std::unique_ptr<frmPriceMgr> f = SetUpPriceManager();
    const std::vector<double> before = Prices().Prices();
    const bool listed = ListAndWrite(*f, true) == kListed;
    const std::vector<double> written = Prices().Prices();
    Prices().RestorePrices();
    const bool read = bare.run() == kListed;
    const std::vector<double> bareWritten = Prices().Prices();
    Prices().RestorePrices();
    if (!listed || !read) state.SkipWithError("rows missing");
    if (written == before || written != bareWritten) state.SkipWithError("the bare statements write other prices");
    f = SetUpPriceManager();
    bool told = true;
    benchturns::InTurns(
        state, "manager",
        [&] {
            boxes->Clear();
            if (ListAndWrite(*f, true) != kListed) state.SkipWithError("rows missing");
            told = told && boxes->Count() == 1 && boxes->Last().prompt == "Data sudah diupdate!";
        },
        [&] { bare.run(); },
        [&] {
            // A new window for the manager's next turn once this one has listed.
            if (ui::Find<QTreeWidget>(f.get(), "ListView1")->topLevelItemCount() > 0) {
                f.reset();
                f = SetUpPriceManager();
            }
            Prices().RestorePrices();
        });
    if (!told) state.SkipWithError("the prices were not written");
}
BENCHMARK(BM_PriceManagerAgainstBareStatements)->Iterations(benchsmall::Iterations(20))->Unit(benchmark::kMillisecond);

// The list alone (the preview button, the list painted), to show what the writing adds.
void BM_PriceManagerListOnly(benchmark::State& state) {
    Use(Prices());
    std::unique_ptr<frmPriceMgr> f = SetUpPriceManager();
    for (auto _ : state)
        if (ListAndWrite(*f, false) != kListed) state.SkipWithError("rows missing");
}
BENCHMARK(BM_PriceManagerListOnly)->Iterations(benchsmall::Iterations(10))->Unit(benchmark::kMillisecond);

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

void UseBackOffice() { Use(BackOffice()); }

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
