// The sale screen when the database fails under it: the server ends the
// till's session in the middle of a command or cannot be reached, a table
// lost a column it needs, another till keeps the database file busy. The
// cashier reads one box in Indonesian and where the log is; the log keeps
// the engine's own words; the next command works once the cause is gone.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Format.h"
#include "pos/shell/common/frmLov.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmSplitBill.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/StockNote.h"
#include "pos/till/store/c_Nota.h"
#include "pos/till/store/modNota.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/support/CommitCut.h"
#include "tests/support/FreezingProxy.h"
#include "tests/support/StateWait.h"

namespace {

// The engine's own words the cashier never reads.
const std::vector<std::string> kEngineWords{
    "terminating connection", "server closed",  "Could not connect",       "Connection refused", "Database Errors",
    "no such column",         "does not exist", "not currently accepting", "database is locked", "[-2147467259]"};

class LostServerTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        modError::CloseLog();  // this test's log starts afresh, in its own folder
        // The bills' customer, registered: its check asks nothing.
        AddCustomer("C1", 1000000, 0);
    }
    void TearDown() override {
        ado::ObserveStatementsForTests(nullptr);
        ado::LimitServerSilenceForTests(0);
        if (proxy_) proxy_->thaw();
        if (testsupport::OnPostgres()) server_.AllowConnections(true);
        SaleKeysFixture::TearDown();
    }
    // The boxes shown since the last Clear, each checked: the till's words
    // only, and the pointer to the log, which holds one of logged.
    void ExpectOneBoxInIndonesian(const std::string& sentence, const std::vector<std::string>& logged) {
        ASSERT_EQ(rec_->Count(), 1u) << (rec_->Count() ? rec_->Shown()[0].prompt : "") << "\n----\n"
                                     << (rec_->Count() > 1 ? rec_->Shown()[1].prompt : "");
        const std::string& box = rec_->Last().prompt;
        EXPECT_NE(box.find(sentence), std::string::npos) << box;
        EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
        for (const std::string& words : kEngineWords) EXPECT_EQ(box.find(words), std::string::npos) << box;
        const std::string log = ReadFile(modError::LogFilePath());
        bool found = false;
        for (const std::string& words : logged) found = found || log.find(words) != std::string::npos;
        EXPECT_TRUE(found) << log;
    }
    // The server ends the till's session from inside the next write of the
    // table, once: a session a restart ended in the middle of a command.
    void ServerEndsTheSessionAtTheNextWriteOf(const std::string& table) {
        server_.Exec(
            "CREATE SEQUENCE session_ends; CREATE FUNCTION end_session() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN IF nextval('session_ends') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); "
            "PERFORM pg_sleep(5); END IF; RETURN NEW; END$$; CREATE TRIGGER end_session BEFORE INSERT OR UPDATE ON \"" +
            table + "\" FOR EACH ROW EXECUTE FUNCTION end_session()");
    }
    // The till's connection goes through the commit cutter.
    static void ThroughACommitCut(const testsupport::CommitCut& cut) {
        const std::string through = testsupport::WithHost(gAdoConnection->ConnectionString(), cut.folder());
        gAdoConnection->Close();
        gAdoConnection->Open(through);
    }
    // A trigger function that ends its session, for a trigger run inside a commit.
    void EndTheSessionInTheCommit() {
        server_.Exec(
            "CREATE FUNCTION end_in_commit() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NULL; END$$");
    }
    // F3 with the server out of reach at the commit: one box says it is not
    // known whether the bill was stored.
    void SaveInDoubt(testsupport::CommitCut& cut) {
        cut.Accept(false);
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_EQ(rec_->Count(), 1u);
        EXPECT_NE(rec_->Last().prompt.find("belum diketahui"), std::string::npos) << rec_->Last().prompt;
    }
    // The till's connection goes through a proxy that can fall silent; a
    // new connection through it is given up after 2 s.
    void ThroughAProxy() {
        proxy_ = std::make_unique<testsupport::FreezingProxy>(std::getenv("TOLBASE_TEST_PG_SOCKET"));
        const std::string through =
            testsupport::ThroughProxy(gAdoConnection->ConnectionString(), *proxy_) + ";Connect Timeout=2";
        gAdoConnection->Close();
        gAdoConnection->Open(through);
    }
    static constexpr const char* kLost = "Hubungan ke server database terputus";
    std::unique_ptr<testsupport::FreezingProxy> proxy_;  // goes after the connection is closed
};

// A new bill's save that the server's restart cuts inside the number's own
// savepoint: one box, the bill still on the screen, and the next F3 opens
// the connection again and stores it once.
TEST_F(LostServerTest, ASaveCutByTheServerTellsOnceAndTheNextSaveStoresTheBill) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    Enter(1, frmPos::colKode, "A1");
    ServerEndsTheSessionAtTheNextWriteOf("invoice");
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_FALSE(pos_.mNota.Saved());
    ExpectOneBoxInIndonesian(kLost, {"terminating connection", "server closed"});
    EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_TRUE(pos_.mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
    EXPECT_EQ(Count("select count(*) from Invoice"), 1);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems]"), 1);
}

// A server that falls silent under the till without closing the connection
// (a cable pulled, a network that drops its packets; here a proxy that stops
// forwarding): F3 is given up and told in one box that the server does not
// answer, the bill staying on the screen; while the server stays silent
// the next F3 is told in one box too; once it answers again, F3 stores the
// bill once.
TEST_F(LostServerTest, ASaveOnASilentServerIsToldInOneBoxAndTheNextSaveStoresTheBill) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    ThroughAProxy();
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    Enter(1, frmPos::colKode, "A1");
    ado::LimitServerSilenceForTests(1000);
    proxy_->freeze();
    const std::pair<const char*, std::vector<std::string>> boxes[] = {
        {"Server database tidak menjawab", {"Server database tidak menjawab dalam 1 detik"}},
        {kLost, {"Server database tidak dapat dihubungi", "timeout expired"}},
    };
    for (const auto& [sentence, logged] : boxes) {
        SCOPED_TRACE(sentence);
        modError::CloseLog();
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_FALSE(pos_.mNota.Saved());
        ExpectOneBoxInIndonesian(sentence, logged);
        EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
        EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A1");
    }
    ado::LimitServerSilenceForTests(0);
    proxy_->thaw();
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_TRUE(pos_.mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
    EXPECT_EQ(Count("select count(*) from Invoice"), 1);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems]"), 1);
}

