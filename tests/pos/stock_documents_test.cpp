// Stock receipts and issues: the lines stored, the stock moved, the numbers
// of the day, the whole document or nothing, and the two windows.
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include <string_view>

#include "platform/ado/Connection.h"
#include "platform/runtime/Clock.h"
#include "pos/shell/stock/StockDocument.h"
#include "pos/shell/stock/frmItemIN.h"
#include "pos/shell/stock/frmItemOUT.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/StockFixture.h"

namespace ado {
// The database layer's translation of a statement for SQLite (Translator.h,
// whose member named "slots" cannot follow Qt's headers in this target).
std::string JetToSqlite(std::string_view jet);
}  // namespace ado

// Runs StockDocument::Save and the receipt and issue windows against a database with two items: A1
// with 10 in stock at cost 5000, A2 with 4 at cost 2000. The quantities, amounts and document
// numbers expected below are worked out from these values and the fixed clock, so changing one of
// them changes the expectations too.
class StockDocumentTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // A date serial counts whole days and a time serial is a fraction of one, so the sum is
        // one moment: 14:33 is 873 of 1440 minutes, or 0.60625. Document numbers are built from
        // this date and minute.
        rt::SetClock(rt::DateTime(rt::DateSerial(2026, 3, 7).serial + rt::TimeSerial(14, 33, 0).serial));
        AddItem("A1", "Gula", 5000, 7000, 10);
        AddItem("A2", "Kopi", 2000, 4000, 4);
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        StockFixture::TearDown();
    }
    double Item(const std::string& column, const std::string& code) {
        return rt::CDbl(
            rt::Nz(Value("SELECT [" + column + "] FROM Inventory WHERE [Item Number]='" + code + "'"), rt::Variant(0)));
    }
    // Reads one number from a document's line, found by document number and item code together.
    // Two lines of one item would both match, so ask for an item the document holds once.
    double Line(const std::string& column, const std::string& number, const std::string& code) {
        return rt::CDbl(rt::Nz(Value("SELECT [" + column + "] FROM [Inventory Products] WHERE [Shipment ID]='" +
                                     number + "' AND [Item Number]='" + code + "'"),
                               rt::Variant(0)));
    }
};

TEST_F(StockDocumentTest, AReceiptAddsStockAndSetsOpeningAndWarehouseOne) {
    const rt::DateTime when = rt::Now();
    const std::string no = StockDocument::Save(*gAdoConnection, true, StockDocument::DayNumber(true), when,
                                               {{"A1", "5"}, {"A1", "2.5"}, {"", ""}});
    EXPECT_EQ(no, "ETC-I-260307");
    EXPECT_FLOAT_EQ(Item("Quantity in Stock", "A1"), 17.5f);  // both lines of one item count
    EXPECT_FLOAT_EQ(Item("Gudang 1", "A1"), 17.5f);
    EXPECT_FLOAT_EQ(Item("qty_awal", "A1"), 17.5f);
    EXPECT_EQ(Count("[Inventory Products] WHERE [Shipment ID]='ETC-I-260307'"), 3);
    EXPECT_EQ(Count("[Inventory Products] WHERE [Item Number]='' AND [Quantity Received]=0"), 1);  // the empty row
    EXPECT_EQ(rt::CStr(Value("SELECT [receipt_by] & '/' & [Warehouse Code] & '/' & [receipt_type] & '/' & "
                             "[Supplier Number] FROM [Inventory Products] WHERE [Item Number]='A1'")),
              "ADMIN/G1/ETC/POS");
}

TEST_F(StockDocumentTest, AnIssueStoresNegativeLinesAndLowersStock) {
    StockDocument::Save(*gAdoConnection, false, "ETC-O-260307", rt::Now(), {{"A2", "3"}});
    EXPECT_FLOAT_EQ(Line("Quantity Received", "ETC-O-260307", "A2"), -3);
    // The amount is the signed quantity times the cost, not the selling price: -3 x 2000 = -6000.
    EXPECT_FLOAT_EQ(Line("Total Amount", "ETC-O-260307", "A2"), -6000);
    EXPECT_FLOAT_EQ(Line("Quantity In Stock", "ETC-O-260307", "A2"), 4);  // the stock before the line
    EXPECT_FLOAT_EQ(Item("Quantity in Stock", "A2"), 1);
    EXPECT_FLOAT_EQ(Item("Gudang 1", "A2"), 1);
    EXPECT_FLOAT_EQ(Item("qty_awal", "A2"), 0);  // an issue leaves it
}

