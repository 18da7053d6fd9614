// The sale screen on a till database: bill numbers, opening a bill, the
// keys, the item grid and its cell editor, prices and promotions entered by
// code, the totals, the item search and the customer box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>

#include "core/framework/Connect.h"
#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/office/XlsxWriter.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Settings.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/modLPT.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmTambahNota.h"
#include "pos/till/store/c_Nota.h"
#include "tests/pos/BoxShowsWhole.h"
#include "tests/pos/BoxesTakeTheKeyboard.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StateWait.h"

namespace {

std::string Trimmed(const QString& s) { return rt::Trim(s.toStdString()); }

// A comma that does not stand between groups of three digits.
const char* const kNotAGroup =
    "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
    "(1,500).";
// A line or a total more than a stored bill holds.
const char* const kBillTooLarge = "Angka terlalu besar: jumlah nota melebihi batas.";

class TillScreenTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        if (HasFailure()) return;
        config_ = std::make_unique<testsupport::ScopedEnv>("NUVERO_CONFIG_DIR", dir_.path().c_str());
        // The library works on the program's connection, as after the start-up.
        auto core = std::make_shared<tol::Connect>();
        core->setConnnectionObject(gAdoConnection);
        gCoreConnect = core;
        // The promotion tables, where the database file does not hold them yet.
        for (const char* ddl :
             {"CREATE TABLE [Promosi_Disc] ([Promosi_Code] TEXT(50), [Description] TEXT(255), [Date_From] DATETIME, "
              "[Date_To] DATETIME, [Category] SHORT, [Tipe] SHORT, [nilai] DOUBLE, [qty] DOUBLE)",
              "CREATE TABLE [Promosi_Item] ([Promosi_Code] TEXT(50), [Item Number] TEXT(255), [Description] "
              "TEXT(255))"}) {
            try {
                Exec(ddl);
            } catch (const std::exception&) {
            }
        }
        gUserID = "ani";
        gComputerNo = 1;
        gAllowChangePrice = true;
        gAllowChangeDiscItem = true;
        rt::SetClock(rt::DateTime::fromParts(2026, 12, 14, 10, 0, 0));
        Exec("DELETE FROM [system variabel] WHERE VarName='POS Numbering'");
        AddItem("A1", "Kopi", 10000, 10, 12);
        AddItem("B2", "Teh", 5000, 0, 3);
        AddItem("C3", "Roti", 15000, 0, 0);
    }
    void TearDown() override {
        pos_.reset();
        rt::SetClock(std::nullopt);

        DatabaseFixture::TearDown();
    }

    void AddItem(const std::string& code, const std::string& name, double retail, double disc, double stock,
                 const std::string& cls = "") {
        Exec(
            "INSERT INTO Inventory ([Item Number], Description, Retail, [Discount Percent], [Quantity in Stock], "
            "[Unit of Measure], Class) VALUES ('" +
            code + "', '" + name + "', " + rt::CStr(rt::Variant(retail)) + ", " + rt::CStr(rt::Variant(disc)) + ", " +
            rt::CStr(rt::Variant(stock)) + ", 'PCS', '" + cls + "')");
    }
    void AddPromotion(const std::string& code, const std::string& item, int category, int tipe, double nilai,
                      double qty, const char* from = "#12/1/2026#", const char* to = "#12/31/2026 23:59:59#") {
        Exec("INSERT INTO Promosi_Disc (Promosi_Code, Date_From, Date_To, Category, Tipe, nilai, qty) VALUES ('" +
             code + "', " + from + ", " + to + ", " + std::to_string(category) + ", " + std::to_string(tipe) + ", " +
             rt::CStr(rt::Variant(nilai)) + ", " + rt::CStr(rt::Variant(qty)) + ")");
        Exec("INSERT INTO Promosi_Item (Promosi_Code, [Item Number]) VALUES ('" + code + "', '" + item + "')");
    }

    // The database read-only to the till's connection from now on (true), as
    // a data.mdb the till may only read or a server that takes no writes;
    // writable again (false).
    static void ReadOnly(bool on) {
        if (testsupport::OnPostgres())
            gAdoConnection->Execute(std::string("SET default_transaction_read_only = ") + (on ? "on" : "off"));
        else
            gAdoConnection->Execute(std::string("PRAGMA query_only = ") + (on ? "1" : "0"));
    }
    frmPos& Open() {
        pos_ = std::make_unique<frmPos>();
        pos_->show();
        return *pos_;
    }
    template <class T = QLineEdit>
    T* Box(const char* name) {
        return ui::Find<T>(pos_.get(), name);
    }
    ui::FlexGrid* Grid() { return pos_->Grid(); }
    std::string GridText(int row, int col) { return Trimmed(Grid()->TextMatrix(row, col)); }
    // The sale screen opened, and customer C1 of that name and stored discount,
    // whose balance is over the limit, typed into its box and taken with Enter.
    void TypeCustomer(const std::string& company, int discountPercent) {
        Exec("INSERT INTO Customers ([Customer Number], Company, [Discount Percent], [Credit Balance]) VALUES ('C1', " +
             tol::SqlQuote(company) + ", " + std::to_string(discountPercent) + ", 1000000)");
        modSetting::WriteIni("POS", "Batas Saldo Customer", rt::Variant("50000"));
        Open();
        QLineEdit* customer = Box("txtCustomer");
        customer->setFocus();
        customer->setText("C1");
        QTest::keyClick(customer, Qt::Key_Return);
    }
    // Types an entry into a cell and commits it with Enter.
    void Enter(int row, int col, const char* text) {
        Grid()->setFocus();
        Grid()->setCell(row, col);
        QTest::keyClicks(Grid(), QString(text).left(1));
        QLineEdit* editor = Box("Text1");
        ASSERT_TRUE(editor->isVisible()) << text;
        QTest::keyClicks(editor, QString(text).mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // An open bill with its table, so that items can be entered.
    void OpenBill() {
        Open();
        Box("txtRoomCode")->setText("T1");
    }

    // The stored bill's tax rate, tax and total.
    static std::vector<std::string> StoredTax() {
        auto rs = gAdoConnection->Execute("SELECT [Sales Tax Percent], Tax, [Inv Amount] FROM Invoice");
        std::vector<std::string> out;
        if (rs->EOF_()) return out;
        for (long i = 0; i < 3; ++i) out.push_back(rt::CStr(rs->Fields(i).Value()));
        return out;
    }

    std::unique_ptr<frmPos> pos_;
    std::unique_ptr<testsupport::ScopedEnv> config_;
};

std::string StoredPattern() { return SysVar::GetVar("POS Numbering"); }

}  // namespace

// ---- bill numbers -------------------------------------------------------------------

TEST_F(TillScreenTest, FirstNumberStoresTheDefaultPattern) {
    EXPECT_EQ(c_Nota().NextNumber(), "POS-00001");
    EXPECT_EQ(StoredPattern(), "!POS~@-~$00001");
    EXPECT_EQ(c_Nota().NextNumber(), "POS-00001");  // nothing reserved
    EXPECT_EQ(StoredPattern(), "!POS~@-~$00001");
}

TEST_F(TillScreenTest, NumbersInUseAreSkipped) {
    SysVar::SetVar("POS Numbering", "!POS~@-~$00001");
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('POS-00001')");
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('POS-00002')");
    EXPECT_EQ(c_Nota().NextNumber(), "POS-00003");
    EXPECT_EQ(StoredPattern(), "!POS~@-~$00003");
}

// The numbers the screen showed, stored by other tills before F3: the bill
// is saved under the next free one, and the numbering moves past it.
TEST_F(TillScreenTest, ABillWhoseNumberOtherTillsTookIsSavedUnderTheNextFreeOne) {
    OpenBill();
    ASSERT_EQ(Box("txtNo")->text(), "POS-00001");
    Enter(1, 1, "A1");
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('POS-00001')");
    Exec("INSERT INTO Invoice ([Invoice Number]) VALUES ('POS-00002')");
    const size_t shown = rec_->Count();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), shown) << rec_->Last().prompt;
    EXPECT_EQ(Box("txtNo")->text(), "POS-00003");
    EXPECT_EQ(rt::CLng(gAdoConnection
                           ->Execute("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]='POS-00003' "
                                     "AND [Item Number]='A1'")
                           ->Fields(0L)
                           .Value()),
              1);
    EXPECT_EQ(StoredPattern(), "!POS~@-~$00004");
}

TEST_F(TillScreenTest, NumberingAfterTheResetBeginsWithYearAndMonth) {
    SysVar::SetVar("POS Numbering", "#YY~#MM~$00001");
    EXPECT_EQ(c_Nota().NextNumber(), "261200001");
}

// A new bill whose header the database refuses (on the server it goes with
// the lines): F3 shows one box in the till's words with the log pointer,
// the engine's text in the log; nothing is stored, the bill stays on the
// screen, and F3 saves it once the header is taken.
TEST_F(TillScreenTest, ANewBillWhoseHeaderIsRefusedIsNotSavedAndSaysSo) {
    modError::CloseLog();  // this test's log, in its own folder
    OpenBill();
    Enter(1, 1, "A1");
    FailWrites("INSERT", "Invoice");
    const size_t before = rec_->Count();
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_EQ(rec_->Count(), before + 1);
    const auto& shown = rec_->Shown();
    EXPECT_EQ(shown[before].prompt.rfind("Nota belum tersimpan.\n", 0), 0u) << shown[before].prompt;
    EXPECT_NE(shown[before].prompt.find("tercatat di " + modError::LogFilePath()), std::string::npos)
        << shown[before].prompt;
    EXPECT_EQ(shown[before].prompt.find("injected failure"), std::string::npos) << shown[before].prompt;
    EXPECT_NE(ReadFile(modError::LogFilePath()).find("injected failure"), std::string::npos);
    const auto count = [&](const std::string& table) {
        return rt::CLng(gAdoConnection->Execute("SELECT count(*) FROM [" + table + "]")->Fields(0L).Value());
    };
    EXPECT_EQ(count("Invoice"), 0);
    EXPECT_EQ(count("Invoice Lineitems"), 0);
    EXPECT_EQ(count("FB Room Reservation"), 0);
    EXPECT_EQ(GridText(1, 1), "A1");
    AllowWrites();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(Box("txtNo")->text(), "POS-00001");
    EXPECT_EQ(count("Invoice Lineitems"), 1);
}

// The database failing under the bill numbering: its table damaged
// (dropped), the database read-only to the till, or the numbering's row
// refused when it is written (the number is read but cannot be stored). F3 of a new bill says in one box that the bill
// was not stored and that the database failed, with the log pointer, and names no wrong cause; the log keeps the
// engine's words. The bill stays on the screen, to be saved again.
TEST_F(TillScreenTest, ASaveWhoseNumberingTheDatabaseRefusesIsToldAsADatabaseFailure) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::function<void()> mend;
        std::vector<std::string> logged;  // the engine's words, either engine's
    };
    const Case cases[] = {
        {"read-only", [&] { ReadOnly(true); }, [&] { ReadOnly(false); }, {"readonly", "read-only"}},
        {"numbering not writable",
         [&] { FailWrites("UPDATE", "system variabel"); },
         [&] { AllowWrites(); },
         {"injected failure", "injected failure"}},
        {"no numbering table",
         [&] { Exec("DROP TABLE [system variabel]"); },
         [] {},
         {"no such table: system variabel", "\"system variabel\" does not exist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modError::CloseLog();
        OpenBill();
        ASSERT_EQ(Box("txtNo")->text(), "POS-00001");
        Enter(1, 1, "A1");
        c.damage();
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F3);
        c.mend();
        ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
        const std::string& box = rec_->Last().prompt;
        EXPECT_NE(box.find("Nota belum tersimpan.\n"), std::string::npos) << box;
        EXPECT_NE(box.find("Database tidak dapat menjalankan perintah ini.\n"), std::string::npos) << box;
        EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
        for (const char* wrong :
             {"tidak bisa dibaca", "readonly", "read-only", "injected failure", "no such table", "does not exist"})
            EXPECT_EQ(box.find(wrong), std::string::npos) << box;
        const std::string log = ReadFile(modError::LogFilePath());
        EXPECT_TRUE(log.find(c.logged[0]) != std::string::npos || log.find(c.logged[1]) != std::string::npos) << log;
        EXPECT_EQ(rt::CLng(gAdoConnection->Execute("SELECT count(*) FROM Invoice")->Fields(0L).Value()), 0);
        EXPECT_EQ(GridText(1, 1), "A1");  // the bill stays on the screen, to be saved again
    }
}

// The numbering's table damaged under the sale screen: its start and F2
// each say in one box that the new bill's number cannot be had because the
// database failed, with the log pointer, never the engine's words (in the
// log). F2 then leaves the screen as it was.
TEST_F(TillScreenTest, ANewBillWithoutTheNumberingTableIsToldAsADatabaseFailure) {
    Exec("DROP TABLE [system variabel]");
    modError::CloseLog();
    const auto expectOneBox = [&](const std::string& failed) {
        ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
        const std::string& box = rec_->Last().prompt;
        EXPECT_NE(box.find(failed + "\n\nDatabase tidak dapat menjalankan perintah ini.\n"), std::string::npos) << box;
        EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
        for (const char* engine : {"no such table", "does not exist", "system variabel"})
            EXPECT_EQ(box.find(engine), std::string::npos) << box;
    };
    Open();
    expectOneBox("Nomor nota baru tidak bisa diambil; nota mendapat nomornya saat disimpan.");
    EXPECT_EQ(Box("txtNo")->text(), "");
    const std::string log = ReadFile(modError::LogFilePath());
    EXPECT_NE(log.find("system variabel"), std::string::npos) << log;

    Box("txtRoomCode")->setText("T1");
    rec_->Clear();
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget* w) {
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtTableCode"), "T2");
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtCustomer"), "C1");
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtWaiter"), "Budi");
        QTest::keyClick(w, Qt::Key_F5);
    });
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_TRUE(drive.Done());
    expectOneBox("Nota baru tidak dibuka: nomor nota tidak bisa diambil.");
    EXPECT_EQ(Box("txtRoomCode")->text(), "T1");
}

// The numbering held by other tills' saves at the moment of F3 (a deadlock
// or a serialization failure on the server, the database file busy with
// another till's write on SQLite): the save is run again and stores the
// bill; where every try loses, the cashier reads that the database is busy
// (the file) or that another till took the number (the server), never the
// engine's text; nothing is stored, and the bill stays.
TEST_F(TillScreenTest, ASaveWhoseNumberingAnotherTillHoldsIsRunAgain) {
    const auto refuseNumbering = [&](int times) {
        Native("",
               "CREATE SEQUENCE numbering_tries; CREATE FUNCTION refuse_numbering() RETURNS trigger LANGUAGE plpgsql "
               "AS $$BEGIN IF nextval('numbering_tries') <= " +
                   std::to_string(times) +
                   " THEN RAISE EXCEPTION 'deadlock detected' USING ERRCODE = '40P01'; END IF; RETURN NEW; END$$; "
                   "CREATE TRIGGER refuse_numbering BEFORE UPDATE ON \"system variabel\" FOR EACH ROW EXECUTE "
                   "FUNCTION refuse_numbering()");
    };
    const auto stored = [&] {
        return rt::CLng(gAdoConnection->Execute("SELECT count(*) FROM Invoice")->Fields(0L).Value());
    };
    OpenBill();
    Enter(1, 1, "A1");
    ado::ConnectionPtr otherTill;
    if (testsupport::OnPostgres()) {
        refuseNumbering(1000);
    } else {
        otherTill = OtherTillHoldsTheFile();
    }
    const size_t before = rec_->Count();
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_EQ(rec_->Count(), before + 1);
    // The busy file is told as busy, the number lost on the server as taken.
    const std::string told = testsupport::OnPostgres() ? BillStamp::kNumberTakenMessage : "Database sedang dipakai";
    EXPECT_NE(rec_->Last().prompt.find(told), std::string::npos) << rec_->Last().prompt;
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(GridText(1, 1), "A1");
    // Lost twice only (the server), or the other till done (SQLite): saved.
    if (otherTill) {
        otherTill->RollbackTrans();
        otherTill->Close();
    } else {
        Native("",
               "DROP TRIGGER refuse_numbering ON \"system variabel\"; DROP SEQUENCE numbering_tries; "
               "DROP FUNCTION refuse_numbering()");
        refuseNumbering(2);
    }
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), before + 1) << rec_->Last().prompt;
    EXPECT_EQ(stored(), 1);
}