// With the server down, F7 (the open bills) and F3 say so in the till's
// words; once it is back, F3 stores the bill.
TEST_F(LostServerTest, WithTheServerDownEachKeySaysSoInIndonesian) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    NewBill("T7", "C1", "Budi");
    Enter(1, frmPos::colKode, "A1");
    server_.AllowConnections(false);
    server_.EndSessions();
    for (Qt::Key key : {Qt::Key_F7, Qt::Key_F3}) {
        rec_->Clear();
        QTest::keyClick(Grid(), key);
        ExpectOneBoxInIndonesian(kLost, {"not currently accepting", "Could not connect"});
    }
    server_.AllowConnections(true);
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_TRUE(pos_.mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
}

// A table that lost a column the till needs (a damaged database): the
// payment and the item's entry say in Indonesian that the database failed,
// with the log pointer; the log names the column.
TEST_F(LostServerTest, ADamagedTableIsToldInIndonesian) {
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"A1", "1"}});
    Native("ALTER TABLE Payments DROP COLUMN [How Paid]", "ALTER TABLE payments DROP COLUMN \"how paid\"");
    rec_->Clear();
    FormDriver drive;
    drive.When("frmBayar", [](QWidget* w) {
        QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
        QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
    });
    QTest::keyClick(Grid(), Qt::Key_F5);
    EXPECT_TRUE(drive.Done());
    ExpectOneBoxInIndonesian("Pembayaran", {"How Paid", "how paid"});
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);

    Native("ALTER TABLE Inventory RENAME COLUMN [Quantity in Stock] TO [Stock Lama]",
           "ALTER TABLE inventory RENAME COLUMN \"quantity in stock\" TO \"stock lama\"");
    modError::CloseLog();
    rec_->Clear();
    Enter(2, frmPos::colKode, "A2");
    ExpectOneBoxInIndonesian("Database tidak dapat menjalankan perintah ini.",
                             {"Quantity in Stock", "quantity in stock"});
}

// F2 with the server down, the new bill's table, customer and waiter
// filled in and F5: one box, answered once; the bill on the screen stays
// and the screen takes the next key. Once the server is back, F2 opens the
// new bill.
TEST_F(LostServerTest, ANewBillWithTheServerDownIsToldInOneBox) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"A1", "1"}});
    const std::string saved = Box("txtNo")->text().toStdString();
    BoxesTakeTheKeyboard();
    Grid()->setCell(1, frmPos::colKode);  // the code cell: its stock note is read from the database
    server_.AllowConnections(false);
    server_.EndSessions();
    rec_->Clear();
    NewBill("T8", "C1", "Budi");
    AfterTheBoxes();
    ExpectOneBoxInIndonesian(kLost, {"not currently accepting", "Could not connect"});
    EXPECT_EQ(Box("txtNo")->text().toStdString(), saved);
    EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "T7");
    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A1");

    server_.AllowConnections(true);
    rec_->Clear();
    NewBill("T8", "C1", "Budi");
    AfterTheBoxes();
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "T8");
    EXPECT_FALSE(Box("txtNo")->text().isEmpty());
    EXPECT_NE(Box("txtNo")->text().toStdString(), saved);
    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "");
}

// With the server down, the payment (F5), the void (F8) and the item list
// of the settings menu each tell the failure in one box, answered once;
// the bill stays on the screen, and each works once the server is back.
TEST_F(LostServerTest, WithTheServerDownTheCommandsOfAStoredBillTellOneBoxEach) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server";
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"A1", "1"}});
    const std::string number = Box("txtNo")->text().toStdString();
    BoxesTakeTheKeyboard();
    Grid()->setCell(1, frmPos::colKode);
    const auto pay = [](FormDriver& drive) {
        drive.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
    };
    const auto password = [](FormDriver& drive) {
        drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    };
    const auto itemList = [this] { pos_.Menu("mnSet2")->findChild<QAction*>("mnDafKodBar")->trigger(); };
    struct Command {
        const char* name;
        std::function<void(FormDriver&)> windows;
        std::function<void()> give;
        const char* sentence;
    };
    const Command commands[] = {
        {"F5", pay, [this] { QTest::keyClick(Grid(), Qt::Key_F5); }, "Pembayaran tidak tersimpan"},
        {"F8", password, [this] { QTest::keyClick(Grid(), Qt::Key_F8); }, kLost},
        {"Daftar Kode Barang", password, itemList, kLost},
    };
    server_.AllowConnections(false);
    server_.EndSessions();
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        modError::CloseLog();
        rec_->Clear();
        FormDriver drive;
        command.windows(drive);
        command.give();
        AfterTheBoxes();
        EXPECT_TRUE(drive.Done());
        ExpectOneBoxInIndonesian(command.sentence, {"not currently accepting", "Could not connect"});
        EXPECT_NE(rec_->Last().prompt.find(kLost), std::string::npos) << rec_->Last().prompt;
        EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
        EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A1");
    }
    server_.AllowConnections(true);
    rec_->Clear();
    PayCash("50000");
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 1);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
}

// F2 when the bill number cannot be looked up (the bills' table cannot be
// read): one box for the failure, and no number proposed as free.
TEST_F(LostServerTest, ABillNumberThatCannotBeLookedUpIsToldInOneBox) {
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"A1", "1"}});
    const std::string saved = Box("txtNo")->text().toStdString();
    Native("ALTER TABLE Invoice RENAME TO InvoiceLama", "ALTER TABLE invoice RENAME TO invoicelama");
    modError::CloseLog();
    rec_->Clear();
    NewBill("T8", "C1", "Budi");
    AfterTheBoxes();
    ExpectOneBoxInIndonesian("Database tidak dapat menjalankan perintah ini.", {"Invoice", "invoice"});
    EXPECT_EQ(Box("txtNo")->text().toStdString(), saved);
    EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "T7");
}