TEST_F(StockDocumentTest, DocumentsOfTheSameMinuteGetNumbersOfTheirOwn) {
    const std::string day = StockDocument::DayNumber(true);
    std::vector<std::string> got;
    // The first save takes the plain day number, the second finds it taken and adds the time,
    // 1433, and the third finds that taken too and adds -2.
    for (int i = 0; i < 3; ++i)
        got.push_back(StockDocument::Save(*gAdoConnection, true, day, rt::Now(), {{"A1", "1"}}));
    EXPECT_EQ(got, (std::vector<std::string>{"ETC-I-260307", "ETC-I-2603071433", "ETC-I-2603071433-2"}));
}

// The numbers of a busy minute are looked up in one statement: the twentieth
// document of the minute takes as many look-ups as the third, and its number
// follows the highest taken.
TEST_F(StockDocumentTest, ABusyMinuteTakesTheSameLookUpsForEachNumber) {
    const std::string day = StockDocument::DayNumber(true);
    size_t lookUps = 0;
    // The observer holds references to this test's locals, so it has to be removed before they go
    // out of scope. It counts statements that begin with SELECT and name [Shipment ID], which
    // leaves out the INSERT of a line.
    ado::ObserveStatementsForTests([&](const std::string& sql) {
        if (sql.rfind("SELECT", 0) == 0 && sql.find("[Shipment ID]") != std::string::npos) ++lookUps;
    });
    std::vector<size_t> perDocument;
    std::string last;
    for (int i = 0; i < 20; ++i) {
        lookUps = 0;
        last = StockDocument::Save(*gAdoConnection, true, day, rt::Now(), {{"A1", "1"}});
        perDocument.push_back(lookUps);
    }
    ado::ObserveStatementsForTests(nullptr);
    EXPECT_EQ(last, "ETC-I-2603071433-19");
    // Index 2 is the third document, the first to need a suffix, so both counts come from the same
    // case of the numbering.
    EXPECT_EQ(perDocument[19], perDocument[2]);
    // Equal counts would also pass if both were large, so the number itself is capped.
    EXPECT_LE(perDocument[19], 2u);
}

// The numbering finds the numbers taken through the index on [Shipment ID]:
// a save costs the same after years of stock movements as on the first day.
TEST_F(StockDocumentTest, TheNumberingFindsTakenNumbersByAnIndex) {
    if (testsupport::OnPostgres()) GTEST_SKIP() << "the query plan read here is SQLite's";
    const std::string day = StockDocument::DayNumber(true);
    std::vector<std::string> lookUps;
    ado::ObserveStatementsForTests([&](const std::string& sql) {
        if (sql.rfind("SELECT", 0) == 0 && sql.find("[Shipment ID]") != std::string::npos) lookUps.push_back(sql);
    });
    for (int i = 0; i < 3; ++i) StockDocument::Save(*gAdoConnection, true, day, rt::Now(), {{"A1", "1"}});
    ado::ObserveStatementsForTests(nullptr);
    ASSERT_GE(lookUps.size(), 2u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dir_.file("data.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const std::string& sql : lookUps) {
        sqlite3_stmt* st = nullptr;
        // The observed text is in the Jet dialect and has to be translated before SQLite can
        // prepare it. EXPLAIN QUERY PLAN does not run the query but returns a row for each step,
        // described in column 3.
        ASSERT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + ado::JetToSqlite(sql)).c_str(), -1, &st, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        std::string plan;
        while (sqlite3_step(st) == SQLITE_ROW)
            plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "; ";
        sqlite3_finalize(st);
        EXPECT_NE(plan.find("INDEX Inventory Products Shipment ID"), std::string::npos) << sql << "\n" << plan;
        // SQLite also writes SCAN for a walk through a whole index and names the index there, so
        // finding the name is not enough: the plan may hold no SCAN at all.
        EXPECT_EQ(plan.find("SCAN"), std::string::npos) << sql << "\n" << plan;
    }
    sqlite3_close(db);
}