// "Hapus semua transaksi" and the reset of the numbering from the Setting
// menu, with a bill on the screen (new, or saved before the delete): the
// bill takes the first number of the numbering begun again, and F3 saves it.
TEST_F(TillScreenTest, AfterTheDeleteOfEveryBillAndTheResetTheBillOnTheScreenIsSavedUnderANewNumber) {
    for (const bool savedBefore : {false, true}) {
        SCOPED_TRACE(savedBefore ? "a saved bill" : "a new bill");
        Exec("DELETE FROM Invoice");
        Exec("DELETE FROM [Invoice Lineitems]");
        frmPos& pos = Open();
        Box("txtRoomCode")->setText("T1");
        Enter(1, 1, "A1");
        if (savedBefore) {
            QTest::keyClick(Grid(), Qt::Key_F3);
            ASSERT_EQ(rt::CLng(gAdoConnection->Execute("SELECT count(*) FROM Invoice")->Fields(0L).Value()), 1);
        }
        for (const char* command : {"mnDelTrans", "mnResetNota"}) {
            rec_->QueueAnswer(win::vbYes);
            FormDriver drive;
            drive.When("frmPassword", [](QWidget* w) {
                QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
                QTest::keyClicks(box, "Supervisor");
                QTest::keyClick(box, Qt::Key_Return);
            });
            pos.Menu("mnSet2")->findChild<QAction*>(command)->trigger();
            ASSERT_TRUE(drive.Done()) << command;
        }
        ASSERT_EQ(rec_->Last().prompt, "SELESAI");
        EXPECT_EQ(Box("txtNo")->text(), "261200001");
        const size_t shown = rec_->Count();
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(rec_->Count(), shown) << rec_->Last().prompt;
        EXPECT_EQ(Box("txtNo")->text(), "261200001");
        EXPECT_EQ(rt::CLng(gAdoConnection
                               ->Execute("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]='261200001' "
                                         "AND [Item Number]='A1'")
                               ->Fields(0L)
                               .Value()),
                  1);
        pos_.reset();
    }
}

// Twenty items entered by code and the bill saved: each entry's statement
// brings the item's taxable flag along, so the save reads no flags of its
// own, and the company's revenue account once.
TEST_F(TillScreenTest, TwentyItemsEnteredAndSavedReadTheTaxableFlagsWithTheItemsAndTheSettingsOnce) {
    Exec("UPDATE Inventory SET Taxable=True WHERE [Item Number]='A1'");
    OpenBill();
    std::vector<std::string> statements;
    ado::ObserveStatementsForTests([&](const std::string& sql) { statements.push_back(sql); });
    auto count = [&](const char* part) {
        return std::count_if(statements.begin(), statements.end(),
                             [&](const std::string& sql) { return sql.find(part) != std::string::npos; });
    };
    for (int row = 1; row <= 20; ++row) Enter(row, 1, row % 2 ? "A1" : "B2");
    EXPECT_EQ(count("Taxable FROM Inventory") + count("from [Preferences]"), 0);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ado::ObserveStatementsForTests(nullptr);
    ASSERT_TRUE(pos_->mNota.Saved());
    EXPECT_EQ(count("Taxable FROM Inventory"), 0);
    EXPECT_EQ(count("from [Preferences]"), 1);
    auto stored = [](const char* sql) { return rt::CLng(gAdoConnection->Execute(sql)->Fields(0L).Value()); };
    EXPECT_EQ(stored("SELECT count(*) FROM [Invoice Lineitems] WHERE Taxable"), 10);
    EXPECT_EQ(stored("SELECT count(*) FROM [Invoice Lineitems] WHERE [Item Number]='B2' AND NOT Taxable"), 10);
}

// ---- opening a bill ---------------------------------------------------------------------

TEST_F(TillScreenTest, ScreenOpensANewBillWithTheSettingsRates) {
    modSetting::WriteIni("MAIN", "SetPB", rt::Variant("0.1"));
    modSetting::WriteIni("MAIN", "SetServiceCharge", rt::Variant("0.05"));
    frmPos& pos = Open();
    EXPECT_EQ(pos.mNota.State(), frmPos::StateNew);
    EXPECT_TRUE(pos.mNota.IsNew());
    EXPECT_EQ(Box("txtNo")->text(), "POS-00001");
    EXPECT_EQ(Box("txtPpnPrc")->text(), "10");
    EXPECT_EQ(Box("txtSrvPrc")->text(), "5");
    EXPECT_EQ(Box("txtDiscPrc")->text(), "0");
    EXPECT_EQ(pos.mComments, "POS-1-ani");
    EXPECT_EQ(Grid()->Rows(), 100);
    EXPECT_EQ(Grid()->Cols(), 10);
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 7), "Disc%");
    EXPECT_EQ(Grid()->ColWidth(6), 0);
    EXPECT_EQ(Grid()->ColWidth(9), 0);
}

TEST_F(TillScreenTest, GridColumnsFillTheGridAndShowHeadingsAndNumbersWhole) {
    OpenBill();
    Enter(1, 1, "A1");
    ui::FlexGrid* grid = Grid();
    const QFontMetrics heading(grid->horizontalHeader()->font());
    int shown = 0;
    for (int c = 0; c < frmPos::GridCols; ++c) {
        const int width = grid->columnWidth(c);
        shown += width;
        if (width == 0) continue;
        EXPECT_GE(width, heading.horizontalAdvance(grid->TextMatrix(0, c).trimmed()) + 6) << c;
    }
    // As wide as the grid, leaving room for its scroll bar.
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    EXPECT_LE(shown, grid->viewport()->width());
    EXPECT_GE(shown + scrollBar, grid->viewport()->width());
    // A price is stored padded to 15 characters and shown as its number.
    ASSERT_EQ(grid->TextMatrix(1, 5).size(), 15);
    auto* cells = qobject_cast<QStyledItemDelegate*>(grid->itemDelegate());
    ASSERT_NE(cells, nullptr);
    const QString price = cells->displayText(grid->model()->index(1, 5).data(), grid->locale());
    EXPECT_EQ(price, "10000");
    EXPECT_GE(grid->columnWidth(5), grid->fontMetrics().horizontalAdvance(price));
    // Line numbers of two digits are shown whole.
    grid->setTextMatrix(1, frmPos::colLine, "99");
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.widget = grid;
    const QSize need = cells->sizeHint(option, grid->model()->index(1, frmPos::colLine));
    EXPECT_GE(grid->columnWidth(frmPos::colLine), need.width());
}

TEST_F(TillScreenTest, DiscountInRupiahShowsTheAmountColumn) {
    modSetting::WriteIni("Main", "Pakai Discount Rupiah", rt::Variant("True"));
    Open();
    EXPECT_EQ(Grid()->TextMatrix(0, 6), "Discount");
    EXPECT_GT(Grid()->ColWidth(6), 0);
    EXPECT_EQ(Grid()->ColWidth(7), 0);
}

TEST_F(TillScreenTest, NewBillDialogFillsTheHeader) {
    Open();
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget* w) {
        ui::Find<QLineEdit>(w, "txtTableCode")->setText("T5");
        ui::Find<QLineEdit>(w, "txtCustomer")->setText("C01");
        ui::Find<QLineEdit>(w, "txtWaiter")->setText("Budi");
        ui::Find<QLineEdit>(w, "txtTotalPerson")->setText("abc");
        static_cast<frmTambahNota*>(w)->cmdSave_Click();
    });
    QTest::keyClick(Grid(), Qt::Key_F2);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Box("txtRoomCode")->text(), "T5");
    EXPECT_EQ(Box("txtCustomer")->text(), "C01");
    EXPECT_EQ(Box("txtWaiter")->text(), "Budi");
    EXPECT_EQ(Box("txtTotalPerson")->text(), "0");  // guests that are no number
}

TEST_F(TillScreenTest, ScreenIsActiveAgainWhenTheNewBillDialogCloses) {
    // Without a window manager nobody else gives the keyboard back to the
    // sale screen: the cashier's next keys would go nowhere.
    frmPos& pos = Open();
    pos.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &pos);
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget* w) {
        // The dialog has the keyboard while it is up (a window left over by
        // an earlier test in this process must not keep it).
        w->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_TRUE(drive.Done());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &pos);
}

TEST_F(TillScreenTest, NewBillDialogChecksItsFieldsInOrder) {
    frmTambahNota dialog;
    dialog.show();
    EXPECT_FALSE(dialog.CheckInput());
    EXPECT_EQ(rec_->Last().prompt, "Isi Nomor Meja.");
    ui::Find<QLineEdit>(&dialog, "txtTableCode")->setText("T1");
    EXPECT_FALSE(dialog.CheckInput());
    EXPECT_EQ(rec_->Last().prompt, "Isi Kode Pelanggan.");
    ui::Find<QLineEdit>(&dialog, "txtCustomer")->setText("C");
    EXPECT_FALSE(dialog.CheckInput());
    EXPECT_EQ(rec_->Last().prompt, "Isi Waiter.");
    ui::Find<QLineEdit>(&dialog, "txtWaiter")->setText("W");
    EXPECT_TRUE(dialog.CheckInput());
    EXPECT_EQ(dialog.TotalPerson(), "1");
}

TEST_F(TillScreenTest, OccupiedTableIsTakenOnlyWithYes) {
    frmTambahNota dialog;
    dialog.show();
    QLineEdit* table = ui::Find<QLineEdit>(&dialog, "txtTableCode");
    rec_->QueueAnswer(win::vbNo);
    dialog.TakeChoice(table, "T2", rt::Variant(int32_t(1)), "", "");
    EXPECT_EQ(table->text(), "");
    rec_->QueueAnswer(win::vbYes);
    dialog.TakeChoice(table, "T2", rt::Variant(int32_t(1)), "", "");
    EXPECT_EQ(table->text(), "T2");
    dialog.TakeChoice(table, "T3", rt::Variant(int32_t(0)), "", "");
    EXPECT_EQ(table->text(), "T3");
    EXPECT_EQ(rec_->Count(), 2u);
}

// F2 on a new bill with a line not saved yet stores it, as F4 would, before
// the new-bill dialog: a dialog left by Keluar leaves the stored bill on the
// screen.
TEST_F(TillScreenTest, NewBillSavesTheBillOnTheScreenFirst) {
    OpenBill();
    Enter(1, 1, "A1");
    const size_t shown = rec_->Count();
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget* w) { static_cast<frmTambahNota*>(w)->cmdExit_Click(); });
    QTest::keyClick(Grid(), Qt::Key_F2);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(rec_->Count(), shown) << rec_->Last().prompt;
    EXPECT_TRUE(pos_->mNota.Saved());
    EXPECT_EQ(Box("txtNo")->text(), "POS-00001");
    EXPECT_EQ(GridText(1, 1), "A1");
    EXPECT_EQ(rt::CLng(gAdoConnection
                           ->Execute("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]='POS-00001' "
                                     "AND [Item Number]='A1'")
                           ->Fields(0L)
                           .Value()),
              1);
}

TEST_F(TillScreenTest, DiscardGivesTheUnsavedNumberAgain) {
    OpenBill();
    Enter(1, 1, "A1");
    QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Box("txtNo")->text(), "POS-00001");
    EXPECT_EQ(GridText(1, 1), "");
    EXPECT_EQ(pos_->mNota.State(), frmPos::StateNew);
}

// ---- keys --------------------------------------------------------------------------------

TEST_F(TillScreenTest, F1ShowsTheHelpText) {
    Open();
    QTest::keyClick(Grid(), Qt::Key_F1, Qt::ShiftModifier);  // with or without Shift
    ASSERT_EQ(rec_->Count(), 1u);
    const std::vector<std::string> lines = rt::Split(rec_->Last().prompt, "\n");
    auto line = [&](const std::string& key) {
        for (const std::string& l : lines)
            if (l.rfind(key + " - ", 0) == 0) return l;
        return std::string();
    };
    auto squeezed = [](std::string text) {  // without blanks and the mark of the Alt key
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '&'; }), text.end());
        return rt::LCase(text);
    };
    // A key that does what a button does is listed with the button's words.
    const std::pair<const char*, int> keyButtons[] = {
        {"F2", 0}, {"F3", 3},  {"F4", 1},   {"F5", 2},     {"F6", 10},    {"F7", 4},     {"F8", 5},
        {"F9", 7}, {"F10", 8}, {"F12", 11}, {"Ctrl+L", 6}, {"Ctrl+S", 9}, {"Ctrl+X", 12}};
    for (const auto& [key, button] : keyButtons) {
        const std::string caption =
            Box<QPushButton>(("cmdButtons" + std::to_string(button)).c_str())->text().toStdString();
        const std::string words = squeezed(caption.substr(0, caption.rfind('-')));
        EXPECT_NE(squeezed(line(key)).find(words), std::string::npos) << key << ": " << line(key) << " / " << caption;
    }
    EXPECT_EQ(line("F1"), "F1 - Help");
    EXPECT_EQ(line("Shift+F4"), "Shift+F4 - Nota Retur");
    EXPECT_EQ(line("DEL"), "DEL - Hapus satu baris nota.");
    EXPECT_EQ(line("F11"), "F11 - Cetak Order");
}

TEST_F(TillScreenTest, MenuKeysPopUpTheirMenus) {
    frmPos& pos = Open();
    const std::pair<std::pair<Qt::Key, Qt::KeyboardModifiers>, const char*> cases[] = {
        {{Qt::Key_L, Qt::ControlModifier}, "mnLp"},
        {{Qt::Key_S, Qt::ControlModifier}, "mnSet2"},
        {{Qt::Key_F12, Qt::NoModifier}, "mnTr"},  // the "Proses - F12" button's menu
    };
    for (const auto& [key, menu] : cases) {
        QTest::keyClick(Grid(), key.first, key.second);
        EXPECT_TRUE(pos.Menu(menu)->isVisible()) << menu;
        pos.Menu(menu)->hide();
    }
    QTest::keyClick(Grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(pos.Menu("mnLp")->isVisible());  // Ctrl alone only
    EXPECT_NE(pos.Menu("mnTr")->findChild<QAction*>("mnNotaRetur"), nullptr);
}

TEST_F(TillScreenTest, CtrlPWritesTheStoredBillsTaxRate) {
    OpenBill();
    Enter(1, 1, "A1");
    auto storedRate = [] {
        float rate = -1;
        modSQL::SQLINTO("select [sales tax percent] from invoice where [invoice number]='POS-00001'", {{0, rate}});
        return rate;
    };
    // A bill not stored yet has no row to change.
    rec_->QueueInput("11");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rec_->Last().prompt, "Enter PPN Percent");
    EXPECT_EQ(storedRate(), -1);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    // A percent typed is stored as a fraction and the bill shown again.
    rec_->QueueInput("11");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(storedRate(), 0.11f);
    EXPECT_EQ(Box("txtPpnPrc")->text(), "11");
    rec_->QueueInputCancel();
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(storedRate(), 0.11f);
}

TEST_F(TillScreenTest, F6PopsUpThePaymentMenuAndItsEntriesPay) {
    frmPos& pos = Open();
    QMenu* menu = pos.Menu("mnBayar");
    // With or without Shift, Ctrl or Alt; the menu opens at the pointer and
    // takes the keys until it closes.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        QTest::keyClick(Grid(), Qt::Key_F6, mods);
        ASSERT_TRUE(menu->isVisible()) << mods;
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
    }
    std::vector<std::string> captions;
    for (QAction* a : menu->actions()) captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Pembayaran dengan Tunai / cash", "Pembayaran dengan Kartu Kredit",
                                        "Pembayaran dengan On Account / kredit", "Pembayaran dengan Banyak Cara"}));
    // Each entry chosen from the keyboard runs its payment; the screen as
    // the login leaves it, with no bill to pay, is refused by each the same way.
    for (int entry = 0; entry < 4; ++entry) {
        QTest::keyClick(Grid(), Qt::Key_F6);
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        for (int down = 0; down <= entry; ++down) QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), menu->actions()[entry]);
        const size_t shown = rec_->Count();
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_FALSE(menu->isVisible());
        ASSERT_EQ(rec_->Count(), shown + 1) << entry;
        EXPECT_EQ(rec_->Last().prompt,
                  "Tidak ada nota di layar.\nTekan F2 untuk membuat nota baru, atau F7 untuk membuka nota yang belum "
                  "dibayar.");
    }
}