// The save (F3) and the payment (F5) whose commit the connection's end cut:
// right after the server's answer (done), with the answer lost while the
// server stored it (asked after: done), with the answer lost and the
// server out of reach (not known: one box, and the next command asks
// first, so that F3 again makes no second bill), each also with every
// answer of the commit's round trip lost (the statements that went with
// it, the bill's stamp read among them), and with the session ended inside
// the commit (nothing stored: one box, and the command given again stores
// it once).
TEST_F(LostServerTest, ACommitCutOnTheWayIsToldAsTheServerKeptIt) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    using Cut = testsupport::CommitCut::Cut;
    testsupport::CommitCut cut(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    ThroughACommitCut(cut);
    server_.Exec(
        "CREATE SEQUENCE commit_ends; CREATE FUNCTION end_in_commit() RETURNS trigger LANGUAGE plpgsql AS "
        "$$BEGIN IF nextval('commit_ends') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); "
        "PERFORM pg_sleep(5); END IF; RETURN NULL; END$$");
    const auto endInsideTheCommit = [this] {
        server_.Exec(
            "ALTER SEQUENCE commit_ends RESTART; CREATE CONSTRAINT TRIGGER end_in_commit AFTER INSERT OR UPDATE ON "
            "invoice DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION end_in_commit()");
    };
    const auto save = [this] { QTest::keyClick(Grid(), Qt::Key_F3); };
    const auto pay = [this] {
        FormDriver drive;
        drive.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
        drive.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
        QTest::keyClick(Grid(), Qt::Key_F5);
        AfterTheBoxes();
    };
    enum class Outcome { Done, NotKnown, NotStored };
    struct Case {
        const char* name;
        Cut cut;
        bool reachable;
        Outcome outcome;
    };
    const Case cases[] = {
        {"answered, then the session ended", Cut::AfterAnswer, true, Outcome::Done},
        {"answered, then the server out of reach", Cut::AfterAnswer, false, Outcome::Done},
        {"answer lost, stored", Cut::BeforeAnswer, true, Outcome::Done},
        {"answer lost, server out of reach", Cut::BeforeAnswer, false, Outcome::NotKnown},
        {"commit's round trip lost, stored", Cut::BeforeRoundTrip, true, Outcome::Done},
        {"commit's round trip lost, server out of reach", Cut::BeforeRoundTrip, false, Outcome::NotKnown},
        {"session ended inside the commit", Cut::None, true, Outcome::NotStored},
    };
    long bills = 0;
    long paid = 0;
    for (bool paying : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(paying ? "F5, " : "F3, ") + c.name);
            const std::string table = "T" + std::to_string(++bills);
            NewBill(table.c_str(), "C1", "Budi");
            Enter(1, frmPos::colKode, "A1");
            if (paying) {
                rec_->Clear();
                save();
                ASSERT_TRUE(pos_.mNota.Saved()) << (rec_->Count() ? rec_->Last().prompt : "");
            }
            const std::string shown = Box("txtNo")->text().toStdString();
            const std::function<void()> command = paying ? std::function<void()>(pay) : save;
            const auto stored = [&] {
                return paying ? Count("select count(*) from Invoice where Paid<>0") - paid
                              : Count("select count(*) from Invoice") - (bills - 1);
            };
            cut.CutNextCommit(c.cut);
            cut.Accept(c.reachable);
            if (c.outcome == Outcome::NotStored) endInsideTheCommit();
            modError::CloseLog();
            rec_->Clear();
            command();
            switch (c.outcome) {
            case Outcome::Done:
                // Nothing after it says the command was not done: not the
                // stock note of the emptied screen either.
                EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
                cut.Accept(true);
                EXPECT_EQ(stored(), 1);
                if (!paying) {
                    EXPECT_TRUE(pos_.mNota.Saved());
                }
                break;
            case Outcome::NotKnown:
                ExpectOneBoxInIndonesian("belum diketahui apakah perintah ini tersimpan", {"server closed"});
                EXPECT_NE(rec_->Last().prompt.find("yang sudah tersimpan tidak dijalankan dua kali"), std::string::npos)
                    << rec_->Last().prompt;
                EXPECT_EQ(rec_->Last().prompt.find("tidak berhasil"), std::string::npos) << rec_->Last().prompt;
                cut.Accept(true);
                modError::CloseLog();
                rec_->Clear();
                // A number typed over the bill's meanwhile: the doubt is the bill's own.
                if (paying) Box("txtNo")->setText("X-404");
                command();               // the cashier tries again: it is not done twice
                EXPECT_EQ(stored(), 1);  // the server had stored it: once
                if (paying) {
                    // The box says the earlier payment paid the bill, and
                    // nothing of this one; the bill leaves the screen.
                    ExpectOneBoxInIndonesian("ternyata sudah tersimpan", {"ternyata tersimpan"});
                    const std::string& box = rec_->Last().prompt;
                    EXPECT_NE(box.find("Nota " + shown + " sudah dibayar oleh pembayaran sebelumnya"),
                              std::string::npos)
                        << box;
                    for (const char* notDone : {"tidak berhasil", "tidak tersimpan", "belum dibayar", "tidak selesai"})
                        EXPECT_EQ(box.find(notDone), std::string::npos) << box;
                    EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
                } else {
                    // The box names the stored bill and how to open it; the
                    // screen lets the bill go, so that it is not entered again.
                    const std::string number = rt::CStr(Value(
                        "select [Invoice Number] from [FB Room Reservation] where [Room Number]='" + table + "'"));
                    ExpectOneBoxInIndonesian("Nota " + number + " ternyata sudah tersimpan", {"ternyata tersimpan"});
                    EXPECT_NE(rec_->Last().prompt.find("Tekan F7 (Nota Open) dan pilih nota " + number),
                              std::string::npos)
                        << rec_->Last().prompt;
                    EXPECT_EQ(rec_->Last().prompt.find("belum tersimpan"), std::string::npos) << rec_->Last().prompt;
                    EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
                    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "");
                    // F7, the number typed into the list's filter, Enter: the stored bill, with its item.
                    FormDriver drive;
                    drive.When("frmLov", [&number](QWidget* w) {
                        QLineEdit* filter = static_cast<frmLov*>(w)->grdList->filters.at(0);
                        QTest::keyClicks(filter, QString::fromStdString(number));
                        QTest::keyClick(filter, Qt::Key_Return);
                    });
                    QTest::keyClick(Grid(), Qt::Key_F7);
                    ASSERT_TRUE(drive.Done());
                    EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
                    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A1");
                }
                rec_->Clear();
                command();  // and once more: still once
                EXPECT_EQ(stored(), 1);
                break;
            case Outcome::NotStored:
                ExpectOneBoxInIndonesian(kLost, {"terminating connection", "server closed"});
                EXPECT_EQ(stored(), 0);
                server_.Exec("DROP TRIGGER end_in_commit ON invoice");
                rec_->Clear();
                command();
                EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
                EXPECT_EQ(stored(), 1);
                break;
            }
            EXPECT_TRUE(cut.CutDone());
            if (paying) ++paid;
        }
    }
}