TEST_F(StockDocumentTest, AFailureOnTheWayLeavesNothingBehind) {
    // Only an update of A2's row is made to fail, and A1 is given first, so what was already
    // written for A1 has to be rolled back: its stock reads 10, not 15.
    FailWrites("UPDATE", "Inventory", "NEW.[Item Number]='A2'");
    EXPECT_THROW(StockDocument::Save(*gAdoConnection, true, "ETC-I-X", rt::Now(), {{"A1", "5"}, {"A2", "1"}}),
                 rt::Error);
    EXPECT_EQ(Count("[Inventory Products]"), 0);
    EXPECT_FLOAT_EQ(Item("Quantity in Stock", "A1"), 10);
}

TEST_F(StockDocumentTest, ReceiptWindowTypedAndSaved) {
    frmItemIN f;
    f.NewDocument();
    Show(f);
    EXPECT_EQ(f.windowTitle(), "Transaksi Pemasukan Quantity Barang");
    EXPECT_EQ(ui::Find<QLineEdit>(&f, "txtNo")->text(), "ETC-I-260307");
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    ASSERT_EQ(dg->rowCount(), 1);
    TypeCell(dg, 0, 0, "NOPE");
    EXPECT_EQ(Cell(dg, 0, 0), "");  // a code of no item is refused
    TypeCell(dg, 0, 0, "A1");
    EXPECT_EQ(Cell(dg, 0, 1), "Gula");
    TypeCell(dg, 0, 2, "5");
    // The label is read with the cursor back on the typed row: 10 in stock plus 5 typed gives 15,
    // though nothing is saved yet.
    dg->setCurrentCell(0, 0);
    EXPECT_EQ(ui::Find<QLabel>(&f, "lblMsg")->text().toStdString(),
              "Info: Gula\nQtyAwal   : 0   QtySkrang : 10   QtyInput: 5  QtyAkhir: 15");
    EXPECT_TRUE(f.Save());
    EXPECT_FLOAT_EQ(Item("Quantity in Stock", "A1"), 15);
    EXPECT_EQ(Count("[Inventory Products]"), 1);  // the new-row line is no line
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(StockDocumentTest, AFailedSaveKeepsTheWindowWithWhatWasTyped) {
    FailWrites("INSERT", "Inventory Products");
    frmItemOUT f;
    f.NewDocument();
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dg");
    TypeCell(dg, 0, 0, "A2");
    TypeCell(dg, 0, 2, "3");
    EXPECT_FALSE(f.Save());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Cell(dg, 0, 0), "A2");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().icon(), win::vbCritical);
    EXPECT_FLOAT_EQ(Item("Quantity in Stock", "A2"), 4);
}

TEST_F(StockDocumentTest, AStoredIssueOpensReadOnlyWithPositiveQuantities) {
    // A2 stands in two of the three lines, so two rows in the window show that lines are brought
    // together by item. Issues are stored as negative quantities, and the window turns -3 back
    // into 3.
    StockDocument::Save(*gAdoConnection, false, "ETC-O-260307", rt::Now(), {{"A2", "3"}, {"A1", "1"}, {"A2", "1"}});
    FormDriver drive;
    bool checked = false;
    drive.When("frmItemOUT", [&](QWidget* w) {
        auto* dg = ui::Find<QTableWidget>(w, "dg");
        EXPECT_EQ(dg->rowCount(), 2);  // one line per item code
        EXPECT_EQ(Cell(dg, 0, 0), "A2");
        EXPECT_EQ(Cell(dg, 0, 1), "Kopi");
        EXPECT_EQ(Cell(dg, 0, 2), "3");
        EXPECT_FALSE(ui::Find<QPushButton>(w, "cmdSave")->isVisible());
        EXPECT_EQ(dg->editTriggers(), QAbstractItemView::NoEditTriggers);
        checked = true;
        static_cast<QDialog*>(w)->reject();
    });
    frmItemOUT f;
    f.Display("ETC-O-260307");
    // The expectations inside the handler count only if it ran; without this flag a window that
    // never appeared would pass.
    EXPECT_TRUE(checked);
}