TEST_F(TillScreenTest, CtrlXEndsTheProgram) {
    Open();
    QTest::keyClick(Grid(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(gQuit);
    EXPECT_FALSE(pos_->isVisible());
}

TEST_F(TillScreenTest, TaxFixActsOnlyOnAStoredBill) {
    // A stored bill has its date, as every save writes it.
    Exec(
        "INSERT INTO Invoice ([Invoice Number], [Invoice Date], [Sales Tax Percent]) VALUES ('POS-00001', #3/14/2026#, "
        "0)");
    Open();  // a new bill: POS-00002
    Box("txtNo")->setText("POS-00001");
    rec_->QueueInput("10");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    double rate = -1;
    modSQL::SQLINTO("select [sales tax percent] from invoice where [invoice number]='POS-00001'", {{0, rate}});
    EXPECT_EQ(rate, 0);  // a new unsaved bill changes nothing stored
}

// Ctrl+P takes its answer as every rate box takes it, or refuses it as a
// rate box does (never rounded); the stored bill's rate, tax and total
// change together and the screen shows the bill as stored.
TEST_F(TillScreenTest, TaxFixTakesTheRateAsARateBoxAndKeepsTheBillWhole) {
    OpenBill();
    Enter(1, 1, "C3");  // 15,000
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    using Stored = std::vector<std::string>;
    // The PPN box shows the stored rate as it is typed: "10" for 0.1.
    const auto shown = [](const std::string& stored) {
        return stored == "1" ? "100" : stored == "0.1" ? "10" : stored == "0.01" ? "1" : "1.5";
    };
    const struct {
        const char* typed;
        const char* message;  // empty: taken
        Stored after;
    } cases[] = {
        {"10", "", {"0.1", "1500", "16500"}},
        {"1", "", {"0.01", "150", "15150"}},
        {"1.5", "", {"0.015", "225", "15225"}},
        {"0.1", "", {"0.1", "1500", "16500"}},
        {"-1", "Persen tidak boleh kurang dari 0.", {"0.1", "1500", "16500"}},
        {"abc", "\"abc\" bukan angka.", {"0.1", "1500", "16500"}},
        {"1,5", kNotAGroup, {"0.1", "1500", "16500"}},
        {"150", "PPN paling besar 100 %.", {"0.1", "1500", "16500"}},
        {"9.99999",
         "PPN tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.",
         {"0.1", "1500", "16500"}},
        {"99999999999999", "Angka terlalu besar.", {"0.1", "1500", "16500"}},
        {"", "", {"0.1", "1500", "16500"}},  // no answer: nothing changes
        {"100", "", {"1", "15000", "30000"}},
    };
    for (const auto& c : cases) {
        const size_t before = rec_->Count();
        rec_->QueueInput(c.typed);
        QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(rec_->Count(), before + (*c.message ? 2 : 1)) << c.typed;  // the question, the refusal
        if (*c.message) {
            EXPECT_EQ(rec_->Last().prompt, c.message) << c.typed;
        }
        EXPECT_EQ(StoredTax(), c.after) << c.typed;
        EXPECT_EQ(Box("txtPpnPrc")->text().toStdString(), shown(c.after[0])) << c.typed;
        EXPECT_EQ(rt::Replace(Box<ui::AmountBox>("txtTotal")->text().toStdString(), ",", ""), c.after[2] + ".00")
            << c.typed;
    }
    // A paid bill is not changed.
    Exec("UPDATE Invoice SET Paid=True");
    rec_->QueueInput("10");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(StoredTax(), (Stored{"1", "15000", "30000"}));
}

// ---- items, prices and totals --------------------------------------------------------------

TEST_F(TillScreenTest, ItemCodeFillsItsRowAndQuantityRecomputes) {
    OpenBill();
    Enter(1, 1, "A1");
    EXPECT_EQ(GridText(1, 2), "Kopi");
    EXPECT_EQ(GridText(1, 3), "1");
    EXPECT_EQ(GridText(1, 4), "PCS");
    EXPECT_EQ(GridText(1, 5), "10000");
    EXPECT_EQ(GridText(1, 8), "9,000.00");
    EXPECT_EQ(Grid()->Col(), 3);  // on to the quantity
    Enter(1, 3, "3");
    EXPECT_EQ(GridText(1, 7), "10");
    EXPECT_EQ(GridText(1, 6), "3000");
    EXPECT_EQ(GridText(1, 8), "27,000.00");
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_TRUE(Box<QPushButton>("cmdLovStock")->isVisible());  // the pick button at the next code cell
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtSubTotal")), 27000);
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtTtlQty")), 3);
}

// The pick button stands inside the code cell, against its right edge, and
// leaves the description beside it uncovered.
TEST_F(TillScreenTest, PickButtonStaysInsideTheCodeCell) {
    OpenBill();
    Enter(1, 1, "A1");
    Enter(1, 3, "1");
    ui::FlexGrid* grid = Grid();
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_EQ(grid->Col(), 1);
    auto* pick = Box<QPushButton>("cmdLovStock");
    ASSERT_TRUE(pick->isVisible());
    // Everything in the coordinates of the grid's viewport, where the cells are drawn.
    QWidget* cells = grid->viewport();
    const QRect button(cells->mapFromGlobal(pick->mapToGlobal(QPoint(0, 0))), pick->size());
    const QRect code = grid->visualRect(grid->model()->index(2, 1));
    const QRect description = grid->visualRect(grid->model()->index(2, 2));
    EXPECT_TRUE(code.contains(button)) << "button " << button.x() << "," << button.y() << " " << button.width() << "x"
                                       << button.height() << " cell " << code.x() << "," << code.y() << " "
                                       << code.width() << "x" << code.height();
    EXPECT_EQ(button.right(), code.right());
    EXPECT_EQ(button.top(), code.top());
    EXPECT_EQ(button.bottom(), code.bottom());
    EXPECT_FALSE(button.intersects(description));
    EXPECT_GT(code.width(), button.width() + grid->fontMetrics().horizontalAdvance("A1"));
}

TEST_F(TillScreenTest, TotalsFollowTheRates) {
    AddItem("X", "Paket", 100000, 0, 0);
    OpenBill();
    Box("txtDiscPrc")->setText("0.1");
    Box("txtSrvPrc")->setText("0.05");
    Box("txtPpnPrc")->setText("0.1");
    Enter(1, 1, "X");
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtDiscAmount")), 10000);
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtSrvAmount")), 4500);
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtPpnAmount")), 9450);
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtTotal")), 103950);
    EXPECT_EQ(Box<ui::AmountBox>("txtDisplay")->text(), "         103950");
    EXPECT_EQ(pos_->mBill.Totals().service, rt::Currency::fromInt(4500));
    EXPECT_EQ(pos_->mBill.Totals().tax, rt::Currency::fromInt(9450));
}

// A service rate set as 0.05 is 0.05, not the binary fraction a Single holds:
// 0.05 x 18,810 = 940.5 goes to the even 940.
TEST_F(TillScreenTest, ServiceRateOfTheSettingsIsTheDecimalTyped) {
    AddItem("S1", "Nasi", 18810, 0, 0);
    modSetting::WriteIni("MAIN", "SetServiceCharge", rt::Variant("0.05"));
    OpenBill();
    Enter(1, 1, "S1");
    EXPECT_EQ(pos_->mBill.serviceRate, rt::Exact::fromRaw(50000));
    EXPECT_EQ(pos_->mBill.Totals().service, rt::Currency::fromInt(940));
    EXPECT_EQ(Box<ui::AmountBox>("txtSrvAmount")->text(), "940.00");
}

// The stored header takes the rates and amounts of the model: 0.05 as typed
// in the settings, and 0.05 x 18,810 stored as 940.
TEST_F(TillScreenTest, ServiceOfTheModelIsStoredInTheHeader) {
    AddItem("S1", "Nasi", 18810, 0, 0);
    modSetting::WriteIni("MAIN", "SetServiceCharge", rt::Variant("0.05"));
    OpenBill();
    Enter(1, 1, "S1");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT [Tax 2], [Sales Tax Percent 2], [Inv Amount] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Tax 2"]), rt::Currency::fromInt(940));
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent 2"]), 0.05f);
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(18810 + 940));
}

// A bill whose totals need 16 significant digits (more than the 15 a double
// keeps), near the largest amount a money column stores exactly
// (549,755,813,888): the stored header keeps every one of them.
TEST_F(TillScreenTest, HeaderAmountsKeepEveryDigitNearTheLimit) {
    OpenBill();
    Box("txtDiscPrc")->setText("0.1");
    Box("txtSrvPrc")->setText("0.05");
    Box("txtPpnPrc")->setText("0.1");
    Enter(1, 1, "C3");
    Enter(1, 3, "42777");
    Enter(1, 5, "12345678.1237");
    const rt::Currency subTotal = rt::Currency::fromRaw(5281110730975149);  // 528,111,073,097.5149
    const rt::Currency discount = rt::Currency::fromInt(52811107310);
    const rt::Currency service = rt::Currency::fromInt(23764998289);
    const rt::Currency tax = rt::Currency::fromInt(49906496408);
    const rt::Currency total = rt::Currency::fromRaw(5489714604845149);  // 548,971,460,484.5149
    const till::BillTotals t = pos_->mBill.Totals();
    EXPECT_EQ(t.subTotal, subTotal);
    EXPECT_EQ(t.total, total);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : std::string());
    auto rs = gAdoConnection->Execute(
        "SELECT [Inv Amount], Disc_Amount_1, [Tax 2], Tax, Discount, "
        "[Sales Tax Percent], [Sales Tax Percent 2] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), total);
    EXPECT_EQ(rt::CCur((*rs)["Disc_Amount_1"]), discount);
    EXPECT_EQ(rt::CCur((*rs)["Tax 2"]), service);
    EXPECT_EQ(rt::CCur((*rs)["Tax"]), tax);
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.1f);
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent"]), 0.1f);
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent 2"]), 0.05f);
}

// What is typed into the grid goes to the bill model as the decimal typed.
TEST_F(TillScreenTest, TypedQuantityAndPriceGoToTheModelExactly) {
    OpenBill();
    Enter(1, 1, "C3");
    Enter(1, 3, "0.333");
    Enter(1, 5, "12345678");
    const till::BillLine& line = pos_->mBill.Line(0);
    EXPECT_EQ(line.qty, rt::Exact::fromRaw(333000));
    EXPECT_EQ(line.price, rt::Currency::fromInt(12345678));
    EXPECT_EQ(line.amount, rt::Currency::fromRaw(41111107740));  // 4,111,110.774
    EXPECT_EQ(GridText(1, 8), "4,111,110.77");
    EXPECT_EQ(pos_->mBill.Totals().total, rt::Currency::fromRaw(41111107740));
    Enter(1, 7, "10");  // a rate typed as a percent
    EXPECT_EQ(pos_->mBill.Line(0).rate, rt::Exact::fromRaw(100000));
    EXPECT_EQ(pos_->mBill.Line(0).discount, rt::Currency::fromInt(411111));  // 411,111.0774 to whole Rupiah
}

// Prices of up to eleven digits keep every digit from the entry through the
// line amount, the totals, the save, the reopening and the receipt.
TEST_F(TillScreenTest, PricesKeepEveryDigitFromEntryToTheReceipt) {
    const struct {
        const char* code;
        int64_t price;
        const char* shown;
    } cases[] = {{"M1", 1, "1.00"},
                 {"M2", 12345678, "12,345,678.00"},
                 {"M3", 23456789, "23,456,789.00"},
                 {"M4", 99999999999, "99,999,999,999.00"}};
    for (const auto& c : cases) AddItem(c.code, "Barang " + std::string(c.code), static_cast<double>(c.price), 0, 0);
    OpenBill();
    for (int i = 0; i < 4; ++i) Enter(i + 1, 1, cases[i].code);
    auto expectLines = [&](const char* when) {
        ASSERT_EQ(pos_->mBill.Count(), 4) << when;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pos_->mBill.Line(i).price, rt::Currency::fromInt(cases[i].price)) << when << " " << cases[i].code;
            EXPECT_EQ(pos_->mBill.Line(i).amount, rt::Currency::fromInt(cases[i].price))
                << when << " " << cases[i].code;
            EXPECT_EQ(GridText(i + 1, 8), cases[i].shown) << when;
        }
        EXPECT_EQ(pos_->mBill.Totals().total, rt::Currency::fromInt(100035802467)) << when;
        EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), "100,035,802,467.00") << when;
    };
    expectLines("entered");

    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Price, Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
    for (const auto& c : cases) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::CCur((*rs)["Price"]), rt::Currency::fromInt(c.price)) << c.code;
        EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(c.price)) << c.code;
        rs->MoveNext();
    }
    pos_->EditNota("POS-00001");
    expectLines("reopened");

    // The receipt, to a print file.
    const std::string file = dir_.file("nota.txt");
    modSetting::WriteIni("POS", "Draft", rt::Variant("1"));
    modSetting::WriteIni("POS", "PrintDestination", rt::Variant("1"));
    modSetting::WriteIni("Main", "PrintFile", rt::Variant(file));
    modSetting::WriteIni("POS", "LenChar", rt::Variant("60"));
    gCetakNota = true;
    gW_NamaBrg = 12;
    gW_Harga = 20;
    gW_Total = 20;
    modLPT::SetViewer([](const std::string&) {});
    QTest::keyClick(Grid(), Qt::Key_F4);
    modLPT::EndPrint();
    modLPT::SetViewer(nullptr);
    const std::string printed = ReadFile(file);
    for (const auto& c : cases) EXPECT_NE(printed.find(c.shown), std::string::npos) << c.code;
    EXPECT_NE(printed.find("TOTAL  :    100,035,802,467.00"), std::string::npos) << printed;
}

TEST_F(TillScreenTest, DiscountRateTypedAsPercentWithEnter) {
    OpenBill();
    QLineEdit* disc = Box("txtDiscPrc");
    disc->setFocus();
    disc->setText("10");
    QTest::keyClick(disc, Qt::Key_Return);
    EXPECT_EQ(disc->text(), "10");
    EXPECT_EQ(pos_->mBill.discountRate, rt::Exact::fromRaw(100000));
    disc->setText("1");
    QTest::keyClick(disc, Qt::Key_Return);
    EXPECT_EQ(disc->text(), "1");
    EXPECT_EQ(pos_->mBill.discountRate, rt::Exact::fromRaw(10000));
}