// A new bill's save left in doubt (the server stored it, its answer lost and
// the server then out of reach), then another command first, which is the
// first to learn that the save stood: F3 again (the cursor moved to the
// next line first, whose empty code cell reads nothing), an item code
// typed there (its look-up, also after the cursor passed a line's code,
// whose stock note reads nothing meanwhile), or the bill discarded (Ctrl+D:
// the next bill's number). The bill on the
// screen is the stored one: one box names it and F7, the screen is emptied,
// and F3 after it stores nothing: the sale is stored once.
TEST_F(LostServerTest, ASaveInDoubtThatStoodIsToldByWhicheverCommandMeetsItFirst) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    testsupport::CommitCut cut(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    ThroughACommitCut(cut);
    struct Case {
        const char* name;
        const char* table;
        bool cursorOnTheNextLine;  // before the save
        std::function<void()> command;
    };
    const Case cases[] = {
        // An empty code cell reads nothing: the save asks first.
        {"the cursor moved to the next line, then F3", "T7", false,
         [this] {
             Grid()->setCell(2, frmPos::colKode);
             EXPECT_EQ(rec_->Count(), 0u);
             QTest::keyClick(Grid(), Qt::Key_F3);
         }},
        {"an item code typed", "T8", true,
         [this] {
             QTest::keyClicks(Grid(), "A");
             QTest::keyClicks(Box("Text1"), "2");
             QTest::keyClick(Box("Text1"), Qt::Key_Return);
         }},
        {"the bill discarded", "T9", false, [this] { QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier); }},
        // The stock note of a code the cursor passes reads nothing while
        // the save is in doubt: the item's look-up is the first to learn it.
        {"the cursor over the first line's code, then an item code typed", "T6", true,
         [this] {
             QTest::keyClick(Grid(), Qt::Key_Up);
             ASSERT_EQ(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()).toStdString(), "A1");
             QTest::keyClick(Grid(), Qt::Key_Down);
             EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
             QTest::keyClicks(Grid(), "A");
             QTest::keyClicks(Box("Text1"), "2");
             QTest::keyClick(Box("Text1"), Qt::Key_Return);
         }},
    };
    for (const char* table : {"T9", "T6"}) {
        AddTable(table, "");
        Exec(std::string("UPDATE [FB Room] SET Status=0 WHERE [Room Code]='") + table + "'");
    }
    long bills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBill(c.table, "C1", "Budi");
        const std::string number = Box("txtNo")->text().toStdString();
        Enter(1, frmPos::colKode, "A1");
        if (c.cursorOnTheNextLine) Grid()->setCell(2, frmPos::colKode);
        cut.CutNextCommit(testsupport::CommitCut::Cut::BeforeAnswer);
        ASSERT_NO_FATAL_FAILURE(SaveInDoubt(cut));
        ASSERT_TRUE(cut.CutDone());
        cut.Accept(true);
        modError::CloseLog();
        rec_->Clear();
        c.command();
        ExpectOneBoxInIndonesian("Nota " + number + " ternyata sudah tersimpan", {"ternyata tersimpan"});
        EXPECT_NE(rec_->Last().prompt.find("Tekan F7 (Nota Open) dan pilih nota " + number), std::string::npos)
            << rec_->Last().prompt;
        EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
        EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "");
        EXPECT_EQ(Grid()->TextMatrix(2, frmPos::colKode).toStdString(), "");
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(Count("select count(*) from Invoice"), ++bills);
        EXPECT_EQ(
            Count(std::string("select count(*) from [FB Room Reservation] where [Room Number]='") + c.table + "'"), 1);
        EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='" + number + "'"), 1);
    }
}

// A new bill's save left in doubt that did not stand (the session ended in
// the commit, the server then out of reach); meanwhile another till stored a
// bill of its own under the same number. That bill is not the screen's:
// the screen's bill stays, takes its next item, and F3 stores it once under
// a free number, the other till's bill as it was.
TEST_F(LostServerTest, ASaveInDoubtIsToldApartFromAnotherTillsBillOfTheSameNumber) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    testsupport::CommitCut cut(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    ThroughACommitCut(cut);
    EndTheSessionInTheCommit();
    server_.Exec(
        "CREATE CONSTRAINT TRIGGER end_in_commit AFTER INSERT OR UPDATE ON invoice DEFERRABLE INITIALLY DEFERRED "
        "FOR EACH ROW EXECUTE FUNCTION end_in_commit()");
    NewBill("T7", "C1", "Budi");
    const std::string number = Box("txtNo")->text().toStdString();
    Enter(1, frmPos::colKode, "A1");
    ASSERT_NO_FATAL_FAILURE(SaveInDoubt(cut));
    server_.Exec("DROP TRIGGER end_in_commit ON invoice");
    // The other till: its own bill under that number, on T8.
    auto otherTill = ado::Connection::Create();
    otherTill->Open(server_.connectionString());
    const std::string no = "'" + number + "'";
    otherTill->Execute("INSERT INTO Invoice ([Invoice Number],Paid) VALUES (" + no + ",0)");
    otherTill->Execute("INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number]) VALUES (" + no + ",'T8')");
    otherTill->Execute("INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],Amount) VALUES (" + no +
                       ",'B1',5000)");
    cut.Accept(true);
    rec_->Clear();
    Enter(2, frmPos::colKode, "A2");
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string saved = Box("txtNo")->text().toStdString();
    EXPECT_NE(saved, number);
    EXPECT_EQ(Count("select count(*) from Invoice"), 2);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='" + saved + "'"), 2);
    EXPECT_EQ(Count("select count(*) from [FB Room Reservation] where [Room Number]='T7' and [Invoice Number]='" +
                    saved + "'"),
              1);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Item Number]='B1' and [Invoice Number]=" + no), 1);
}

// A new bill's save left in doubt that did not stand (the session ended in
// the commit, the server then out of reach); meanwhile another till stored
// the same order, on the same table, under the number that save had drawn.
// That bill is the other till's all the same: whatever the cashier does
// next (F3 at once, or an item typed first), the screen keeps its bill,
// tells nothing of a bill stored earlier, and F3 stores it under a free
// number; the other till's bill stays as it was.
TEST_F(LostServerTest, ASaveInDoubtThatDidNotStandIsNeverTakenForAnotherTillsSameOrder) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    testsupport::CommitCut cut(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    ThroughACommitCut(cut);
    EndTheSessionInTheCommit();
    struct Case {
        const char* name;
        const char* table;
        bool itemFirst;  // an item typed before F3
    };
    const Case cases[] = {{"F3 at once", "T7", false}, {"an item typed first", "T8", true}};
    long bills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBill(c.table, "C1", "Budi");
        const std::string number = Box("txtNo")->text().toStdString();
        Enter(1, frmPos::colKode, "A1");
        server_.Exec(
            "CREATE CONSTRAINT TRIGGER end_in_commit AFTER INSERT OR UPDATE ON invoice DEFERRABLE INITIALLY DEFERRED "
            "FOR EACH ROW EXECUTE FUNCTION end_in_commit()");
        ASSERT_NO_FATAL_FAILURE(SaveInDoubt(cut));
        server_.Exec("DROP TRIGGER end_in_commit ON invoice");
        // The other till, a process of its own, saves the same order on the
        // same table: its number is the one the save in doubt had drawn.
        const pid_t other = forkedtill::Start(server_.connectionString(), [&] {
            modNota::SaveArgs a;
            a.header.number = number;
            a.header.date = rt::Now();
            a.header.customer = "C1";
            a.header.total = pos_.mBill.Totals().total;
            a.booking = {c.table, "1", "Budi", true};
            a.lines.assign(pos_.mBill.Lines().begin(), pos_.mBill.Lines().begin() + pos_.mBill.Count());
            a.numbering = c_Nota::BillNumbering();
            return modNota::SaveNota(gAdoConnection, a).number == number ? 0 : 1;
        });
        ASSERT_EQ(forkedtill::ExitCode(other), 0);
        ++bills;
        cut.Accept(true);
        rec_->Clear();
        if (c.itemFirst) Enter(2, frmPos::colKode, "A2");
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
        ASSERT_TRUE(pos_.mNota.Saved());
        const std::string saved = Box("txtNo")->text().toStdString();
        EXPECT_NE(saved, number);
        EXPECT_EQ(Count("select count(*) from Invoice"), ++bills);
        EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='" + saved + "'"),
                  c.itemFirst ? 2 : 1);
        EXPECT_EQ(Count("select count(*) from [FB Room Reservation] where [Invoice Number]='" + saved + "'"), 1);
        EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Item Number]='A1' and [Invoice Number]='" +
                        number + "'"),
                  1);
        EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='" + number + "'"), 1);
    }
}

