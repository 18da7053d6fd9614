// The bill on the sale screen keeps its own number: whatever the cashier
// types into the No. Nota box only asks to open that bill, and every command
// stores or pays the bill on the screen under its own number. A new bill
// whose number could not be drawn when it opened draws it when it is saved.
#include <functional>

#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class BillNumberTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax and no service: a bill's total is the sum of its lines.
        for (const char* rate : {"SetPB", "SetServiceCharge"}) Ini("MAIN", rate, "0");
        AddCustomer("C1", 100000000, 0);
        AddTable("T9", "");
        Exec("UPDATE [FB Room] SET Status=0");
    }
    void TearDown() override {
        gQuit = false;  // Keluar sets it
        SaleKeysFixture::TearDown();
    }

    std::string NumberBox() { return Box("txtNo")->text().toStdString(); }
    bool StoredPaid(const std::string& number) { return rt::CBool(Stored("Paid", number)); }
    // Text typed into a box of the screen, over what it held.
    void TypeInto(const char* box, const std::string& text) {
        QLineEdit* b = Box(box);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, QString::fromStdString(text));
    }
    // The numbering's table out of reach for a moment, and back.
    void NumberingAway() {
        Native("ALTER TABLE [system variabel] RENAME TO numbering_away",
               "ALTER TABLE \"system variabel\" RENAME TO numbering_away");
    }
    void NumberingBack() {
        Native("ALTER TABLE numbering_away RENAME TO [system variabel]",
               "ALTER TABLE numbering_away RENAME TO \"system variabel\"");
    }
    // Ctrl+D while the numbering cannot be read: the next bill opens without
    // a number, and the box says it takes one when it is saved.
    void NewBillWithoutANumber() {
        NumberingAway();
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
        NumberingBack();
        const std::vector<std::string> told = Told();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("Perintah tidak berhasil:\nNomor nota baru tidak bisa diambil; nota mendapat nomornya "
                                "saat disimpan.",
                                0),
                  0u)
            << told[0];
        ASSERT_EQ(NumberBox(), "");
    }
};

// Bill B of 100,000 is stored; bill A of 100,000 is stored by F3 and a line
// of 25,000 typed on it; then B's number, or a number of no bill, is typed
// into the number box and not opened. F2, F7, Keluar, F3 and F5 each store
// (or pay) A with its line under A's own number, say nothing, and leave B
// as it was; the box shows A's number again where A stays on the screen.
TEST_F(BillNumberTest, ANumberTypedIntoTheBoxNeverTakesTheBillsPlace) {
    const struct {
        const char* name;
        std::function<void()> command;
        bool staysOnScreen;
    } commands[] = {
        {"F2", [this] { NewBill("T9", "C1", "Budi"); }, false},
        {"F7",
         [this] {
             FormDriver drive;
             drive.When("frmLov", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
             QTest::keyClick(Grid(), Qt::Key_F7);
             EXPECT_TRUE(drive.Done());
         },
         true},
        {"Keluar", [this] { ui::Find<QPushButton>(&pos_, "cmdButtons12")->click(); }, false},
        {"F3", [this] { QTest::keyClick(Grid(), Qt::Key_F3); }, true},
        {"F5", [this] { PayCash("200000"); }, false},
    };
    for (const bool anotherBill : {true, false}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(c.name) + (anotherBill ? ", another bill's number" : ", a number of no bill"));
            Exec("UPDATE [FB Room] SET Status=0, Nota=''");
            const std::string b = SavedBill("T7");
            const std::string a = SavedBill("T8");
            ASSERT_NE(a, b);
            Enter(2, frmPos::colKode, "A2");
            ASSERT_EQ(OnScreen(), Money(125000));
            TypeInto("txtNo", anotherBill ? b : "X-404");
            Grid()->setFocus();
            rec_->Clear();
            c.command();
            EXPECT_EQ(Told(), std::vector<std::string>{});
            EXPECT_EQ(StoredTotal(a), rt::Currency::fromInt(125000));
            EXPECT_EQ(StoredLines(a), 2);
            EXPECT_EQ(StoredPaid(a), std::string(c.name) == "F5");
            EXPECT_EQ(StoredTotal(b), rt::Currency::fromInt(100000));
            EXPECT_EQ(StoredLines(b), 1);
            EXPECT_FALSE(StoredPaid(b));
            if (c.staysOnScreen) {
                EXPECT_EQ(NumberBox(), a);
                EXPECT_EQ(OnScreen(), Money(125000));
            } else {
                EXPECT_NE(NumberBox(), b);
            }
            if (!pos_.isVisible()) pos_.show();  // after Keluar
            gQuit = false;
        }
    }
}

// The number typed over a stored bill's still opens that bill by a double
// click, after the bill on the screen was stored under its own number.
TEST_F(BillNumberTest, ADoubleClickOpensTheNumberTypedAfterStoringTheBillUnderItsOwn) {
    const std::string b = SavedBill("T7");
    const std::string a = SavedBill("T8");
    Enter(2, frmPos::colKode, "A2");
    TypeInto("txtNo", b);
    rec_->Clear();
    QTest::mouseDClick(Box("txtNo"), Qt::LeftButton);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_EQ(StoredTotal(a), rt::Currency::fromInt(125000));
    EXPECT_EQ(NumberBox(), b);
    EXPECT_EQ(pos_.GetNotaNo(), b);
    EXPECT_EQ(OnScreen(), Money(100000));
}