TEST_F(TillScreenTest, PromotionsAtEntry) {
    AddPromotion("P1", "B2", 2, 0, 1, 3);                            // Extra Qty: buy 3
    AddPromotion("P2", "C3", 4, 0, 7500, 0);                         // Set One Price
    AddPromotion("P3", "A1", 1, 2, 50, 0, "#12/14/2026 11:00:00#");  // starts later today
    OpenBill();
    Enter(1, 1, "B2");
    EXPECT_EQ(Grid()->CellForeColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(GridText(1, 9), "Category=2;Qty=3;Nilai=1;Disc=0;P1");
    Enter(2, 1, "C3");
    EXPECT_EQ(GridText(2, 5), "7500");
    EXPECT_EQ(GridText(2, 8), "7,500.00");
    Enter(3, 1, "A1");
    EXPECT_EQ(GridText(3, 9), "");  // not active yet
    EXPECT_EQ(Grid()->CellForeColor(3, 1), QColor(Qt::black));
}

TEST_F(TillScreenTest, QuantityKeyAndEditorPaths) {
    OpenBill();
    Enter(1, 1, "A1");
    Grid()->setCell(1, 5);
    rec_->QueueInput("4");
    QTest::keyClick(Grid(), Qt::Key_Slash);
    EXPECT_EQ(GridText(1, 3), "4");
    EXPECT_EQ(GridText(1, 8), "36,000.00");

    gAllowChangePrice = false;
    Grid()->setFocus();
    Grid()->setCell(1, 5);
    QTest::keyClick(Grid(), Qt::Key_7);
    EXPECT_FALSE(Box("Text1")->isVisible());  // the price is not to be typed
    Grid()->setCell(1, 3);
    QTest::keyClick(Grid(), Qt::Key_Period);
    EXPECT_FALSE(Box("Text1")->isVisible());  // a full stop starts nothing
    QTest::keyClick(Grid(), Qt::Key_9);
    ASSERT_TRUE(Box("Text1")->isVisible());
    QTest::keyClick(Box("Text1"), Qt::Key_Escape);
    EXPECT_FALSE(Box("Text1")->isVisible());
    EXPECT_EQ(GridText(1, 3), "4");  // dropped
}

TEST_F(TillScreenTest, ReturnNoteTakesQuantitiesNegative) {
    OpenBill();
    pos_->mRetur = true;
    Enter(1, 1, "A1");
    EXPECT_EQ(GridText(1, 3), "-1");
    Enter(1, 3, "3");
    EXPECT_EQ(GridText(1, 3), "-3");
    EXPECT_EQ(GridText(1, 8), "-27,000.00");
}

TEST_F(TillScreenTest, DeletingAMiddleLineMovesTheRestUp) {
    AddPromotion("P1", "C3", 2, 0, 1, 3);
    OpenBill();
    Enter(1, 1, "A1");
    Enter(2, 1, "B2");
    Enter(3, 1, "C3");
    Grid()->setFocus();
    Grid()->setCell(2, 1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(GridText(2, 1), "C3");
    EXPECT_EQ(GridText(2, 9), "Category=2;Qty=3;Nilai=1;Disc=0;P1");
    EXPECT_EQ(GridText(3, 1), "");
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtSubTotal")), 9000 + 15000);
    Grid()->setCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    Grid()->setCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(GridText(1, 1), "");
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtTotal")), 0);
}

// However the cashier moves on from the empty row after the last line (the
// arrow keys, Page Down, a click further down), the next item goes on that
// row: the grid never shows a line below an empty row, and the totals, the
// customer display and the stored bill hold every line it shows.
struct RowMove {
    const char* name;
    void (*move)(ui::FlexGrid*);
};

class TillScreenRowMoveTest : public TillScreenTest, public ::testing::WithParamInterface<RowMove> {};

const RowMove kRowMoves[] = {
    {"Down", [](ui::FlexGrid* g) { QTest::keyClick(g, Qt::Key_Down); }},
    {"Down_Down",
     [](ui::FlexGrid* g) {
         QTest::keyClick(g, Qt::Key_Down);
         QTest::keyClick(g, Qt::Key_Down);
     }},
    {"PageDown", [](ui::FlexGrid* g) { QTest::keyClick(g, Qt::Key_PageDown); }},
    {"Click_row_3",
     [](ui::FlexGrid* g) {
         const QRect cell = g->visualRect(g->model()->index(3, frmPos::colKode));
         QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
     }},
};

TEST_P(TillScreenRowMoveTest, AnItemEnteredPastAnEmptyRowIsChargedAndStored) {
    AddItem("N50", "Nasi", 50000, 0, 10);
    AddItem("E10", "Es", 10000, 0, 10);
    Open();
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget* w) {
        ui::Find<QLineEdit>(w, "txtTableCode")->setText("T4");
        ui::Find<QLineEdit>(w, "txtCustomer")->setText("C1");
        ui::Find<QLineEdit>(w, "txtWaiter")->setText("Budi");
        static_cast<frmTambahNota*>(w)->cmdSave_Click();
    });
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_TRUE(drive.Done());
    const auto typeItem = [this](const char* code) {
        QTest::keyClicks(Grid(), QString(code).left(1));
        QTest::keyClicks(Box("Text1"), QString(code).mid(1));
        QTest::keyClick(Box("Text1"), Qt::Key_Return);
        QTest::keyClick(Grid(), Qt::Key_Return);  // past the quantity
    };
    typeItem("N50");
    ASSERT_EQ(Grid()->Row(), 2);
    GetParam().move(Grid());
    EXPECT_EQ(Grid()->Row(), 2);
    typeItem("E10");
    EXPECT_EQ(GridText(2, frmPos::colKode), "E10");
    EXPECT_EQ(GridText(3, frmPos::colKode), "");
    EXPECT_EQ(GridText(3, frmPos::colJumlah), "");
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtSubTotal")), 60000);
    const double total = frmPos::Amount(Box<ui::AmountBox>("txtTotal"));
    EXPECT_DOUBLE_EQ(frmPos::Amount(Box<ui::AmountBox>("txtDisplay")), total);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    const std::string bill = tol::SqlQuote(Box("txtNo")->text().toStdString());
    const auto value = [](const std::string& sql) {
        return rt::CDbl(gAdoConnection->Execute(sql)->Fields(0L).Value());
    };
    EXPECT_EQ(value("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + bill), 2);
    EXPECT_EQ(value("SELECT sum(Amount) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + bill), 60000);
    EXPECT_EQ(value("SELECT [Inv Amount] FROM Invoice WHERE [Invoice Number]=" + bill), total);
}

INSTANTIATE_TEST_SUITE_P(PastTheEmptyRow, TillScreenRowMoveTest, ::testing::ValuesIn(kRowMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TillScreenTest, StoredLineIsDeletedOnlyWithThePassword) {
    OpenBill();
    Enter(1, 1, "A1");
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number]) VALUES ('POS-00001', 'A1')");
    int32_t line = 0;
    modSQL::SQLINTO("select max([Line Number]) from [Invoice Lineitems]", {{0, line}});
    pos_->mBill.SetLineNumber(0, line);  // as a save leaves it
    FormDriver drive;
    drive.When("frmPassword", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    Grid()->setFocus();
    Grid()->setCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(GridText(1, 1), "A1");
    int32_t count = -1;
    modSQL::SQLINTO("select count(*) from [Invoice Lineitems]", {{0, count}});
    EXPECT_EQ(count, 1);
}

TEST_F(TillScreenTest, StockNoteOfTheCurrentItem) {
    OpenBill();
    Grid()->setFocus();
    Grid()->setCell(2, 2);
    Grid()->setCell(2, 1);  // an empty row
    EXPECT_EQ(ui::Find<QLabel>(pos_.get(), "lblMsg")->text().toStdString(), "Sisa  Qty. 0\nCalc Qty.  0");
    Enter(1, 1, "A1");
    Grid()->setCell(1, 1);
    EXPECT_EQ(ui::Find<QLabel>(pos_.get(), "lblMsg")->text().toStdString(), "Sisa  Qty. 12\nCalc Qty.  12");
}

TEST_F(TillScreenTest, EnteringAnItemShowsItsStockNoteFromTheEntrysOwnRead) {
    // A bill on an occupied table holds 2 of A1; A1 has a regular promotion
    // running; another table's bill, not occupied, holds 5 more.
    Exec("INSERT INTO [FB Room] ([Room Code], Status, Nota) VALUES ('T7', 1, 'POS-00070')");
    Exec("INSERT INTO [FB Room] ([Room Code], Status, Nota) VALUES ('T8', 0, 'POS-00080')");
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity) VALUES ('POS-00070', 'A1', 2)");
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity) VALUES ('POS-00080', 'A1', 5)");
    AddPromotion("P1", "A1", 1, 2, 0.1, 0);
    OpenBill();
    // The cashier's keys go to the sale screen: the grid takes them back
    // after the entry, passing the code cell, which shows the note.
    pos_->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), pos_.get());
    QLabel* note = ui::Find<QLabel>(pos_.get(), "lblMsg");
    const std::string expected = "Sisa  Qty. 12\nOrder Qty. 2\nCalc Qty.  10\n Promo Regular";
    const ado::StatementCounts before = gAdoConnection->provider().counts();
    Enter(1, 1, "A1");
    // The item with its promotion, stock and quantity on open bills in one statement.
    EXPECT_EQ((gAdoConnection->provider().counts() - before).statements, 1);
    EXPECT_EQ(note->text().toStdString(), expected);
    EXPECT_EQ(Grid()->Col(), frmPos::colQty);
    EXPECT_FALSE(Box<QPushButton>("cmdLovStock")->isVisible());
    // The same note when the cursor comes back to the code cell, read afresh;
    // and a stock changed meanwhile shows there, not the entry's.
    Exec("UPDATE Inventory SET [Quantity in Stock]=11 WHERE [Item Number]='A1'");
    Grid()->setCell(1, 1);
    EXPECT_EQ(note->text().toStdString(), "Sisa  Qty. 11\nOrder Qty. 2\nCalc Qty.  9\n Promo Regular");
    // An item typed in small letters is the same item.
    Grid()->setCell(2, 2);
    Enter(2, 1, "b2");
    EXPECT_EQ(note->text().toStdString(), "Sisa  Qty. 3\nCalc Qty.  3");
    // A code that is no item's any more still shows what open bills hold of it.
    Exec("INSERT INTO [Invoice Lineitems] ([Invoice Number], [Item Number], Quantity) VALUES ('POS-00070', 'X9', 4)");
    Grid()->setTextMatrix(3, 1, "X9");
    Grid()->setCell(3, 1);
    EXPECT_EQ(note->text().toStdString(), "Sisa  Qty. 0\nOrder Qty. 4\nCalc Qty.  -4");
}

TEST_F(TillScreenTest, AListRowWithoutCodeOpensTheWholeItemList) {
    OpenBill();
    Enter(1, 1, "A1");  // the cell editor, hidden again, held "A1"
    long rows = -1;
    FormDriver drive;
    drive.When("frmLov", [&rows](QWidget* w) {
        rows = static_cast<frmLov*>(w)->Rows().RecordCount();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    pos_->ItemChosen("");  // as the list hands back a row whose code is Null
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(rows, 3);
}

// An item imported from a workbook is offered by the sale screen's item list
// as one the item form made; an item an earlier import stored without a
// class is offered too, a "NON STOCK" item is not.
TEST_F(TillScreenTest, TheItemListOffersImportedItems) {
    tol::Inventory made;  // as the item form makes a new item
    made.setItemNumber("FORM");
    ASSERT_TRUE(made.Save(true));
    Exec("INSERT INTO Inventory ([Item Number], Description) VALUES ('LAMA', 'Impor lama')");
    AddItem("N1", "Kantong", 1, 0, 0, "NON STOCK");
    office::XlsxWriter book;
    auto& sheet = book.Sheet("Sheet1");
    sheet.SetText(1, 2, "KODE");
    const char* row[] = {"MINUM", "IMP1", "Kopi impor", "GLS"};
    for (long c = 1; c <= 4; ++c) sheet.SetText(2, c, row[c - 1]);
    for (long c = 5; c <= 9; ++c) sheet.SetNumber(2, c, 1);
    const std::string path = dir_.file("items.xlsx");
    ASSERT_TRUE(book.Save(path)) << book.LastError();

    OpenBill();
    rec_->QueueInput(path);
    pos_->Menu("mnSet2")->findChild<QAction*>("mnImpExcel")->trigger();
    ASSERT_EQ(rec_->Last().prompt, "Import selesai: 1 baris disimpan.");
    auto classOf = [this](const char* code) {
        const rt::Variant v =
            gAdoConnection->Execute(std::string("SELECT Class FROM Inventory WHERE [Item Number]='") + code + "'")
                ->Fields(0L)
                .Value();
        return v.isNull() ? std::string("<null>") : rt::CStr(v);
    };
    EXPECT_EQ(classOf("IMP1"), classOf("FORM"));

    std::vector<std::string> offered;
    FormDriver drive;
    drive.When("frmLov", [&offered](QWidget* w) {
        RecordsetModel& rows = static_cast<frmLov*>(w)->Rows();
        for (int r = 0; r < rows.RecordCount(); ++r)
            offered.push_back(rows.index(r, rows.ColumnOf("Item Number")).data().toString().toStdString());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    Grid()->setFocus();
    Grid()->setCell(1, 1);
    QPushButton* pick = Box<QPushButton>("cmdLovStock");
    ASSERT_TRUE(pick->isVisible());
    QTest::mouseClick(pick, Qt::LeftButton);
    EXPECT_TRUE(drive.Done());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"A1", "B2", "C3", "FORM", "IMP1", "LAMA"}));
}

// ---- the item search ----------------------------------------------------------------------

TEST_F(TillScreenTest, ItemSearchIsAPrefixMatchTakenLiterally) {
    AddItem("K%1", "Kue%", 1, 0, 0);
    AddItem("K_2", "Kue_", 1, 0, 0);
    AddItem("KX3", "Kuex", 1, 0, 0);
    AddItem("N1", "Kantong", 1, 0, 0, "NON STOCK");
    auto codes = [](const std::string& sql) {
        std::vector<std::string> r;
        auto rs = gAdoConnection->Execute(sql);
        while (!rs->EOF_()) {
            r.push_back(rt::CStr((*rs)["Item Number"]));
            rs->MoveNext();
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(codes(frmPos::DaftarStockSql(1, "K%")), std::vector<std::string>{"K%1"});
    EXPECT_EQ(codes(frmPos::DaftarStockSql(1, "k_")), std::vector<std::string>{"K_2"});
    EXPECT_EQ(codes(frmPos::DaftarStockSql(1, "k")), (std::vector<std::string>{"K%1", "KX3", "K_2"}));
    EXPECT_EQ(codes(frmPos::DaftarStockSql(2, "kue")), (std::vector<std::string>{"K%1", "KX3", "K_2"}));
    EXPECT_EQ(codes(frmPos::DaftarStockSql(1, "it's")), std::vector<std::string>{});
    EXPECT_EQ(codes(frmPos::DaftarStockSql(1, "")).size(), 7u);  // every item, NON STOCK too
}

// ---- the customer box -------------------------------------------------------------------------

TEST_F(TillScreenTest, SwipedCustomerNotFoundKeptWithYes) {
    Open();
    QLineEdit* customer = Box("txtCustomer");
    customer->setFocus();
    customer->setText(";12345?");
    rec_->QueueAnswer(win::vbYes);  // not registered: go on
    rec_->QueueAnswer(win::vbYes);  // low balance: go on
    QTest::keyClick(customer, Qt::Key_Return);
    EXPECT_EQ(customer->text(), "12345");
    ASSERT_EQ(rec_->Count(), 2u);
    EXPECT_EQ(rec_->Shown()[0].prompt, "Nomor pelanggan tidak ada atau belum terdaftar.\nMau diteruskan ?");
    EXPECT_EQ(rec_->Shown()[1].prompt,
              "Saldo Kredit diperkirakan tidak mencukupi.\n[Credit Balance] sekarang Rp.0\nMau diteruskan.");
    EXPECT_EQ(pos_->mCustomer, "12345");
}

// The screen closed while a customer number not yet looked up is in its box
// (the focus leaves the box as the window goes) looks nothing up: the bill
// it would go on is gone.
TEST_F(TillScreenTest, TheScreenClosedWithACustomerTypedLooksNothingUp) {
    Open();
    pos_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    QLineEdit* customer = Box("txtCustomer");
    customer->setFocus();
    QTest::keyClicks(customer, "ZZ9");
    ASSERT_EQ(QApplication::focusWidget(), customer);
    pos_.reset();
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(TillScreenTest, CustomerDiscountBecomesTheBillRate) {
    TypeCustomer("PT Maju", 5);
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(Box("txtDiscPrc")->text(), "5");
    EXPECT_EQ(ui::Find<QLabel>(pos_.get(), "lblCust")->text().toStdString(), "PT Maju\nCr.Balance 1000000");
}

// The rate boxes show a rate whole, a percent with four places or a fraction
// below 1 % with six, beside their captions, each read whole and clear of
// its box.
TEST_F(TillScreenTest, RateBoxesShowRatesWholeBesideTheirCaptions) {
    Open();
    const struct {
        const char* caption;
        const char* box;
    } lines[] = {{"Discount (-)", "txtDiscPrc"}, {"Service Charge", "txtSrvPrc"}, {"P P N  ", "txtPpnPrc"}};
    for (const auto& line : lines) {
        QLineEdit* box = Box(line.box);
        for (const char* rate : {"12.3456", "0.001234", "0.000001", "100"})
            EXPECT_TRUE(boxshowswhole::ShowsWhole(box, rate)) << line.box << " " << rate;
        QLabel* caption = nullptr;
        for (QLabel* l : pos_->findChildren<QLabel*>())
            if (l->text() == line.caption) caption = l;
        ASSERT_NE(caption, nullptr) << line.caption;
        caption->ensurePolished();
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text().trimmed()), caption->contentsRect().width())
            << line.caption;
        EXPECT_LT(caption->geometry().right(), box->x()) << line.caption;
    }
}

// A customer whose name is too long for the label under the grid: the name
// takes the lines the label has but the last, ending with "...", and the
// balance stays in sight under it.
TEST_F(TillScreenTest, ALongCustomerNameLeavesTheBalanceInSight) {
    TypeCustomer("PT Sumber Makmur Sejahtera Abadi Jaya Sentosa Nusantara Raya Indah Permai Lestari Bersama Makmur", 0);
    auto* label = ui::Find<QLabel>(pos_.get(), "lblCust");
    const QStringList lines = label->text().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last().toStdString(), "Cr.Balance 1000000");
    EXPECT_TRUE(lines.first().startsWith("PT Sumber Makmur")) << lines.first().toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QChar(0x2026))) << lines[lines.size() - 2].toStdString();
    const QFontMetrics fm = label->fontMetrics();
    EXPECT_LE(lines.size() * fm.lineSpacing(), label->contentsRect().height());
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
}