// A bill of three lines paid by F5: its lines leave the grid with its header
// as soon as the payment stands, before the change window is up. The
// database then out of reach (the server's connections refused and ended;
// on SQLite every statement watched), the cursor is moved by the arrow keys
// over the rows where the lines stood, while the window is up and after it
// is closed: no box, no statement, no stock note of an item. Once the server
// is back, the paid bill is stored as paid.
TEST_F(LostServerTest, APaidBillLeavesTheGridWholeBeforeTheChangeWindowAndNothingReadsTheDatabase) {
    BoxesTakeTheKeyboard();
    const std::string noNote = till::StockNote().Text();
    std::vector<std::string> read;
    std::vector<std::string> notes;
    // Left to the code cells, then up over the rows and down past them, each
    // cell's stock note kept.
    const auto overTheRows = [&] {
        for (int i = 0; i < 3; ++i) QTest::keyClick(Grid(), Qt::Key_Left);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(Grid(), key);
                notes.push_back(ui::Find<QLabel>(&pos_, "lblMsg")->text().toStdString());
            }
        }
    };
    for (const char* table : {"T7", "T8"}) {
        SCOPED_TRACE(table);
        NewBill(table, "C1", "Budi");
        EnterAndSave({{"A1", "1"}, {"A2", "1"}, {"B1", "1"}});
        const std::string number = Box("txtNo")->text().toStdString();
        rec_->Clear();
        read.clear();
        notes.clear();
        std::vector<std::string> codes;
        FormDriver drive;
        drive.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "100000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
        drive.When("frmKembali", [&](QWidget* w) {
            // The screen behind the change window: no line of the paid bill, no header.
            for (int row = 1; row <= 3; ++row) codes.push_back(Grid()->TextMatrix(row, frmPos::colKode).toStdString());
            EXPECT_EQ(pos_.mBill.Count(), 0);
            EXPECT_EQ(pos_.mNota.State(), frmPos::StateNone);
            EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
            if (testsupport::OnPostgres()) {
                server_.AllowConnections(false);
                server_.EndSessions();
            }
            ado::ObserveStatementsForTests([&](const std::string& sql) { read.push_back(sql); });
            overTheRows();
            QTest::keyClick(w, Qt::Key_Return);
            if (w->isVisible()) ui::Find<QPushButton>(w, "cmdClose")->click();
        });
        QTest::keyClick(Grid(), Qt::Key_F5);
        ASSERT_TRUE(drive.Done());
        EXPECT_EQ(codes, (std::vector<std::string>{"", "", ""}));
        AfterTheBoxes();
        // The cursor back in the emptied grid, and moved over its rows again.
        pos_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pos_, testsupport::kStateWaitMs));
        Box("txtDiscPrc")->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Box("txtDiscPrc"));
        Grid()->setFocus(Qt::MouseFocusReason);
        overTheRows();
        AfterTheBoxes();
        ado::ObserveStatementsForTests(nullptr);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        EXPECT_EQ(read, std::vector<std::string>{});
        EXPECT_EQ(notes, std::vector<std::string>(notes.size(), noNote));
        EXPECT_EQ(ReadFile(modError::LogFilePath()).find("EnterCell"), std::string::npos);
        EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
        if (testsupport::OnPostgres()) server_.AllowConnections(true);
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]='" + number + "'"), 1);
    }
}