// A new bill opened while the numbering could not be read (after Ctrl+D)
// draws its number when it is saved: by F3, which shows it, or by F2 before
// the next bill opens. Where the numbering still cannot be read, F3 says so
// in one box and the bill stays, and the next F3 stores it.
TEST_F(BillNumberTest, ANewBillWithoutANumberDrawsOneWhenItIsSaved) {
    const struct {
        const char* name;
        std::function<void()> save;
    } saves[] = {
        {"F3", [this] { QTest::keyClick(Grid(), Qt::Key_F3); }},
        {"F2", [this] { NewBill("T9", "C1", "Budi"); }},
        {"Keluar", [this] { ui::Find<QPushButton>(&pos_, "cmdButtons12")->click(); }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        const long before = Count("SELECT count(*) FROM Invoice");
        NewBillWithoutANumber();
        TypeInto("txtRoomCode", "T7");
        Enter(1, frmPos::colKode, "A1");
        rec_->Clear();
        s.save();
        EXPECT_EQ(Told(), std::vector<std::string>{});
        EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), before + 1);
        const std::string drawn = rt::CStr(Value("SELECT max([Invoice Number]) FROM Invoice"));
        EXPECT_EQ(StoredLines(drawn), 1);
        EXPECT_EQ(StoredTotal(drawn), rt::Currency::fromInt(10000));
        if (std::string(s.name) == "F3") {
            EXPECT_EQ(NumberBox(), drawn);
        }
        if (!pos_.isVisible()) pos_.show();
        gQuit = false;
    }

    NewBillWithoutANumber();
    TypeInto("txtRoomCode", "T8");
    Enter(1, frmPos::colKode, "A2");
    NumberingAway();
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    NumberingBack();
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Nota belum tersimpan."), std::string::npos) << told[0];
    EXPECT_FALSE(pos_.mNota.Saved());
    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A2");
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_TRUE(pos_.mNota.Saved());
    EXPECT_NE(NumberBox(), "");
    EXPECT_EQ(StoredTotal(NumberBox()), rt::Currency::fromInt(25000));
}

// F5 on a new bill not stored yet says to print it first, in one box, as well
// for a bill shown under the number it is to get as for one that opened
// without a number; nothing is paid or stored, and the line stays.
TEST_F(BillNumberTest, F5OnANewBillNotStoredYetSaysToPrintItFirst) {
    const struct {
        const char* name;
        std::function<void()> open;
    } bills[] = {
        {"numbered", [this] { NewBill("T7", "C1", "Budi"); }},
        {"without_a_number",
         [this] {
             NewBillWithoutANumber();
             TypeInto("txtRoomCode", "T7");
         }},
    };
    for (const auto& b : bills) {
        SCOPED_TRACE(b.name);
        b.open();
        Enter(1, frmPos::colKode, "A1");
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F5);
        EXPECT_EQ(Told(), std::vector<std::string>{"Cetak Nota dulu."});
        EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 0);
        EXPECT_EQ(Count("SELECT count(*) FROM Payments"), 0);
        EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colKode).toStdString(), "A1");
    }
}

// F5 on the screen as the login leaves it, and as a discard (Ctrl+D) leaves
// it, finds no bill to pay: the box says so and points at F2 and F7, as
// for a screen with no bill; nothing is stored. A table typed there makes
// the bill one to store and print first.
TEST_F(BillNumberTest, F5OnTheEmptyScreenSaysThereIsNoBillOnIt) {
    const std::string noBill =
        "Tidak ada nota di layar.\nTekan F2 untuk membuat nota baru, atau F7 untuk membuka nota yang belum dibayar.";
    for (const char* way : {"after the login", "after a discard"}) {
        SCOPED_TRACE(way);
        if (std::string(way) == "after a discard") QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_NE(NumberBox(), "");
        ASSERT_EQ(Box("txtRoomCode")->text().toStdString(), "");
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F5);
        EXPECT_EQ(Told(), std::vector<std::string>{noBill});
        EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 0);
        EXPECT_EQ(Count("SELECT count(*) FROM Payments"), 0);
    }
    TypeInto("txtRoomCode", "T7");
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F5);
    EXPECT_EQ(Told(), std::vector<std::string>{"Cetak Nota dulu."});
}

// Ctrl+P on a new bill not saved yet takes the rate typed as the bill's tax
// rate, which its save stores.
TEST_F(BillNumberTest, CtrlPOnANewBillTakesTheRateAsTheBills) {
    NewBill("T7", "C1", "Budi");
    Enter(1, frmPos::colKode, "A1");
    rec_->Clear();
    rec_->QueueInput("10");
    QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_EQ(Box("txtPpnPrc")->text().toStdString(), "10");
    EXPECT_EQ(OnScreen(), Money(11000));
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 0);
    QTest::keyClick(Grid(), Qt::Key_F3);
    EXPECT_EQ(StoredTotal(NumberBox()), rt::Currency::fromInt(11000));
    EXPECT_EQ(rt::ExactOf(Stored("Sales Tax Percent", NumberBox())).text(), "0.1");
}

}  // namespace