// A customer's stored discount above 100 % is refused in words and not
// charged: the bill goes on with the rate it has without a customer's
// discount (the settings' 2 %), never the rate of the customer before; F3
// stores it.
TEST_F(TillScreenTest, ACustomersDiscountAbove100PercentIsRefusedAndNotCharged) {
    Exec(
        "INSERT INTO Customers ([Customer Number], Company, [Discount Percent], [Credit Balance]) "
        "VALUES ('C10', 'PT Sepuluh', 10, 1000000)");
    Exec(
        "INSERT INTO Customers ([Customer Number], Company, [Discount Percent], [Credit Balance]) "
        "VALUES ('C2', 'PT Besar', 150, 1000000)");
    modSetting::WriteIni("POS", "Batas Saldo Customer", rt::Variant("50000"));
    modSetting::WriteIni("POS", "SetDiscPrc", rt::Variant("0.02"));
    OpenBill();
    Enter(1, 1, "C3");
    QLineEdit* customer = Box("txtCustomer");
    const struct {
        const char* code;
        const char* rate;  // the bill's discount rate afterwards
        const char* told;
    } cases[] = {{"C10", "0.1", ""}, {"C2", "0.02", "Discount paling besar 100 %."}};
    for (const auto& c : cases) {
        rec_->Clear();
        customer->setFocus();
        customer->setText(c.code);
        QTest::keyClick(customer, Qt::Key_Return);
        if (*c.told) {
            ASSERT_EQ(rec_->Count(), 1u) << c.code;
            EXPECT_EQ(rec_->Last().prompt, c.told);
        } else {
            EXPECT_EQ(rec_->Count(), 0u) << c.code;
        }
        EXPECT_EQ(pos_->mBill.discountRate.text(), c.rate) << c.code;
    }
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Discount, Disc_Amount_1, [Inv Amount] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.02f);
    EXPECT_EQ(rt::CCur((*rs)["Disc_Amount_1"]), rt::Currency::fromInt(300));
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(14700));
}

TEST_F(TillScreenTest, CardReaderHandOff) {
    Open();
    QLineEdit* customer = Box("txtCustomer");
    customer->setFocus();
    win::SaveSetting("Orvel Card Reader", "Main", "Status", "1");
    win::SaveSetting("Orvel Card Reader", "Main", "Customer Code", "C77");
    FormDriver drive;
    drive.When("frmTambahNota", [](QWidget*) { ADD_FAILURE() << "F2 in the customer box is the card reader's"; });
    QTest::keyClick(customer, Qt::Key_F2);
    EXPECT_EQ(customer->text(), "C77");
    EXPECT_EQ(win::GetSetting("Orvel Card Reader", "Main", "Status"), "0");
    win::DeleteSetting("Orvel Card Reader", "Main", "Status");
    QTest::keyClick(customer, Qt::Key_F2);  // a missing status reads as 2
    EXPECT_EQ(rec_->Last().prompt, "Saldo tidak cukup.");
}

// ---- the texts the cashier types ----------------------------------------------------------

namespace {

// A text box (the cell editor Text1 with the grid's column it is opened
// on), the width of the column its text is stored in, and the statements
// that read the stored text back.
struct StoredText {
    const char* box;
    int col;
    int width;
    std::vector<const char*> stored;
};

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
const QString kAcute = QString::fromUtf8("e\xCC\x81");         // e and its accent: two characters, seen as one
const QString kKo = QString::fromUtf8("\xE0\xB8\x81");         // a Thai letter

// `n` letters of box `i`'s own, so that no two boxes' texts are alike.
QString Letters(size_t i, int n) { return QString(n, QChar('a' + int(i))); }

// A text pasted into box `i` of a column `width` wide, and what the box
// keeps of it: cut to the width, only between whole characters.
struct Pasted {
    const char* what;
    std::function<QString(size_t i, int width)> text, kept;
};
const std::vector<Pasted>& Pastes() {
    static const std::vector<Pasted> pastes = {
        {"letters of two bytes", [](size_t i, int w) { return QString(w + 45, QChar(0x00E0 + int(i))); },
         [](size_t i, int w) { return QString(w, QChar(0x00E0 + int(i))); }},
        {"an emoji as the last character", [](size_t i, int w) { return Letters(i, w - 1) + kSmile + "zz"; },
         [](size_t i, int w) { return Letters(i, w - 1) + kSmile; }},
        {"a letter and its accent across the width", [](size_t i, int w) { return Letters(i, w - 1) + kAcute; },
         [](size_t i, int w) { return Letters(i, w - 1); }},
        {"emoji only", [](size_t, int w) { return kSmile.repeated(w + 10); },
         [](size_t, int w) { return kSmile.repeated(w); }},
        // The boundary finder puts a boundary inside an emoji after a Thai letter.
        {"a Thai letter and an emoji at the width",
         [](size_t i, int w) { return Letters(i, w - 2) + kKo + kSmile + "C"; },
         [](size_t i, int w) { return Letters(i, w - 2) + kKo + kSmile; }},
    };
    return pastes;
}

// Each box's text as the bill of that number stored it: what the box kept.
void ExpectStored(const std::vector<StoredText>& cases, const Pasted& pasted, const QString& number) {
    for (size_t i = 0; i < cases.size(); ++i)
        for (const char* stored : cases[i].stored) {
            auto rs = gAdoConnection->Execute(std::string(stored) +
                                              " WHERE [Invoice Number]=" + tol::SqlQuote(number.toStdString()));
            ASSERT_FALSE(rs->EOF_()) << stored;
            const QString text = QString::fromStdString(rt::CStr(rs->Fields(0L).Value()));
            EXPECT_TRUE(text == pasted.kept(i, cases[i].width))
                << pasted.what << ", " << stored << ": " << text.toStdString();
        }
}

// The boxes shown, in order.
std::vector<std::string> Prompts(const win::DialogRecorder& rec) {
    std::vector<std::string> told;
    for (const win::ShownBox& box : rec.Shown()) told.push_back(box.prompt);
    return told;
}
// The only boxes of a bill whose customer was pasted: what the customer
// check asks of a customer that is not registered (Yes to both).
const std::vector<std::string> kAskedOfAnUnregisteredCustomer = {
    "Nomor pelanggan tidak ada atau belum terdaftar.\nMau diteruskan ?",
    "Saldo Kredit diperkirakan tidak mencukupi.\n[Credit Balance] sekarang Rp.0\nMau diteruskan."};

}  // namespace

// A text pasted into a box of the sale screen is cut to what its column
// holds, counted as the column counts characters and only between whole
// characters, and F3 stores the bill with each text as its box holds it:
// the header's boxes and the cell editor of an open item's name and unit.
TEST_F(TillScreenTest, EachTextBoxOfTheSaleScreenTakesNoMoreThanItsColumnHolds) {
    AddItem("999", "Lain-lain", 1000, 0, 0);
    const std::vector<StoredText> cases = {
        {"txtNo", -1, 255, {}},  // a new bill is stored under the number it draws
        {"txtRoomCode", -1, 255, {"SELECT [Room Number] FROM [FB Room Reservation]"}},
        {"txtWaiter", -1, 255, {"SELECT Waiter FROM [FB Room Reservation]"}},
        {"Text1", frmPos::colNama, 255, {"SELECT Description FROM [Invoice Lineitems]"}},
        {"Text1", frmPos::colSatuan, 255, {"SELECT Unit FROM [Invoice Lineitems]"}},
        {"txtCustomer",
         -1,
         255,
         {"SELECT [Sold to Customer] FROM Invoice", "SELECT [Ship to Customer] FROM Invoice",
          "SELECT [Customer Code] FROM [FB Room Reservation]"}},
    };
    for (const Pasted& pasted : Pastes()) {
        SCOPED_TRACE(pasted.what);
        rec_->Clear();
        OpenBill();
        Enter(1, frmPos::colKode, "999");
        for (size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].col >= 0) {
                Grid()->setFocus();
                Grid()->setCell(1, cases[i].col);
                QTest::keyClicks(Grid(), "L");
            }
            QLineEdit* box = Box(cases[i].box);
            ASSERT_TRUE(box->isVisible()) << cases[i].box;
            formkeys::Paste(box, pasted.text(i, cases[i].width));
            EXPECT_TRUE(box->text() == pasted.kept(i, cases[i].width))
                << cases[i].box << " holds " << box->text().toStdString();
            if (cases[i].col >= 0) QTest::keyClick(box, Qt::Key_Return);
        }
        QTest::keyClick(Box(cases.back().box), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
        EXPECT_EQ(Prompts(*rec_), kAskedOfAnUnregisteredCustomer);
        ExpectStored(cases, pasted, Box("txtNo")->text());
    }
}

// The new-bill dialog's boxes take no more than the columns of the bill
// they fill, as the sale screen's do: F5 hands the texts as the boxes hold
// them to the sale screen, and F3 stores them.
TEST_F(TillScreenTest, EachTextBoxOfTheNewBillDialogTakesNoMoreThanItsColumnHolds) {
    const std::vector<StoredText> cases = {
        {"txtTableCode", -1, 255, {"SELECT [Room Number] FROM [FB Room Reservation]"}},
        {"txtCustomer",
         -1,
         255,
         {"SELECT [Sold to Customer] FROM Invoice", "SELECT [Customer Code] FROM [FB Room Reservation]"}},
        {"txtWaiter", -1, 255, {"SELECT Waiter FROM [FB Room Reservation]"}},
    };
    for (const Pasted& pasted : Pastes()) {
        SCOPED_TRACE(pasted.what);
        rec_->Clear();
        Open();
        FormDriver drive;
        drive.When("frmTambahNota", [&](QWidget* w) {
            for (size_t i = 0; i < cases.size(); ++i) {
                QLineEdit* box = ui::Find<QLineEdit>(w, cases[i].box);
                formkeys::Paste(box, pasted.text(i, cases[i].width));
                EXPECT_TRUE(box->text() == pasted.kept(i, cases[i].width))
                    << cases[i].box << " holds " << box->text().toStdString();
            }
            QTest::keyClick(ui::Find<QLineEdit>(w, cases.back().box), Qt::Key_F5);
        });
        QTest::keyClick(Grid(), Qt::Key_F2);
        ASSERT_TRUE(drive.Done());
        Enter(1, frmPos::colKode, "A1");
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
        EXPECT_EQ(Prompts(*rec_), kAskedOfAnUnregisteredCustomer);
        ExpectStored(cases, pasted, Box("txtNo")->text());
    }
}

namespace {

// A text with a control character pasted into a box, and the refusal that
// names the box.
struct ControlText {
    const char* box;
    QString pasted;
    const char* refusal;
};

std::string Refusal(const char* start) { return std::string(start) + ", yang tidak bisa disimpan: hapus dulu."; }

}  // namespace

// A control character pasted into a box of the sale screen's header (a tab,
// an escape that the receipt printer would take as a command, DEL, a C1
// control such as CSI) is refused by each command that stores or prints the
// header (F3, F5, the split) in one box naming the box, also where the box
// takes the keyboard and the header box's editing finishes (the customer
// is not looked up): the box has the focus and keeps the text, and nothing
// is stored. Put right, the bill is stored. (The number box stores nothing:
// whatever is typed there, the bill is stored under its own number.)
TEST_F(TillScreenTest, AControlCharacterInAHeaderBoxIsRefusedNamingTheBox) {
    const ControlText cases[] = {
        {"txtCustomer", "Budi\tSantoso", "Pelanggan berisi karakter kontrol (0x09)"},
        {"txtWaiter", "Ani\x1b@", "Waiter berisi karakter kontrol (0x1B)"},
        {"txtRoomCode", "T1\x7f", "Meja berisi karakter kontrol (0x7F)"},
        {"txtCustomer", "Budi\xC2\x9bSantoso", "Pelanggan berisi karakter kontrol (0x9B)"},
        {"txtWaiter", "Ani\xC2\x85", "Waiter berisi karakter kontrol (0x85)"},
        {"txtRoomCode", "T1\xC2\x80", "Meja berisi karakter kontrol (0x80)"},
    };
    // A command, and the one box it is pressed in (all when none): Enter in
    // the customer box looks the customer up.
    const std::tuple<const char*, std::function<void(QLineEdit*)>, const char*> commands[] = {
        {"F3", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_F3); }, nullptr},
        {"F5", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_F5); }, nullptr},
        {"split", [this](QLineEdit*) { pos_->Menu("mnTr")->findChild<QAction*>("mnSplitBill")->trigger(); }, nullptr},
        {"Enter", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }, "txtCustomer"},
    };
    for (const ControlText& c : cases) {
        for (const auto& [key, command, only] : commands) {
            if (only && only != std::string(c.box)) continue;
            SCOPED_TRACE(std::string(c.box) + ", " + key);
            OpenBill();
            pos_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
            Enter(1, frmPos::colKode, "A1");
            rec_->Clear();
            boxestakethekeyboard::From(*rec_);
            QLineEdit* box = Box(c.box);
            formkeys::Paste(box, c.pasted);
            command(box);
            boxestakethekeyboard::AfterTheBoxes();
            ASSERT_EQ(rec_->Count(), 1u);
            EXPECT_EQ(rec_->Last().prompt, Refusal(c.refusal));
            EXPECT_FALSE(pos_->mNota.Saved());
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), c.pasted);
            EXPECT_EQ(rt::CLng(gAdoConnection->Execute("SELECT COUNT(*) FROM Invoice")->Fields(0L).Value()), 0);
            EXPECT_EQ(
                rt::CLng(gAdoConnection->Execute("SELECT COUNT(*) FROM [FB Room Reservation]")->Fields(0L).Value()), 0);
            if (key != std::string("F3")) continue;
            box->setText("X1");
            QTest::keyClick(box, Qt::Key_F3);
            EXPECT_TRUE(pos_->mNota.Saved()) << rec_->Last().prompt;
            Exec("DELETE FROM [Invoice Lineitems]");
            Exec("DELETE FROM [FB Room Reservation]");
            Exec("DELETE FROM Invoice");
        }
    }
}