// A command whose commit stood, the server's connection cut right after the
// commit's answer and the server then out of reach: the payment of a stored
// bill of three lines by F5 (cash), by card and on account (from the F6
// menu), a stored line's delete (Delete and the password), F3 of a new bill,
// of a stored one with a line typed, with and without equal items merged,
// F4 (a new bill printed, a return note printed), Shift+F4 (the return note
// after the bill's save), F8 (the void), the split, the renumbering,
// Ctrl+P (the stored bill's tax), the join of the bill with another (from
// the join window) and the move to another table (picked in the table
// list), the cursor on a line's code.
// The keys are a cashier's; nothing
// after the commit reads the server for the command (the emptied screen,
// the line that came up into the cursor's cell, the bill shown as stored,
// the merged lines, the joined bill with its lines and table, the next
// bill's number, the log's entry), so no box
// follows but the command's own, the command's effect is stored once, and
// the screen shows what it did. With the server back the cashier goes on
// (F7 and Escape, then F3 on the stored bill shown): nothing is stored over
// the bill, which stays as the command left it, its header what its lines
// charge, and nothing is told.
TEST_F(LostServerTest, ACommandWhoseCommitStoodIsFollowedByNoBoxWhenTheServerGoesRightAfter) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server's session";
    testsupport::CommitCut cut(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    ThroughACommitCut(cut);
    BoxesTakeTheKeyboard();
    QLabel* note = ui::Find<QLabel>(&pos_, "lblMsg");
    // The payment menu (F6) and its entry, chosen by the arrow keys and Enter.
    const auto fromThePaymentMenu = [this](int entry) {
        QMenu* menu = pos_.Menu("mnBayar");
        QTest::keyClick(Grid(), Qt::Key_F6);
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        for (int down = 0; down <= entry; ++down) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    // A stored bill paid once, and the screen emptied of it.
    const auto paidOnce = [this](const std::string& number) {
        EXPECT_EQ(Count("select count(*) from Payments where [Invoice Number]='" + number + "'"), 1);
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]='" + number + "'"), 1);
        EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
        EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "");
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colKode).toStdString(), "");
    };
    // The bill on the screen as stored: its lines, in order, with their
    // quantities, and the total its header stores, which the screen works
    // out from those lines.
    const auto shownAsStored = [this](const std::string& number) {
        auto rs = gAdoConnection->Execute(
            "select [Item Number],Quantity from [Invoice Lineitems] where [Invoice Number]=" + tol::SqlQuote(number) +
            " order by [Line Number]");
        std::vector<std::pair<std::string, std::string>> stored, shown;
        for (; !rs->EOF_(); rs->MoveNext())
            stored.emplace_back(rt::CStr(rs->Fields(0L).Value()), rt::ExactOf(rs->Fields(1L).Value()).text());
        for (int i = 0; i < pos_.mBill.Count(); ++i)
            shown.emplace_back(pos_.mBill.Line(i).item, pos_.mBill.Line(i).qty.text());
        EXPECT_EQ(shown, stored);
        EXPECT_EQ(OnScreen(), rt::Format(rt::Variant(StoredTotal(number)), "#,##0.00"));
    };
    const auto password = [](FormDriver& drive) {
        drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    };
    // A1 typed once more on the stored bill, and F3.
    const auto aLineAndF3 = [this](FormDriver&) {
        Enter(4, frmPos::colKode, "A1");
        QTest::keyClick(Grid(), Qt::Key_F3);
    };
    struct Case {
        const char* name;
        bool stored;  // the bill stored by F3 before the command
        int row;      // the line whose code the cursor is on
        std::function<void(FormDriver&)> give;
        std::function<void(const std::string& number)> done;
        const char* said = nullptr;  // the command's own box, when it tells one
        bool merge = false;          // equal items merged at each save
        // Before the cut, after the bill is stored: what the command needs
        // besides it (the screen back on the bill afterwards).
        std::function<void(const std::string& number)> first = nullptr;
    };
    // The join's second bill (B1 x 2, on table J1) and the joined bill.
    std::string second;
    std::string joined;
    const Case cases[] = {
        {"F5, cash", true, 3,
         [this](FormDriver& drive) {
             drive.When("frmBayar", [](QWidget* w) {
                 QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "200000");
                 QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
             });
             drive.When("frmKembali", [](QWidget* w) {
                 QTest::keyClick(w, Qt::Key_Return);
                 if (w->isVisible()) ui::Find<QPushButton>(w, "cmdClose")->click();
             });
             QTest::keyClick(Grid(), Qt::Key_F5);
         },
         paidOnce},
        {"by card", true, 3,
         [&](FormDriver& drive) {
             drive.When("frmCreditCard", [](QWidget* w) {
                 QLineEdit* number = ui::Find<QLineEdit>(w, "txtCCNumber");
                 QTest::keyClicks(number, "4111111111111234");
                 QTest::keyClick(number, Qt::Key_F12);
             });
             fromThePaymentMenu(1);
         },
         paidOnce},
        {"on account", true, 3,
         [&](FormDriver& drive) {
             drive.When("frmOnAccount",
                        [](QWidget* w) { QTest::keyClick(ui::Find<QLineEdit>(w, "txtKode"), Qt::Key_F12); });
             fromThePaymentMenu(2);
         },
         paidOnce},
        {"a stored line's delete", true, 1,
         [this](FormDriver& drive) {
             drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
             QTest::keyClick(Grid(), Qt::Key_Delete);
         },
         [&](const std::string& number) {
             EXPECT_EQ(StoredLines(number), 2);
             EXPECT_EQ(
                 Count("select count(*) from [Invoice Lineitems] where [Item Number]='A1' and [Invoice Number]='" +
                       number + "'"),
                 0);
             // The next line came up into the cursor's cell; its stock note
             // is none while the server is gone (not figures of 0).
             EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
             EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A2");
             EXPECT_EQ(Grid()->TextMatrix(3, frmPos::colKode).toStdString(), "");
             EXPECT_EQ(Grid()->Row(), 1);
             EXPECT_EQ(note->text().toStdString(), "");
         }},
        {"F3", false, 3, [this](FormDriver&) { QTest::keyClick(Grid(), Qt::Key_F3); },
         [this](const std::string& number) {
             EXPECT_TRUE(pos_.mNota.Saved());
             EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
             EXPECT_EQ(Count("select count(*) from Invoice where [Invoice Number]='" + number + "'"), 1);
             EXPECT_EQ(StoredLines(number), 3);
             EXPECT_EQ(Grid()->TextMatrix(3, frmPos::colKode).toStdString(), "B1");
         }},
        {"F3 merging equal items", true, 3, aLineAndF3,
         [&](const std::string& number) {
             EXPECT_TRUE(pos_.mNota.Saved());
             EXPECT_EQ(StoredLines(number), 3);
             EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Item Number]='A1' and Quantity=2 and "
                             "[Invoice Number]='" +
                             number + "'"),
                       1);
             shownAsStored(number);
         },
         nullptr, true},
        {"F3 of a stored bill", true, 3, aLineAndF3,
         [&](const std::string& number) {
             EXPECT_TRUE(pos_.mNota.Saved());
             EXPECT_EQ(StoredLines(number), 4);
             shownAsStored(number);
         }},
        {"F4 of a new bill", false, 3, [this](FormDriver&) { QTest::keyClick(Grid(), Qt::Key_F4); },
         [&](const std::string& number) {
             EXPECT_TRUE(pos_.mNota.Saved());
             EXPECT_EQ(StoredLines(number), 3);
             EXPECT_NE(Printed().find(number), std::string::npos);
             shownAsStored(number);
         }},
        {"F4 of a return note", true, 3,
         [&](FormDriver&) {
             // The note of the bill stored, opened with nothing to save, an item typed on it.
             rec_->QueueInput(Box("txtNo")->text().toStdString());
             QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
             ASSERT_TRUE(pos_.mRetur);
             Box("txtRoomCode")->setText("T8");
             Enter(1, frmPos::colKode, "A1");
             QTest::keyClick(Grid(), Qt::Key_F4);
         },
         [&](const std::string& number) {
             const std::string note = Box("txtNo")->text().toStdString();
             ASSERT_NE(note, number);
             EXPECT_EQ(rt::CStr(Stored("Invoice Type", note)), "R");
             EXPECT_EQ(rt::CStr(Stored("Your Order #", note)), number);
             EXPECT_NE(Printed().find(number), std::string::npos);
             EXPECT_EQ(StoredLines(note), 1);
         }},
        {"Shift+F4 after a line typed", true, 3,
         [&](FormDriver&) {
             Enter(4, frmPos::colKode, "B1");
             rec_->QueueInput(Box("txtNo")->text().toStdString());
             QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
         },
         [&](const std::string& number) {
             EXPECT_EQ(StoredLines(number), 4);
             EXPECT_TRUE(pos_.mRetur);
             EXPECT_EQ(pos_.mNota.State(), frmPos::StateNew);
             EXPECT_NE(Box("txtNo")->text().toStdString(), number);
             EXPECT_NE(Box("txtNo")->text().toStdString(), "");
         }},
        {"F8, the void", true, 3,
         [&](FormDriver& drive) {
             password(drive);
             QTest::keyClick(Grid(), Qt::Key_F8);
         },
         [&](const std::string& number) {
             EXPECT_EQ(rt::CStr(Stored("Payment Terms", number)), "CANCELED");
             EXPECT_EQ(Count("select count(*) from SysLog where LogText='Dibatalkan nomor nota " + number + "'"), 1);
             EXPECT_EQ(pos_.mNota.State(), frmPos::StateNew);
             EXPECT_NE(Box("txtNo")->text().toStdString(), number);
             EXPECT_NE(Box("txtNo")->text().toStdString(), "");
             EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "");
         }},
        {"the split", true, 3,
         [&](FormDriver& drive) {
             drive.When("frmSplitBill", [&](QWidget* w) {
                 const std::string number = pos_.GetNotaNo();
                 std::vector<BillSplit::NewBill> bills;
                 for (const auto& [code, price] : {std::pair{"A1", 10000}, {"A2", 25000}, {"B1", 5000}}) {
                     BillSplit::Line line;
                     line.item = code;
                     line.quantity = rt::Exact::fromInt(1);
                     line.price = rt::Currency::fromInt(price);
                     bills.push_back({number + "-" + std::to_string(bills.size() + 1), {line}});
                 }
                 static_cast<frmSplitBill*>(w)->Bills() = bills;
                 ui::Find<QPushButton>(w, "cmdProses")->click();
             });
             pos_.Menu("mnTr")->findChild<QAction*>("mnSplitBill")->trigger();
         },
         [&](const std::string& number) {
             EXPECT_EQ(rt::CStr(Stored("Payment Terms", number)), "CANCELED");
             for (const char* k : {"-1", "-2", "-3"}) EXPECT_EQ(StoredLines(number + k), 1) << k;
             EXPECT_EQ(Count("select count(*) from SysLog where LogText='Split bill nomor " + number + "'"), 1);
             EXPECT_EQ(Box("txtNo")->text().toStdString(), "");
         },
         "Selesai buat nota-nota baru. \nSelanjutnya silahkan cek nota-nota tersebut."},
        {"the renumbering", true, 3,
         [&](FormDriver& drive) {
             password(drive);
             rec_->QueueInput(Box("txtNo")->text().toStdString() + "-B");
             pos_.Menu("mnTr")->findChild<QAction*>("mnChangeBillNo")->trigger();
         },
         [&](const std::string& number) {
             EXPECT_EQ(Box("txtNo")->text().toStdString(), number + "-B");
             EXPECT_EQ(StoredLines(number), 0);
             EXPECT_EQ(StoredLines(number + "-B"), 3);
             EXPECT_EQ(Count("select count(*) from SysLog where LogText='Nomor nota " + number + " diganti menjadi " +
                             number + "-B'"),
                       1);
             shownAsStored(number + "-B");
         },
         "Selesai nomor sudah diganti !"},
        {"Ctrl+P", true, 3,
         [this](FormDriver&) {
             rec_->QueueInput("11");
             QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
         },
         [this](const std::string& number) {
             EXPECT_EQ(rt::ExactOf(Stored("Sales Tax Percent", number)).text(), "0.11");
             EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
             EXPECT_EQ(Box("txtPpnPrc")->text().toStdString(), "11");
             EXPECT_EQ(OnScreen(), rt::Format(rt::Variant(StoredTotal(number)), "#,##0.00"));
             EXPECT_EQ(Grid()->TextMatrix(3, frmPos::colKode).toStdString(), "B1");
         }},
        {"the join", true, 3,
         [&](FormDriver&) {
             JoinFromTheWindow({Box("txtNo")->text().toStdString(), second});
             joined = Box("txtNo")->text().toStdString();
         },
         [&](const std::string& number) {
             for (const std::string& bill : {number, second})
                 EXPECT_EQ(rt::CStr(Stored("Payment Terms", bill)), "CANCELED") << bill;
             ASSERT_NE(joined, number);
             ASSERT_NE(joined, "");
             EXPECT_EQ(StoredLines(joined), 4);
             EXPECT_EQ(
                 Count("select count(*) from SysLog where LogText=" +
                       tol::SqlQuote("Gabung bill nomor " + BillJoin::QuotedList({number, second}) + " ke " + joined)),
                 1);
             // The joined bill on the screen, on the master's table, as stored.
             EXPECT_EQ(Box("txtNo")->text().toStdString(), joined);
             EXPECT_EQ(Box("txtRoomCode")->text().toStdString(),
                       rt::CStr(Value("select [Room Number] from [FB Room Reservation] where [Invoice Number]=" +
                                      tol::SqlQuote(number))));
             EXPECT_EQ(
                 Count("select count(*) from [FB Room Reservation] where [Invoice Number]=" + tol::SqlQuote(joined) +
                       " and [Room Number]=" + tol::SqlQuote(Box("txtRoomCode")->text().toStdString())),
                 1);
             EXPECT_EQ(Grid()->TextMatrix(4, frmPos::colKode).toStdString(), "B1");
             shownAsStored(joined);
         },
         "Selesai menggabungkan nomor bill.\nNomor bill hasil gabungan dapat dilihat setelah tombol OK ditekan", false,
         [&](const std::string& number) {
             NewBill("J1", "C1", "Budi");
             second = Box("txtNo")->text().toStdString();
             EnterAndSave({{"B1", "2"}});
             Reopen(number);
         }},
        {"the move", true, 3,
         [&](FormDriver& drive) {
             // "Perpindahan Meja" of the transaction menu: the free table J2
             // typed into the list's filter, Enter.
             drive.When("frmLov", [](QWidget* w) {
                 QLineEdit* filter = static_cast<frmLov*>(w)->grdList->filters.at(0);
                 QTest::keyClicks(filter, "J2");
                 QTest::keyClick(filter, Qt::Key_Return);
             });
             pos_.Menu("mnTr")->findChild<QAction*>("mnMoveRoom")->trigger();
         },
         [&](const std::string& number) {
             EXPECT_EQ(Box("txtNo")->text().toStdString(), number);
             EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "J2");
             EXPECT_EQ(Count("select count(*) from [FB Room Reservation] where [Room Number]='J2' and "
                             "[Invoice Number]=" +
                             tol::SqlQuote(number)),
                       1);
             EXPECT_EQ(Count("select count(*) from [FB Room] where [Room Code]='J2' and Status=1 and Nota=" +
                             tol::SqlQuote(number)),
                       1);
             EXPECT_EQ(StoredLines(number), 3);
             shownAsStored(number);
         },
         "Selesai"},
    };
    int table = 0;
    for (const char* t : {"J1", "J2"}) AddTable(t, "");
    for ([[maybe_unused]] const Case& c : cases) AddTable(("M" + std::to_string(++table)).c_str(), "");
    Exec("UPDATE [FB Room] SET Status=0");
    const bool merging = gGabungQtyItemSama;
    table = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGabungQtyItemSama = c.merge;
        NewBill(("M" + std::to_string(++table)).c_str(), "C1", "Budi");
        const std::string number = Box("txtNo")->text().toStdString();
        if (c.stored) {
            EnterAndSave({{"A1", "1"}, {"A2", "1"}, {"B1", "1"}});
        } else {
            for (const auto& [row, code] : {std::pair{1, "A1"}, {2, "A2"}, {3, "B1"}})
                Enter(row, frmPos::colKode, code);
        }
        if (c.first) c.first(number);
        ASSERT_EQ(number, pos_.GetNotaNo());
        // The cursor to the line's code by the arrow keys, as the cashier
        // checks the bill: left to the codes, up to the first line, down to it.
        Grid()->setFocus();
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            QTest::keyClick(Grid(), key);
        for (int row = 1; row < c.row; ++row) QTest::keyClick(Grid(), Qt::Key_Down);
        ASSERT_EQ(std::make_pair(Grid()->Row(), Grid()->Col()),
                  std::make_pair(c.row, static_cast<int>(frmPos::colKode)));
        cut.CutNextCommit(testsupport::CommitCut::Cut::AfterAnswer);
        cut.Accept(false);
        modError::CloseLog();
        rec_->Clear();
        FormDriver drive;
        c.give(drive);
        AfterTheBoxes();
        EXPECT_TRUE(drive.Done());
        EXPECT_TRUE(cut.CutDone());
        EXPECT_EQ(Told(), c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
        cut.Accept(true);  // the server back, for the checks' reads
        c.done(number);
        // The cashier goes on: F7 and Escape (no bill taken), then F3 on the
        // stored bill shown. Nothing is told, and nothing is stored over
        // what the command did.
        rec_->Clear();
        {
            FormDriver list;
            list.When("frmLov", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            QTest::keyClick(Grid(), Qt::Key_F7);
            AfterTheBoxes();
        }
        const bool storedShown = pos_.mNota.Loaded().Stored();
        if (storedShown) QTest::keyClick(Grid(), Qt::Key_F3);
        AfterTheBoxes();
        EXPECT_EQ(Told(), std::vector<std::string>{});
        c.done(number);
        if (storedShown) shownAsStored(pos_.GetNotaNo());
    }
    gGabungQtyItemSama = merging;
}