// A control character pasted into a text cell (code, name, unit) is refused
// by Enter, naming the cell: the editor stays open on the text, the line
// keeps what it had, and F3 stores the line without it.
TEST_F(TillScreenTest, AControlCharacterInATextCellIsRefusedNamingTheCell) {
    AddItem("999", "Lain-lain", 1000, 0, 0);
    struct Case {
        int col;
        ControlText text;
    };
    const Case cases[] = {
        {frmPos::colKode,
         {"Text1",
          "A\x1b"
          "1",
          "Kode berisi karakter kontrol (0x1B)"}},
        {frmPos::colNama, {"Text1", "Kopi\x1bSusu", "Nama Barang berisi karakter kontrol (0x1B)"}},
        {frmPos::colSatuan, {"Text1", "Gls\t", "Satuan berisi karakter kontrol (0x09)"}},
        {frmPos::colNama, {"Text1", "Kopi\xC2\x9bSusu", "Nama Barang berisi karakter kontrol (0x9B)"}},
    };
    OpenBill();
    pos_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    Enter(1, frmPos::colKode, "999");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.refusal);
        rec_->Clear();
        Grid()->setFocus();
        Grid()->setCell(1, c.col);
        QTest::keyClicks(Grid(), "L");
        QLineEdit* editor = Box("Text1");
        formkeys::Paste(editor, c.text.pasted);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(rec_->Count(), 1u);
        EXPECT_EQ(rec_->Last().prompt, Refusal(c.text.refusal));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), c.text.pasted);
        EXPECT_EQ(GridText(1, frmPos::colKode), "999");
        EXPECT_EQ(GridText(1, frmPos::colNama), "Lain-lain");
        EXPECT_EQ(GridText(1, frmPos::colSatuan), "PCS");
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
    auto rs = gAdoConnection->Execute("SELECT [Item Number], Description, Unit FROM [Invoice Lineitems]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CStr(rs->Fields(0L).Value()) + "|" + rt::CStr(rs->Fields(1L).Value()) + "|" +
                  rt::CStr(rs->Fields(2L).Value()),
              "999|Lain-lain|PCS");
}

// The new-bill dialog refuses a control character in its boxes when F5
// accepts it, naming the box, as the sale screen does: the dialog stays
// open on the box with its text, and no bill opens.
TEST_F(TillScreenTest, AControlCharacterInABoxOfTheNewBillDialogIsRefusedNamingTheBox) {
    const ControlText cases[] = {
        {"txtTableCode", "T\t1", "Meja berisi karakter kontrol (0x09)"},
        {"txtCustomer", "C1\x1b", "Pelanggan berisi karakter kontrol (0x1B)"},
        {"txtWaiter", "Ani\x7f", "Waiter berisi karakter kontrol (0x7F)"},
        {"txtTableCode", "T1\xC2\x9b", "Meja berisi karakter kontrol (0x9B)"},
        {"txtCustomer", "C1\xC2\x90", "Pelanggan berisi karakter kontrol (0x90)"},
        {"txtWaiter", "Ani\xC2\x9f", "Waiter berisi karakter kontrol (0x9F)"},
    };
    Open();
    const QString number = Box("txtNo")->text();
    FormDriver drive;
    drive.When("frmTambahNota", [&](QWidget* w) {
        for (const ControlText& c : cases) {
            SCOPED_TRACE(c.box);
            for (const ControlText& other : cases) ui::Find<QLineEdit>(w, other.box)->setText("X1");
            rec_->Clear();
            QLineEdit* box = ui::Find<QLineEdit>(w, c.box);
            formkeys::Paste(box, c.pasted);
            QTest::keyClick(box, Qt::Key_F5);
            ASSERT_EQ(rec_->Count(), 1u);
            EXPECT_EQ(rec_->Last().prompt, Refusal(c.refusal));
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), box);  // the dialog's own focus: it need not be the active window
            EXPECT_EQ(box->text(), c.pasted);
        }
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_TRUE(drive.Done());
    EXPECT_EQ(Box("txtNo")->text(), number);
    EXPECT_EQ(Box("txtRoomCode")->text(), "");
    EXPECT_EQ(rt::CLng(gAdoConnection->Execute("SELECT COUNT(*) FROM Invoice")->Fields(0L).Value()), 0);
}

// "Ganti Nomor Bill" refuses a new number that holds a control character
// (a tab, an escape or a CSI the receipt would print) or is longer than the
// bill's number column, in one box naming it: the bill keeps its number,
// its lines and payments stay under it. A number put right renumbers it.
TEST_F(TillScreenTest, TheRenumberRefusesANumberTheBillCannotBeStoredUnder) {
    const std::pair<std::string, const char*> cases[] = {
        {"N\t9", "Nomor Bill pengganti berisi karakter kontrol (0x09), yang tidak bisa disimpan: hapus dulu."},
        {"N\x1b"
         "9",
         "Nomor Bill pengganti berisi karakter kontrol (0x1B), yang tidak bisa disimpan: hapus dulu."},
        {"N\xC2\x9b"
         "9",
         "Nomor Bill pengganti berisi karakter kontrol (0x9B), yang tidak bisa disimpan: hapus dulu."},
        {std::string(256, 'N'), "Nomor Bill pengganti berisi 256 karakter: paling banyak 255 karakter."},
        {"N-9", "Selesai nomor sudah diganti !"},
    };
    OpenBill();
    Enter(1, frmPos::colKode, "A1");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    const std::string number = Box("txtNo")->text().toStdString();
    for (const auto& [typed, told] : cases) {
        SCOPED_TRACE(told);
        rec_->Clear();
        rec_->QueueInput(typed);
        FormDriver drive;
        drive.When("frmPassword", [](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, "Supervisor");
            QTest::keyClick(box, Qt::Key_Return);
        });
        pos_->Menu("mnTr")->findChild<QAction*>("mnChangeBillNo")->trigger();
        ASSERT_TRUE(drive.Done());
        ASSERT_EQ(rec_->Count(), 2u);  // the input box, then one message
        EXPECT_EQ(rec_->Last().prompt, told);
        const std::string now = typed == "N-9" ? typed : number;
        EXPECT_EQ(Box("txtNo")->text().toStdString(), now);
        for (const char* table : {"Invoice", "[Invoice Lineitems]", "[FB Room Reservation]"})
            EXPECT_EQ(rt::CLng(gAdoConnection
                                   ->Execute(std::string("SELECT COUNT(*) FROM ") + table +
                                             " WHERE [Invoice Number]=" + tol::SqlQuote(now))
                                   ->Fields(0L)
                                   .Value()),
                      1)
                << table;
    }
}

// ---- numbers the cashier types --------------------------------------------------------------

namespace {

// A rate box left as a person leaves it: Enter, Tab, or a click on the grid.
enum class Leave { Enter, Tab, Mouse };

void TypeInto(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace

// A rate the bill cannot hold is refused with a message, whichever way the
// box is left: the program goes on, the box shows the rate the bill keeps,
// and F3 stores that rate.
TEST_F(TillScreenTest, RateBoxesRefuseWhatTheBillCannotHold) {
    AddItem("M4", "Mahal", 99999999999, 0, 0);
    OpenBill();
    Enter(1, 1, "M4");
    pos_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    struct Case {
        const char* box;
        Leave leave;
        const char* typed;
        const char* message;
    } cases[] = {
        {"txtDiscPrc", Leave::Enter, "99999999999999", "Angka terlalu besar."},
        {"txtDiscPrc", Leave::Tab, "99999999999999", "Angka terlalu besar."},
        {"txtDiscPrc", Leave::Mouse, "99999999999999", "Angka terlalu besar."},
        {"txtPpnPrc", Leave::Enter, "99999999999999", "Angka terlalu besar."},
        {"txtPpnPrc", Leave::Mouse, "99999999999999", "Angka terlalu besar."},
        {"txtSrvPrc", Leave::Tab, "99999999999999", "Angka terlalu besar."},
        {"txtSrvPrc", Leave::Enter, "99999999999999", "Angka terlalu besar."},
        // A rate fits its column, but takes more than the whole.
        {"txtPpnPrc", Leave::Enter, "9999999", "PPN paling besar 100 %."},
        {"txtSrvPrc", Leave::Mouse, "9999999", "Service Charge paling besar 100 %."},
        {"txtSrvPrc", Leave::Enter, "101", "Service Charge paling besar 100 %."},
        {"txtDiscPrc", Leave::Tab, "150", "Discount paling besar 100 %."},
        {"txtPpnPrc", Leave::Mouse, "0.12345678",
         "Persen tidak bisa disimpan setepat itu: paling banyak 7 angka, 6 di belakang titik."},
        {"txtDiscPrc", Leave::Enter, "-1", "Persen tidak boleh kurang dari 0."},
        {"txtSrvPrc", Leave::Enter, "-1", "Persen tidak boleh kurang dari 0."},
        {"txtPpnPrc", Leave::Tab, "-1", "Persen tidak boleh kurang dari 0."},
        {"txtPpnPrc", Leave::Enter, "abc", "\"abc\" bukan angka."},
        {"txtSrvPrc", Leave::Mouse, "12abc", "\"12abc\" bukan angka."},
        {"txtDiscPrc", Leave::Tab, "abc", "\"abc\" bukan angka."},
        {"txtDiscPrc", Leave::Enter, "1,5", kNotAGroup},
        {"txtSrvPrc", Leave::Tab, "1,5", kNotAGroup},
        {"txtPpnPrc", Leave::Mouse, "1,5", kNotAGroup},
    };
    for (const Case& c : cases) {
        QLineEdit* box = Box(c.box);
        const size_t before = rec_->Count();
        TypeInto(box, c.typed);
        if (c.leave == Leave::Enter)
            QTest::keyClick(box, Qt::Key_Return);
        else if (c.leave == Leave::Tab)
            QTest::keyClick(box, Qt::Key_Tab);
        else
            QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
        ASSERT_EQ(rec_->Count(), before + 1) << c.box << " " << c.typed;
        EXPECT_EQ(rec_->Last().prompt, c.message) << c.box << " " << c.typed;
        EXPECT_EQ(box->text(), "0") << c.box << " " << c.typed;
    }
    EXPECT_EQ(pos_->mBill.discountRate, rt::Exact());
    EXPECT_EQ(pos_->mBill.serviceRate, rt::Exact());
    EXPECT_EQ(pos_->mBill.taxRate, rt::Exact());
    EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), "99,999,999,999.00");

    // What is taken shows as the back office shows a rate: from 1 % up the
    // percent, below 1 % the fraction; an emptied box is 0.
    const struct {
        const char* box;
        Leave leave;
        const char* typed;
        const char* shown;
    } taken[] = {
        {"txtSrvPrc", Leave::Enter, "1", "1"},     {"txtPpnPrc", Leave::Enter, "1", "1"},
        {"txtDiscPrc", Leave::Enter, "1", "1"},    {"txtPpnPrc", Leave::Tab, "1.5", "1.5"},
        {"txtSrvPrc", Leave::Enter, "100", "100"}, {"txtPpnPrc", Leave::Enter, "", "0"},
        {"txtDiscPrc", Leave::Tab, "", "0"},       {"txtSrvPrc", Leave::Tab, "5", "5"},
        {"txtDiscPrc", Leave::Tab, "0.1", "10"},   {"txtPpnPrc", Leave::Enter, "0.005", "0.005"},
        {"txtPpnPrc", Leave::Tab, "0", "0"},
    };
    for (const auto& c : taken) {
        QLineEdit* box = Box(c.box);
        const size_t before = rec_->Count();
        TypeInto(box, c.typed);
        QTest::keyClick(box, c.leave == Leave::Enter ? Qt::Key_Return : Qt::Key_Tab);
        EXPECT_EQ(rec_->Count(), before) << c.box << " " << c.typed;
        EXPECT_EQ(box->text(), c.shown) << c.box << " " << c.typed;
        EXPECT_FALSE(box->hasFocus()) << c.box << " " << c.typed;
    }
    EXPECT_EQ(pos_->mBill.serviceRate, rt::Exact::fromRaw(50000));
    EXPECT_EQ(pos_->mBill.taxRate, rt::Exact());
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Discount, [Sales Tax Percent], [Sales Tax Percent 2] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.1f);
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent"]), 0.0f);
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent 2"]), 0.05f);
}

// One reading of a rate box whatever leaves it (Enter, Tab, a click on the
// grid, or F3 pressed while still in the box): 1 or more a percent, below 1
// a fraction, past 100 % or past four places of a percent refused (never
// rounded). What F3 then stores in the bill's row, on a bill of 100,000; a
// refused rate is stored by no way out, and F3 pressed in the box stores
// nothing then.
TEST_F(TillScreenTest, EveryWayOutOfARateBoxReadsItAlike) {
    AddItem("X", "Paket", 100000, 0, 0);
    OpenBill();
    pos_->activateWindow();  // Tab moves the focus only in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    Enter(1, 1, "X");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    enum Way { ByEnter, ByTab, ByClick, ByF3 };
    const char* const places = " tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    const struct {
        const char* box;
        const char* typed;
        Way way;
        const char* stored;   // the rate F3 stores
        std::string refusal;  // empty: taken
    } cases[] = {
        {"txtSrvPrc", "1", ByEnter, "0.01", ""},
        {"txtSrvPrc", "1", ByTab, "0.01", ""},
        {"txtSrvPrc", "1", ByClick, "0.01", ""},
        {"txtSrvPrc", "1", ByF3, "0.01", ""},
        {"txtDiscPrc", "1", ByTab, "0.01", ""},
        {"txtDiscPrc", "1", ByClick, "0.01", ""},
        {"txtDiscPrc", "1", ByF3, "0.01", ""},
        {"txtPpnPrc", "1", ByTab, "0.01", ""},
        {"txtPpnPrc", "1", ByF3, "0.01", ""},
        {"txtPpnPrc", "10", ByClick, "0.1", ""},
        {"txtSrvPrc", "0.1", ByF3, "0.1", ""},
        {"txtDiscPrc", "100", ByF3, "1", ""},
        {"txtPpnPrc", "1.2345", ByTab, "0.012345", ""},
        {"txtSrvPrc", "150", ByTab, "0", "Service Charge paling besar 100 %."},
        {"txtSrvPrc", "150", ByF3, "0", "Service Charge paling besar 100 %."},
        {"txtDiscPrc", "1,500", ByEnter, "0", "Discount paling besar 100 %."},
        {"txtPpnPrc", "100.01", ByClick, "0", "PPN paling besar 100 %."},
        {"txtPpnPrc", "9.99999", ByEnter, "0", std::string("PPN") + places},
        {"txtDiscPrc", "39.99999", ByTab, "0", std::string("Discount") + places},
        {"txtSrvPrc", "1.000001", ByF3, "0", std::string("Service Charge") + places},
        {"txtSrvPrc", "1.000001", ByClick, "0", std::string("Service Charge") + places},
        {"txtDiscPrc", "1", ByEnter, "0.01", ""},
        {"txtPpnPrc", "1", ByEnter, "0.01", ""},
        {"txtPpnPrc", "1", ByClick, "0.01", ""},
        {"txtDiscPrc", "150", ByClick, "0", "Discount paling besar 100 %."},
        {"txtPpnPrc", "150", ByEnter, "0", "PPN paling besar 100 %."},
        {"txtDiscPrc", "150", ByF3, "0", "Discount paling besar 100 %."},
        {"txtDiscPrc", "9.99999", ByTab, "0", std::string("Discount") + places},
        {"txtPpnPrc", "9.99999", ByClick, "0", std::string("PPN") + places},
        {"txtSrvPrc", "9.99999", ByF3, "0", std::string("Service Charge") + places},
    };
    const auto column = [](const std::string& box) {
        return box == "txtDiscPrc"  ? std::pair{"Discount", "Disc_Amount_1"}
               : box == "txtSrvPrc" ? std::pair{"[Sales Tax Percent 2]", "[Tax 2]"}
                                    : std::pair{"[Sales Tax Percent]", "Tax"};
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.box) + " " + c.typed + " " + std::to_string(c.way);
        QLineEdit* box = Box(c.box);
        const size_t before = rec_->Count();
        TypeInto(box, c.typed);
        switch (c.way) {
        case ByEnter: QTest::keyClick(box, Qt::Key_Return); break;
        case ByTab: QTest::keyClick(box, Qt::Key_Tab); break;
        case ByClick: QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 40)); break;
        case ByF3: QTest::keyClick(box, Qt::Key_F3); break;
        }
        if (c.refusal.empty()) {
            EXPECT_EQ(rec_->Count(), before) << what;
        } else {
            ASSERT_EQ(rec_->Count(), before + 1) << what;
            EXPECT_EQ(rec_->Last().prompt, c.refusal) << what;
            EXPECT_EQ(box->text(), "0") << what;  // the box shows the rate the bill keeps
        }
        if (c.way != ByF3) QTest::keyClick(Grid(), Qt::Key_F3);
        const auto [rateColumn, amountColumn] = column(c.box);
        auto rs = gAdoConnection->Execute(std::string("SELECT ") + rateColumn + ", " + amountColumn +
                                          ", [Inv Amount] FROM Invoice");
        ASSERT_FALSE(rs->EOF_()) << what;
        const rt::Exact rate = rt::ExactOf(rs->Fields(0L).Value());
        EXPECT_EQ(rate.text(), c.stored) << what;
        // The amount and the total the stored rate charges on 100,000.
        const rt::Currency amount = rt::Round(rate * rt::Currency::fromInt(100000), 0);
        EXPECT_EQ(rt::CCur(rs->Fields(1L).Value()), amount) << what;
        const rt::Currency total = std::string(c.box) == "txtDiscPrc" ? rt::Currency::fromInt(100000) - amount
                                                                      : rt::Currency::fromInt(100000) + amount;
        EXPECT_EQ(rt::CCur(rs->Fields(2L).Value()), total) << what;
        EXPECT_EQ(rt::Replace(Box<ui::AmountBox>("txtTotal")->text().toStdString(), ",", ""),
                  rt::CStr(rt::Variant(total)) + ".00")
            << what;
        // Back to no rate for the next case.
        TypeInto(box, "0");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << what;
    }
}