// Why the stock note cannot be read: a table that lost the column of the
// stock (a damaged database), the server out (its session ended, no new one
// let in), the server fallen silent (the session not yet known lost: the
// read is sent and given up).
enum class NoteUnread { DamagedTable, ServerOut, ServerSilent };

class UnreadStockNoteTest : public LostServerTest, public testing::WithParamInterface<NoteUnread> {
protected:
    void SetUp() override {
        LostServerTest::SetUp();
        if (GetParam() != NoteUnread::DamagedTable && !testsupport::OnPostgres()) GTEST_SKIP() << "a server";
        if (GetParam() == NoteUnread::ServerSilent) ThroughAProxy();
    }
    void MakeTheNoteUnreadable() {
        switch (GetParam()) {
        case NoteUnread::DamagedTable:
            Native("ALTER TABLE Inventory RENAME COLUMN [Quantity in Stock] TO [Stock Lama]",
                   "ALTER TABLE inventory RENAME COLUMN \"quantity in stock\" TO \"stock lama\"");
            break;
        case NoteUnread::ServerOut:
            server_.AllowConnections(false);
            server_.EndSessions();
            break;
        case NoteUnread::ServerSilent:
            ado::LimitServerSilenceForTests(1000);
            proxy_->freeze();
            break;
        }
    }
};

// The cursor comes over the codes of a stored bill whose item has 500 in
// stock while the database cannot give the note: each code shows no note
// (never figures of 0), the log says why once for each, and no box stops
// the cashier.
TEST_P(UnreadStockNoteTest, AStockNoteTheDatabaseCannotGiveShowsNoneAndNoBox) {
    BoxesTakeTheKeyboard();
    QLabel* note = ui::Find<QLabel>(&pos_, "lblMsg");
    Exec("UPDATE Inventory SET [Quantity in Stock]=500 WHERE [Item Number]='A1'");
    NewBill("T7", "C1", "Budi");
    EnterAndSave({{"A1", "1"}, {"A2", "1"}});
    Grid()->setFocus();
    Grid()->setCell(1, frmPos::colKode);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Up);
    ASSERT_EQ(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()).toStdString(), "A1");
    ASSERT_EQ(note->text().toStdString().rfind("Sisa  Qty. 500\n", 0), 0u) << note->text().toStdString();
    MakeTheNoteUnreadable();
    modError::CloseLog();
    rec_->Clear();
    const auto logged = [] {
        const std::string log = ReadFile(modError::LogFilePath());
        long n = 0;
        for (size_t at = log.find("Sub/Function: ShowStockNote"); at != std::string::npos;
             at = log.find("Sub/Function: ShowStockNote", at + 1))
            ++n;
        return n;
    };
    std::vector<std::string> seen;  // each code the cursor came to
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        const long before = logged();
        QTest::keyClick(Grid(), key);
        const std::string code = Grid()->TextMatrix(Grid()->Row(), Grid()->Col()).toStdString();
        if (code.empty()) continue;
        seen.push_back(code);
        EXPECT_EQ(note->text().toStdString(), "") << code;
        EXPECT_EQ(logged() - before, 1) << code << "\n" << ReadFile(modError::LogFilePath());
    }
    AfterTheBoxes();
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_EQ(seen, (std::vector<std::string>{"A2", "A1", "A2"}));
    EXPECT_EQ(Box("txtNo")->text().toStdString(), pos_.GetNotaNo());
}

std::string NameOf(const testing::TestParamInfo<NoteUnread>& info) {
    switch (info.param) {
    case NoteUnread::DamagedTable: return "DamagedTable";
    case NoteUnread::ServerOut: return "ServerOut";
    case NoteUnread::ServerSilent: return "ServerSilent";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Why, UnreadStockNoteTest,
                         testing::Values(NoteUnread::DamagedTable, NoteUnread::ServerOut, NoteUnread::ServerSilent),
                         NameOf);

}  // namespace