// What a rate box or a number cell shows is what the bill holds, shown as
// it is typed: left as shown or typed again (nullptr below), it keeps the
// rate; typed over,
// it is read by its rule whatever key leaves it (Enter, Tab, a click on
// another row, F3). A bill of 100,000 is first stored with the rate,
// quantity or price `start`; the box or cell then shows `shown`; what F3
// stores after the key, and the bill's total.
TEST_F(TillScreenTest, WhatABoxOrCellShowsTypedAgainIsWhatTheBillHolds) {
    AddItem("X", "Paket", 100000, 0, 0);
    enum Where { Disc, Srv, Ppn, CtrlP, CellQty, CellPrice, CellDisc };
    enum Way { ByEnter, ByTab, ByClick, ByF3 };
    const struct {
        Where where;
        const char* start;
        const char* shown;
        const char* typed;  // nullptr: left as shown
        Way way;
        const char* stored;  // the rate, quantity or price F3 stores
        int total;
        const char* refusal;  // empty: taken
    } cases[] = {
        {Disc, "100", "100", "1", ByEnter, "0.01", 99000, ""},
        {Disc, "100", "100", "1", ByTab, "0.01", 99000, ""},
        {Disc, "100", "100", "1", ByClick, "0.01", 99000, ""},
        {Disc, "100", "100", "1", ByF3, "0.01", 99000, ""},
        {Disc, "100", "100", nullptr, ByTab, "1", 0, ""},
        {Disc, "0.125", "12.5", nullptr, ByF3, "0.125", 87500, ""},
        {Srv, "1.5", "1.5", nullptr, ByF3, "0.015", 101500, ""},
        {Srv, "0.1", "10", "10", ByTab, "0.1", 110000, ""},
        {Srv, "100", "100", "1", ByClick, "0.01", 101000, ""},
        {Srv, "100", "100", "1", ByEnter, "0.01", 101000, ""},
        {Ppn, "0.005", "0.005", nullptr, ByClick, "0.005", 100500, ""},
        {Ppn, "100", "100", "1", ByF3, "0.01", 101000, ""},
        {Ppn, "100", "100", "150", ByTab, "1", 200000, "PPN paling besar 100 %."},
        {CtrlP, "100", "100", "1", ByTab, "0.01", 101000, ""},
        {CtrlP, "100", "100", nullptr, ByF3, "1", 200000, ""},
        {CtrlP, "1", "1", "100", ByEnter, "1", 200000, ""},
        {CellDisc, "100", "100", "1", ByEnter, "0.01", 99000, ""},
        {CellDisc, "100", "100", "1", ByTab, "0.01", 99000, ""},
        {CellDisc, "100", "100", "1", ByClick, "0.01", 99000, ""},
        {CellDisc, "100", "100", "1", ByF3, "0.01", 99000, ""},
        {CellDisc, "100", "100", nullptr, ByTab, "1", 0, ""},
        {CellDisc, "0.005", "0.005", nullptr, ByClick, "0.005", 99500, ""},
        {CellDisc, "0.5", "50", nullptr, ByEnter, "0.5", 50000, ""},
        {CellDisc, "1.5", "1.5", nullptr, ByF3, "0.015", 98500, ""},
        {CellDisc, "10", "10", "0.5", ByTab, "0.5", 50000, ""},
        {CellDisc, "10", "10", "150", ByTab, "0.1", 90000, "Discount paling besar 100 %."},
        {CellDisc, "10", "10", "150", ByF3, "0.1", 90000, "Discount paling besar 100 %."},
        {CellDisc, "10", "10", "abc", ByClick, "0.1", 90000, "\"abc\" bukan angka."},
        {CellQty, "2", "2", "3", ByTab, "3", 300000, ""},
        {CellQty, "2", "2", "3", ByClick, "3", 300000, ""},
        {CellQty, "2", "2", "3", ByF3, "3", 300000, ""},
        {CellQty, "2", "2", "1,5", ByTab, "2", 200000, kNotAGroup},
        {CellQty, "2", "2", "0", ByF3, "2", 200000, "Qty tidak boleh 0."},
        {CellPrice, "50000", "50000", "60000", ByTab, "60000", 60000, ""},
        {CellPrice, "50000", "50000", "60000", ByClick, "60000", 60000, ""},
        {CellPrice, "50000", "50000", "60000", ByF3, "60000", 60000, ""},
        {CellPrice, "50000", "50000", "-1", ByTab, "50000", 50000, "Jumlah tidak boleh kurang dari 0."},
    };
    const auto boxOf = [](Where w) { return w == Disc ? "txtDiscPrc" : w == Srv ? "txtSrvPrc" : "txtPpnPrc"; };
    const auto colOf = [](Where w) {
        return w == CellQty ? frmPos::colQty : w == CellPrice ? frmPos::colHarga : frmPos::colDiscPrc;
    };
    const auto storedOf = [](Where w) {
        const char* column = w == Disc       ? "Discount FROM Invoice"
                             : w == Srv      ? "[Sales Tax Percent 2] FROM Invoice"
                             : w <= CtrlP    ? "[Sales Tax Percent] FROM Invoice"
                             : w == CellQty  ? "Quantity FROM [Invoice Lineitems]"
                             : w == CellDisc ? "Discount FROM [Invoice Lineitems]"
                                             : "Price FROM [Invoice Lineitems]";
        auto rs = gAdoConnection->Execute(std::string("SELECT ") + column);
        return rs->EOF_() ? std::string("none") : rt::ExactOf(rs->Fields(0L).Value()).text();
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.where) + " " + c.start + " " + (c.typed ? c.typed : "(shown)") + " " +
                                 std::to_string(c.way);
        pos_.reset();
        OpenBill();
        pos_->activateWindow();  // Tab moves the focus only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
        Enter(1, 1, "X");
        QTest::keyClick(Grid(), Qt::Key_F3);
        const bool cell = c.where >= CellQty;
        QLineEdit* box = cell ? Box("Text1") : Box(boxOf(c.where));
        if (c.where == CtrlP) {
            rec_->QueueInput(c.start);
            QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
        } else if (cell) {
            Enter(1, colOf(c.where), c.start);
        } else {
            TypeInto(box, c.start);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << what;
        EXPECT_EQ(cell ? GridText(1, colOf(c.where)) : box->text().toStdString(), c.shown) << what;

        const size_t before = rec_->Count();
        if (cell) {
            Grid()->setFocus();
            Grid()->setCell(1, colOf(c.where));
            // A cell's editor opens with a key: what it shows is typed again.
            const QString typed = c.typed ? c.typed : c.shown;
            QTest::keyClicks(Grid(), typed.left(1));
            ASSERT_TRUE(box->isVisible()) << what;
            QTest::keyClicks(box, typed.mid(1));
        } else if (c.typed) {
            TypeInto(box, c.typed);
        } else {
            box->setFocus();
        }
        switch (c.way) {
        case ByEnter: QTest::keyClick(box, Qt::Key_Return); break;
        case ByTab: QTest::keyClick(box, Qt::Key_Tab); break;
        case ByClick: QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 40)); break;
        case ByF3: QTest::keyClick(box, Qt::Key_F3); break;
        }
        if (*c.refusal) {
            ASSERT_EQ(rec_->Count(), before + 1) << what;
            EXPECT_EQ(rec_->Last().prompt, c.refusal) << what;
        } else {
            EXPECT_EQ(rec_->Count(), before) << what;
        }
        // The screen never shows a typed value the bill does not hold.
        if (cell) {
            EXPECT_FALSE(box->isVisible()) << what;
        }
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << what;
        EXPECT_EQ(storedOf(c.where), c.stored) << what;
        auto rs = gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice");
        ASSERT_FALSE(rs->EOF_()) << what;
        EXPECT_EQ(rt::CCur(rs->Fields(0L).Value()), rt::Currency::fromInt(c.total)) << what;
        EXPECT_EQ(rt::Replace(Box<ui::AmountBox>("txtTotal")->text().toStdString(), ",", ""),
                  std::to_string(c.total) + ".00")
            << what;
        Exec("DELETE FROM [Invoice Lineitems]");
        Exec("DELETE FROM Invoice");
    }

    // A return note takes the discount of the bill it returns, shown as
    // typed: a bill stored with 100 % shows "100", and "1" typed is 1 %.
    pos_.reset();
    OpenBill();
    Enter(1, 1, "X");
    TypeInto(Box("txtDiscPrc"), "100");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    const std::string sold = Trimmed(Box("txtNo")->text());
    rec_->QueueInput(sold);
    QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_TRUE(pos_->mRetur);
    EXPECT_EQ(Box("txtDiscPrc")->text(), "100");
    Box("txtRoomCode")->setText("T1");
    TypeInto(Box("txtDiscPrc"), "1");
    QTest::keyClick(Box("txtDiscPrc"), Qt::Key_Tab);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Discount FROM Invoice WHERE [Invoice Type]='R'");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::ExactOf(rs->Fields(0L).Value()).text(), "0.01");
}

// A quantity is taken whole or not at all: refused when the line's amount
// would be more than a stored amount holds exactly (549,755,813,888), or when
// it has more digits than the stored Single [Quantity] gives back (7
// significant digits are not always enough: 8,589,973,000 comes back as
// 8,589,974,000).
TEST_F(TillScreenTest, QuantityTheBillCannotHoldIsRefused) {
    AddItem("K1", "Kerupuk", 1000, 0, 0);
    OpenBill();
    Enter(1, 1, "K1");
    const std::string tooLong = "Qty tidak bisa disimpan setepat itu: paling banyak 7 angka, 6 di belakang titik.";
    const struct {
        const char* typed;
        const char* message;  // empty: taken
        const char* amount;
    } cases[] = {
        {"1000000000000", kBillTooLarge, "1,000.00"},
        {"8589972000", kBillTooLarge, "1,000.00"},
        {"549756000", kBillTooLarge, "1,000.00"},
        {"-549756000", kBillTooLarge, "1,000.00"},
        {"99999999999999999999", "Angka terlalu besar.", "1,000.00"},
        {"16777217", tooLong.c_str(), "1,000.00"},
        {"12345678", tooLong.c_str(), "1,000.00"},
        {"8589973000", tooLong.c_str(), "1,000.00"},
        {"0.1234567", tooLong.c_str(), "1,000.00"},
        {"abc", "\"abc\" bukan angka.", "1,000.00"},
        {"2x", "\"2x\" bukan angka.", "1,000.00"},
        {"1,5", kNotAGroup, "1,000.00"},
        {"0", "Qty tidak boleh 0.", "1,000.00"},
        {"549755000", "", "549,755,000,000.00"},
        {"-549755000", "", "-549,755,000,000.00"},
        {"9999999", "", "9,999,999,000.00"},
        {"0.123456", "", "123.46"},
        {"1.5", "", "1,500.00"},
        {"1,500", "", "1,500,000.00"},
        {"-1", "", "-1,000.00"},
        {"1", "", "1,000.00"},
    };
    for (const auto& c : cases) {
        const std::string before = GridText(1, 3);
        const size_t shown = rec_->Count();
        Enter(1, 3, c.typed);
        if (*c.message) {
            ASSERT_EQ(rec_->Count(), shown + 1) << c.typed;
            EXPECT_EQ(rec_->Last().prompt, c.message) << c.typed;
            EXPECT_EQ(GridText(1, 3), before) << c.typed;
            EXPECT_FALSE(Box("Text1")->isVisible()) << c.typed;
        } else {
            EXPECT_EQ(rec_->Count(), shown) << c.typed;
            EXPECT_EQ(GridText(1, 3), rt::Replace(c.typed, ",", "")) << c.typed;
        }
        EXPECT_EQ(GridText(1, 8), c.amount) << c.typed;
        EXPECT_EQ(Box<ui::AmountBox>("txtTtlQty")->text().toStdString(),
                  rt::Format(rt::Variant(pos_->mBill.Line(0).qty.toCurrency()), "#,##0.00"))
            << c.typed;
    }
    // The quantity key refuses the same way; an empty answer changes nothing.
    const std::pair<const char*, const char*> keyed[] = {
        {"1000000000000", kBillTooLarge}, {"549756000", kBillTooLarge},
        {"abc", "\"abc\" bukan angka."},  {"1,5", kNotAGroup},
        {"0", "Qty tidak boleh 0."},      {"", ""},
    };
    for (const auto& [typed, message] : keyed) {
        Grid()->setCell(1, 5);
        const size_t shown = rec_->Count();
        rec_->QueueInput(typed);
        QTest::keyClick(Grid(), Qt::Key_Slash);
        ASSERT_EQ(rec_->Count(), shown + (*message ? 2 : 1)) << typed;  // the question, the refusal
        if (*message) {
            EXPECT_EQ(rec_->Last().prompt, message) << typed;
        }
        EXPECT_EQ(GridText(1, 3), "1") << typed;
        EXPECT_EQ(Box<ui::AmountBox>("txtTtlQty")->text(), "1.00") << typed;
    }

    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Quantity, Amount FROM [Invoice Lineitems]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Quantity"]), 1.0f);
    EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(1000));
}

// The price and Disc% cells refuse what the line cannot hold, before it is
// shown: the cell keeps the line's value, and F3 stores the line as shown.
TEST_F(TillScreenTest, PriceAndDiscountCellsRefuseWhatTheLineCannotHold) {
    AddItem("K1", "Kerupuk", 1000, 0, 0);
    OpenBill();
    Enter(1, 1, "K1");
    const struct {
        int col;
        const char* typed;
        const char* message;
    } cases[] = {
        {5, "-1", "Jumlah tidak boleh kurang dari 0."},
        {5, "abc", "\"abc\" bukan angka."},
        {5, "1,5", kNotAGroup},
        {5, "99999999999999", "Angka terlalu besar untuk disimpan."},
        {5, "99999999999999999999", "Angka terlalu besar."},
        {7, "-1", "Persen tidak boleh kurang dari 0."},
        {7, "abc", "\"abc\" bukan angka."},
        {7, "1,5", kNotAGroup},
        {7, "99999999999999", "Angka terlalu besar."},
    };
    for (const auto& c : cases) {
        const std::string before = GridText(1, c.col);
        const size_t shown = rec_->Count();
        Enter(1, c.col, c.typed);
        ASSERT_EQ(rec_->Count(), shown + 1) << c.col << " " << c.typed;
        EXPECT_EQ(rec_->Last().prompt, c.message) << c.col << " " << c.typed;
        EXPECT_EQ(GridText(1, c.col), before) << c.col << " " << c.typed;
        EXPECT_EQ(GridText(1, 8), "1,000.00") << c.col << " " << c.typed;
        EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), "1,000.00") << c.col << " " << c.typed;
    }
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Price, Discount, Amount FROM [Invoice Lineitems]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Price"]), rt::Currency::fromInt(1000));
    EXPECT_EQ(rt::CSng((*rs)["Discount"]), 0.0f);
    EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(1000));
    rs = gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(1000));
}

// A number cell left by Tab reads what was typed as Enter does: the same
// refusal in one box, or the same line and totals. An emptied cell left by
// Enter or Tab changes nothing and asks nothing.
TEST_F(TillScreenTest, ANumberCellLeftByTabIsReadAsByEnterAndOneEmptiedKeepsTheLine) {
    AddItem("K1", "Kerupuk", 1000, 0, 0);
    OpenBill();
    pos_->activateWindow();  // Tab moves the focus only in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    Enter(1, 1, "K1");
    // The cell typed and left; what the cashier is told and what the line shows then.
    const auto leave = [&](int col, const char* typed, Qt::Key key, bool emptied) {
        Enter(1, 3, "1");
        Enter(1, 5, "1000");
        Enter(1, 7, "0");
        const size_t shown = rec_->Count();
        Grid()->setFocus();
        Grid()->setCell(1, col);
        QTest::keyClicks(Grid(), QString(typed).left(1));
        QLineEdit* editor = Box("Text1");
        EXPECT_TRUE(editor->isVisible()) << col << " " << typed;
        QTest::keyClicks(editor, QString(typed).mid(1));
        if (emptied) {
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
        }
        QTest::keyClick(editor, key);
        EXPECT_FALSE(editor->isVisible()) << col << " " << typed;
        return std::vector<std::string>{rec_->Count() == shown ? "" : rec_->Last().prompt,
                                        std::to_string(rec_->Count() - shown), GridText(1, col), GridText(1, 8),
                                        Trimmed(Box<ui::AmountBox>("txtTotal")->text())};
    };
    for (const int col : {3, 5, 6, 7}) {
        for (const char* typed : {"-1", "abc", "1,5", "1.5", "99999999999999"}) {
            const auto byEnter = leave(col, typed, Qt::Key_Return, false);
            EXPECT_EQ(leave(col, typed, Qt::Key_Tab, false), byEnter) << col << " " << typed;
            EXPECT_LE(byEnter[1], "1") << col << " " << typed;  // one box at most
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
                const std::string cell = col == 3 ? "1" : col == 5 ? "1000" : "0";  // as the line was
                const std::vector<std::string> kept{"", "0", cell, "1,000.00", "1,000.00"};
                EXPECT_EQ(leave(col, typed, key, true), kept) << col << " " << typed << " emptied";
            }
        }
    }
    // "1.5" is the number typed: a price of 1.5, then 1.5 %.
    EXPECT_EQ(leave(5, "1.5", Qt::Key_Tab, false)[3], "1.50");
    EXPECT_EQ(leave(7, "1.5", Qt::Key_Tab, false)[3], "985.00");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Price, Amount FROM [Invoice Lineitems]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Price"]), rt::Currency::fromInt(1000));
    EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(985));
}

// The Disc% cell reads a rate as every rate box does: 1 or more a percent,
// below 1 a fraction; past 100 % ("150", "1,500") or past four places of a
// percent refused in words, the line kept as it was. Tab reads the cell as
// Enter does, as every number cell of the grid. What F3 stores.
TEST_F(TillScreenTest, TheDiscountCellReadsARateAsEveryRateBox) {
    AddItem("K1", "Kerupuk", 1000, 0, 0);
    OpenBill();
    pos_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    Enter(1, 1, "K1");
    const char* const places =
        "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    const struct {
        const char* typed;
        bool tab;
        float stored;  // the line's stored rate after F3
        int amount;
        const char* refusal;  // empty: taken
    } cases[] = {
        {"1", false, 0.01f, 990, ""},
        {"10", false, 0.1f, 900, ""},
        {"0.5", false, 0.5f, 500, ""},
        {"1.5", false, 0.015f, 985, ""},
        {"100", false, 1.0f, 0, ""},
        {"150", false, 1.0f, 0, "Discount paling besar 100 %."},
        {"0", false, 0.0f, 1000, ""},
        {"150", false, 0.0f, 1000, "Discount paling besar 100 %."},
        {"1,500", false, 0.0f, 1000, "Discount paling besar 100 %."},
        {"9.99999", false, 0.0f, 1000, places},
        {"39.99999", false, 0.0f, 1000, places},
        {"1.000001", false, 0.0f, 1000, places},
        {"150", true, 0.0f, 1000, "Discount paling besar 100 %."},
        {"1", true, 0.01f, 990, ""},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.typed) + (c.tab ? " Tab" : " Enter");
        const std::string before = GridText(1, 7);
        const size_t shown = rec_->Count();
        Grid()->setFocus();
        Grid()->setCell(1, 7);
        QTest::keyClicks(Grid(), QString(c.typed).left(1));
        QLineEdit* editor = Box("Text1");
        ASSERT_TRUE(editor->isVisible()) << what;
        QTest::keyClicks(editor, QString(c.typed).mid(1));
        QTest::keyClick(editor, c.tab ? Qt::Key_Tab : Qt::Key_Return);
        if (*c.refusal) {
            ASSERT_EQ(rec_->Count(), shown + 1) << what;
            EXPECT_EQ(rec_->Last().prompt, c.refusal) << what;
            EXPECT_EQ(GridText(1, 7), before) << what;
        } else {
            EXPECT_EQ(rec_->Count(), shown) << what;
        }
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << what;
        auto rs = gAdoConnection->Execute("SELECT Discount, Amount FROM [Invoice Lineitems]");
        ASSERT_FALSE(rs->EOF_()) << what;
        EXPECT_EQ(rt::CSng((*rs)["Discount"]), c.stored) << what;
        EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(c.amount)) << what;
        rs = gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice");
        ASSERT_FALSE(rs->EOF_()) << what;
        EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(c.amount)) << what;
    }
}

// A settings rate above 1 (SetPB=50 is 50 %) is what the screen shows
// ("50") and what every save stores (0.5), also after the bill is opened
// again: never divided by 100 once more. SetPB=150 (a file edited by hand)
// is out of range and charged as 0.
TEST_F(TillScreenTest, ASettingsRateAbove1IsStoredAsShownAtEverySave) {
    modSetting::PBRate("150");
    OpenBill();
    EXPECT_EQ(Box("txtPpnPrc")->text(), "0");
    EXPECT_EQ(pos_->mBill.taxRate, rt::Exact());
    pos_.reset();
    modSetting::PBRate("50");
    modSetting::ServiceChargeRate("5");
    OpenBill();
    Enter(1, 1, "C3");
    EXPECT_EQ(Box("txtPpnPrc")->text(), "50");
    const QString tax = Box<ui::AmountBox>("txtPpnAmount")->text();
    const QString total = Box<ui::AmountBox>("txtTotal")->text();
    EXPECT_EQ(tax, "7,875.00");  // 50 % of 15,750
    EXPECT_EQ(total, "23,625.00");
    const std::vector<std::string> shown{"0.5", "7875", "23625"};
    for (int save = 0; save < 3; ++save) {
        if (save == 2) {  // opened again by its number
            Box("txtNo")->setText("POS-00001");
            QTest::mouseDClick(Box("txtNo"), Qt::LeftButton);
            ASSERT_EQ(Trimmed(Box("txtNo")->text()), "POS-00001");
        }
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_->mNota.Saved()) << save;
        EXPECT_EQ(StoredTax(), shown) << save;
        EXPECT_EQ(Box("txtPpnPrc")->text(), "50") << save;
        EXPECT_EQ(Box<ui::AmountBox>("txtPpnAmount")->text(), tax) << save;
        EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), total) << save;
    }
}

// Lines whose sum would be more than a stored amount holds exactly
// (549,755,813,888): the change that would make it so is refused whole,
// whatever brings it (a quantity, the quantity key, a price, an item, a rate
// box, Ctrl+P), the totals never wrap round, and F3 stores the bill as shown.
TEST_F(TillScreenTest, LinesWhoseSumWouldOverflowAreRefused) {
    AddItem("M4", "Mahal", 99999999999, 0, 0);
    AddItem("M5", "Mahal sekali", 500000000000, 0, 0);
    OpenBill();
    Enter(1, 1, "M4");
    Enter(1, 3, "4");
    Enter(2, 1, "M4");
    const std::string sum = "499,999,999,995.00";
    ASSERT_EQ(Box<ui::AmountBox>("txtTotal")->text().toStdString(), sum);
    pos_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pos_.get(), testsupport::kStateWaitMs));
    const auto refused = [&](const char* what, const std::function<void()>& change) {
        const size_t before = rec_->Count();
        change();
        ASSERT_GT(rec_->Count(), before) << what;
        EXPECT_EQ(rec_->Last().prompt, kBillTooLarge) << what;
        EXPECT_EQ(pos_->mBill.Count(), 2) << what;
        EXPECT_EQ(pos_->mBill.Line(0).qty, rt::Exact::fromInt(4)) << what;
        EXPECT_EQ(pos_->mBill.Line(0).price, rt::Currency::fromInt(99999999999)) << what;
        EXPECT_EQ(pos_->mBill.Line(1).qty, rt::Exact::fromInt(1)) << what;
        EXPECT_EQ(GridText(1, 3), "4") << what;
        EXPECT_EQ(GridText(1, 5), "99999999999") << what;
        EXPECT_EQ(GridText(2, 3), "1") << what;
        EXPECT_EQ(GridText(3, 1), "") << what;
        EXPECT_EQ(Box<ui::AmountBox>("txtSubTotal")->text().toStdString(), sum) << what;
        EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text().toStdString(), sum) << what;
        for (const char* box : {"txtDiscPrc", "txtSrvPrc", "txtPpnPrc"}) EXPECT_EQ(Box(box)->text(), "0") << what;
    };
    refused("qty", [&] { Enter(2, 3, "2"); });
    refused("qty past the range of an amount", [&] { Enter(2, 3, "5000"); });
    refused("quantity key", [&] {
        Grid()->setCell(2, 5);
        rec_->QueueInput("2");
        QTest::keyClick(Grid(), Qt::Key_Slash);
    });
    refused("price", [&] { Enter(1, 5, "200000000000"); });
    // An item whose entry would do it is not entered (also with its quantity typed first).
    refused("item", [&] { Enter(3, 1, "M5"); });
    refused("item after its quantity", [&] {
        Enter(3, 3, "1000");
        Enter(3, 1, "M5");
    });
    for (const char* box : {"txtPpnPrc", "txtSrvPrc"}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            refused(box, [&] {
                TypeInto(Box(box), "10");
                QTest::keyClick(Box(box), key);
            });
        }
    }
    // What the bill can hold is still taken.
    TypeInto(Box("txtPpnPrc"), "9");
    QTest::keyClick(Box("txtPpnPrc"), Qt::Key_Return);
    EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), "544,999,999,995.00");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    EXPECT_EQ(StoredTax(), (std::vector<std::string>{"0.09", "45000000000", "544999999995"}));
    auto rs = gAdoConnection->Execute("SELECT Quantity, Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
    for (const auto& [qty, amount] : {std::pair{4.0f, int64_t{399999999996}}, std::pair{1.0f, int64_t{99999999999}}}) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::CSng((*rs)["Quantity"]), qty);
        EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(amount));
        rs->MoveNext();
    }
    EXPECT_TRUE(rs->EOF_());
    // Ctrl+P refuses a tax the stored bill cannot hold before it writes.
    const size_t before = rec_->Count();
    rec_->QueueInput("11");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(rec_->Count(), before + 2);  // the question, the refusal
    EXPECT_EQ(rec_->Last().prompt, kBillTooLarge);
    EXPECT_EQ(StoredTax(), (std::vector<std::string>{"0.09", "45000000000", "544999999995"}));
    EXPECT_EQ(Box("txtPpnPrc")->text(), "9");
}

// A price typed with more than four places is rounded once, half to even,
// at the fourth: 1.00014999 is 1.0001 (6 places first would give 1.0002).
TEST_F(TillScreenTest, PriceTypedWithManyPlacesIsRoundedOnce) {
    OpenBill();
    Enter(1, 1, "C3");
    const std::pair<const char*, int64_t> cases[] = {
        {"1.00014999", 10001},
        {"1.0000500001", 10001},
        {"1.00005", 10000},
        {"1.00015", 10002},
        {"123456789012.3456", 1234567890123456},
    };
    for (const auto& [typed, raw] : cases) {
        Enter(1, 5, typed);
        EXPECT_EQ(pos_->mBill.Line(0).price, rt::Currency::fromRaw(raw)) << typed;
    }
}

// The tax and service rates typed in Setting System as its "(%)" boxes ask
// (10 and 5) are 10 % and 5 % on the bill, its stored header and its lines;
// the file keeps them as fractions.
TEST_F(TillScreenTest, SettingsRatesTypedAsPercentsArePercents) {
    AddItem("S6", "Sate", 6050, 0, 0);
    Exec("UPDATE Inventory SET Taxable=True WHERE [Item Number]='S6'");
    {
        frmSetPass form;
        form.show();
        formkeys::Retype(&form, "txtPPN", "10");
        formkeys::Retype(&form, "txtSrvCharge", "5");
        QTest::keyClick(formkeys::Box(&form, "txtSrvCharge"), Qt::Key_F6);
        ASSERT_FALSE(form.isVisible());
    }
    EXPECT_EQ(modSetting::GetPBRate(""), 0.1f);
    OpenBill();
    EXPECT_EQ(Box("txtPpnPrc")->text(), "10");
    EXPECT_EQ(Box("txtSrvPrc")->text(), "5");
    Enter(1, 1, "S6");
    EXPECT_EQ(Box<ui::AmountBox>("txtSrvAmount")->text(), "302.00");  // 302.5 to the even 302
    EXPECT_EQ(Box<ui::AmountBox>("txtPpnAmount")->text(), "635.00");  // 635.2
    EXPECT_EQ(Box<ui::AmountBox>("txtTotal")->text(), "6,987.00");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_->mNota.Saved());
    auto rs = gAdoConnection->Execute("SELECT Tax, [Tax 2], [Inv Amount] FROM Invoice");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Tax"]), rt::Currency::fromInt(635));
    EXPECT_EQ(rt::CCur((*rs)["Tax 2"]), rt::Currency::fromInt(302));
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(6987));
    rs = gAdoConnection->Execute("SELECT [PPN Amount] FROM [Invoice Lineitems]");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["PPN Amount"]), rt::Currency::fromInt(605));  // 10 % of the line
}

// An item's stored discount of 100 % takes the whole line, once; one above
// 100 % is told naming the item and not charged (never 1.5 %, never the
// whole line).
TEST_F(TillScreenTest, ItemDiscountAbove100PercentIsToldAndNotCharged) {
    AddItem("D1", "Diskon", 10000, 150, 0);
    AddItem("D2", "Diskon", 10000, 100, 0);
    OpenBill();
    Enter(1, 1, "D1");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Discount barang D1 paling besar 100 %.\nBarang D1 dijual tanpa discount itu.");
    Enter(2, 1, "D2");
    EXPECT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(pos_->mBill.Line(0).discount, rt::Currency());
    EXPECT_EQ(pos_->mBill.Line(0).amount, rt::Currency::fromInt(10000));
    EXPECT_EQ(pos_->mBill.Line(1).discount, rt::Currency::fromInt(10000));
    EXPECT_EQ(pos_->mBill.Line(1).amount, rt::Currency());
    EXPECT_EQ(GridText(1, 7), "0");
    EXPECT_EQ(GridText(2, 7), "100");
    Enter(2, 7, "150");  // typed on the line: refused, the line kept
    EXPECT_EQ(rec_->Last().prompt, "Discount paling besar 100 %.");
    EXPECT_EQ(pos_->mBill.Line(1).amount, rt::Currency());
    EXPECT_EQ(pos_->mBill.Totals().subTotal, rt::Currency::fromInt(10000));
}
