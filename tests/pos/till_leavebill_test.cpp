// What the cashier typed on a bill is never dropped by the command that
// takes the bill off the sale screen or loads it again: an unpaid bill
// holding a change is stored first, as F4 and F5 store it, or the command
// stays and says why. A screen left with no bill takes no line, and F2
// opens the next bill from it.
#include <QAction>
#include <functional>

#include "tests/pos/SaleKeysFixture.h"

namespace {

class LeaveBillTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax and no service: a bill's total is the sum of its lines.
        for (const char* rate : {"SetPB", "SetServiceCharge"}) Ini("MAIN", rate, "0");
        for (const char* customer : {"C1", "K1"}) AddCustomer(customer, 100000000, 0);
    }
    void TearDown() override {
        gQuit = false;  // Keluar sets it
        SaleKeysFixture::TearDown();
    }

    std::string Booked(const char* column, const std::string& number) {
        return rt::CStr(Value(std::string("SELECT [") + column +
                              "] FROM [FB Room Reservation] WHERE [Invoice Number]=" + tol::SqlQuote(number)));
    }
    // Text typed into a box of the screen, over what it held.
    void TypeInto(const char* box, const char* text) {
        QLineEdit* b = Box(box);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // The number typed into the number box, and a double click on it.
    void TypeNumber(const std::string& number) {
        Box("txtNo")->setText(QString::fromStdString(number));
        QTest::mouseDClick(Box("txtNo"), Qt::LeftButton);
    }
    // F7: the open bills; Enter takes the first.
    void ReopenFromTheList() {
        FormDriver drive;
        drive.When("frmLov", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::keyClick(Grid(), Qt::Key_F7);
        ASSERT_TRUE(drive.Done());
    }
    // Ctrl+P and the tax rate typed.
    void TaxRate(const char* rate) {
        rec_->QueueInput(rate);
        QTest::keyClick(Grid(), Qt::Key_P, Qt::ControlModifier);
    }
    void Keluar() { ui::Find<QPushButton>(&pos_, "cmdButtons12")->click(); }
    // An entry of the transaction menu (Proses).
    void FromTheMenu(const char* entry) { pos_.Menu("mnTr")->findChild<QAction*>(entry)->trigger(); }
    // Shift+F4: a return note of the bill typed.
    void ReturnNote(const std::string& of) {
        rec_->QueueInput(of);
        QTest::keyClick(Grid(), Qt::Key_F4, Qt::ShiftModifier);
    }
    // The command given, while the window named may not come up (if it does, it is closed).
    void WithoutWindow(const char* window, const std::function<void()>& command) {
        FormDriver drive;
        drive.When(window, [window](QWidget* w) {
            ADD_FAILURE() << window << " opened";
            w->close();
        });
        command();
    }
};

// A guest's second order: a line of 25,000 typed on a bill of 100,000 that
// F3 stored (the screen shows 125,000); then F2 for the next table, F7, the
// bill's number typed, Ctrl+P (tax 10 %), the return note, the split (its
// window left), the window closed or Keluar: the bill is stored with the
// line first, and nothing is told.
TEST_F(LeaveBillTest, ALineTypedOnAStoredBillIsStoredByTheCommandThatLeavesIt) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> leave;
        int64_t stored;
    } ways[] = {
        {"F2", [this](const std::string&) { NewBill("T8", "C1", "Budi"); }, 125000},
        {"F7", [this](const std::string&) { ReopenFromTheList(); }, 125000},
        {"its number", [this](const std::string& number) { TypeNumber(number); }, 125000},
        {"Ctrl+P", [this](const std::string&) { TaxRate("10"); }, 137500},
        {"the return note", [this](const std::string& number) { ReturnNote(number); }, 125000},
        {"the split (left by Batal)",
         [this](const std::string&) {
             FormDriver drive;
             drive.When("frmSplitBill", [](QWidget* w) { w->close(); });
             FromTheMenu("mnSplitBill");
             EXPECT_TRUE(drive.Done());
         },
         125000},
        {"the window closed", [this](const std::string&) { pos_.close(); }, 125000},
        {"Keluar", [this](const std::string&) { Keluar(); }, 125000},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string number = SavedBill();
        Enter(2, frmPos::colKode, "A2");
        ASSERT_EQ(OnScreen(), Money(125000));
        rec_->Clear();
        way.leave(number);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(way.stored));
        EXPECT_EQ(StoredLines(number), 2);
        if (pos_.GetNotaNo() == number) {
            EXPECT_EQ(OnScreen(), Money(way.stored));
        }
        if (!pos_.isVisible()) pos_.show();  // after Keluar or the close
    }
}

// The customer, a rate, the waiter or the guests typed on a stored bill,
// then F2 for the next table: the bill is stored with them first.
TEST_F(LeaveBillTest, TheHeaderOrARateTypedOnAStoredBillIsStoredByF2) {
    const struct {
        const char* name;
        std::function<void()> type;
        std::function<std::string(const std::string&)> stored;
        const char* expected;
    } kinds[] = {
        {"the customer",
         [this] {
             TypeInto("txtCustomer", "K1");
             QTest::keyClick(Box("txtCustomer"), Qt::Key_Return);
         },
         [this](const std::string& n) { return rt::CStr(Stored("Sold to Customer", n)); }, "K1"},
        {"the service rate",
         [this] {
             TypeInto("txtSrvPrc", "7");
             QTest::keyClick(Box("txtSrvPrc"), Qt::Key_Tab);
         },
         [this](const std::string& n) { return rt::ExactOf(Stored("Sales Tax Percent 2", n)).text(); }, "0.07"},
        {"the waiter", [this] { TypeInto("txtWaiter", "Sari"); },
         [this](const std::string& n) { return Booked("Waiter", n); }, "Sari"},
        {"the guests", [this] { TypeInto("txtTotalPerson", "4"); },
         [this](const std::string& n) { return rt::CStr(rt::Variant(rt::Val(Booked("Total Person", n)))); }, "4"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string number = SavedBill();
        rec_->Clear();
        kind.type();
        NewBill("T8", "C1", "Budi");
        EXPECT_NE(pos_.GetNotaNo(), number);
        EXPECT_EQ(kind.stored(number), kind.expected);
        EXPECT_EQ(Told(), std::vector<std::string>{});
    }
}

// A line typed on a stored bill whose save then fails: F2, F7, the number
// of another bill typed, Ctrl+P, Keluar, Ctrl+X, the window closed, the
// join, the move, the split, the renumbering and the return note do not go
// on; one box says the bill was not stored, and the bill stays on the
// screen as typed, to be stored by F3 once the database takes it.
TEST_F(LeaveBillTest, ACommandWhoseSaveFailsStaysAndSaysWhy) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"F2", [this] { WithoutWindow("frmTambahNota", [this] { QTest::keyClick(Grid(), Qt::Key_F2); }); }},
        {"F7", [this] { WithoutWindow("frmLov", [this] { QTest::keyClick(Grid(), Qt::Key_F7); }); }},
        {"a number", [this] { TypeNumber("X-1"); }},
        {"Ctrl+P", [this] { TaxRate("10"); }},
        {"Keluar", [this] { Keluar(); }},
        {"Ctrl+X", [this] { QTest::keyClick(Grid(), Qt::Key_X, Qt::ControlModifier); }},
        {"the window closed", [this] { pos_.close(); }},
        {"the join", [this] { WithoutWindow("frmJoinBill", [this] { FromTheMenu("mnGabungBill"); }); }},
        {"the move", [this] { WithoutWindow("frmLov", [this] { FromTheMenu("mnMoveRoom"); }); }},
        {"the split", [this] { WithoutWindow("frmSplitBill", [this] { FromTheMenu("mnSplitBill"); }); }},
        {"the renumbering", [this] { WithoutWindow("frmPassword", [this] { FromTheMenu("mnChangeBillNo"); }); }},
        {"the return note", [this] { ReturnNote(pos_.GetNotaNo()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string number = SavedBill();
        Enter(2, frmPos::colKode, "A2");
        FailWrites("INSERT", "Invoice Lineitems", "NEW.[Item Number]='A2'");
        rec_->Clear();
        way.leave();
        const std::vector<std::string> told = Told();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("Nota belum tersimpan.", 0), 0u) << told[0];
        EXPECT_TRUE(pos_.isVisible());
        EXPECT_FALSE(gQuit || modMain::Ending());
        EXPECT_EQ(pos_.GetNotaNo(), number);
        EXPECT_EQ(pos_.mBill.Count(), 2);
        EXPECT_EQ(OnScreen(), Money(125000));
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(100000));
        EXPECT_EQ(StoredLines(number), 1);

        AllowWrites();
        rec_->Clear();
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        EXPECT_EQ(StoredTotal(number), rt::Currency::fromInt(125000));
        EXPECT_EQ(StoredLines(number), 2);
    }
}

// A screen left with no bill: a reopen refused because a stored line cannot
// be read (told in Indonesian), the number of no bill typed, a bill paid. A
// line typed there is refused in one box that points at F2 and F7, and so
// is F3; F2 then opens the next bill, which takes lines and is stored.
TEST_F(LeaveBillTest, AScreenWithNoBillTakesNoLineAndF2OpensTheNextBill) {
    const struct {
        const char* name;
        std::function<std::string()> clear;  // what the cashier was told
    } ways[] = {
        {"an unreadable bill",
         [this] {
             const std::string number = SavedBill();
             Exec("UPDATE [Invoice Lineitems] SET Quantity=1e30 WHERE [Invoice Number]=" + tol::SqlQuote(number));
             rec_->Clear();
             TypeNumber(number);
             return "Nota tidak bisa dibaca.\nNota " + number +
                    " menyimpan baris yang tidak bisa dibaca (angkanya di luar batas yang bisa dihitung nota).";
         }},
        {"no such bill",
         [this] {
             SavedBill();
             rec_->Clear();
             TypeNumber("X-404");
             return std::string(
                 "Nota tidak ada. \nNomor: X-404\nApabila anda kasir massage mungkin anda lupa tekan F2");
         }},
        {"a bill paid",
         [this] {
             SavedBill();
             rec_->Clear();
             PayCash("100000");
             return std::string();
         }},
    };
    const std::string noBill =
        "Tidak ada nota di layar.\nTekan F2 untuk membuat nota baru, atau F7 untuk membuka nota yang belum dibayar.";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string told = way.clear();
        EXPECT_EQ(Told(), told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
        ASSERT_EQ(pos_.GetNotaNo(), "");
        rec_->Clear();
        Grid()->setFocus();
        Grid()->setCell(1, frmPos::colKode);
        QTest::keyClicks(Grid(), "A");
        EXPECT_FALSE(Box("Text1")->isVisible());
        EXPECT_EQ(pos_.mBill.Count(), 0);
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(Told(), (std::vector<std::string>{noBill, noBill}));

        rec_->Clear();
        Exec("UPDATE [FB Room] SET Status=0, Nota=''");
        NewBill("T8", "C1", "Budi");
        const std::string next = pos_.GetNotaNo();
        EXPECT_NE(next, "");
        Enter(1, frmPos::colKode, "A1");
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        EXPECT_EQ(StoredLines(pos_.GetNotaNo()), 1);
        QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);  // the next case starts from a new bill
    }
}

// Lines typed on the screen's first bill, before any table was given: F2
// and F3 both ask for the table in the Meja box (no longer each sending the
// cashier to the other); typed there, F2 stores the bill with its line
// before the next one opens.
TEST_F(LeaveBillTest, LinesTypedBeforeATableAskForTheTable) {
    Enter(1, frmPos::colKode, "A1");
    const std::string number = pos_.GetNotaNo();
    ASSERT_NE(number, "");
    rec_->Clear();
    WithoutWindow("frmTambahNota", [this] { QTest::keyClick(Grid(), Qt::Key_F2); });
    QTest::keyClick(Grid(), Qt::Key_F3);
    const std::string askTable = "Meja nota ini belum diisi: ketik nomor meja di kotak Meja.";
    EXPECT_EQ(Told(), (std::vector<std::string>{askTable, askTable}));
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), 0);

    rec_->Clear();
    TypeInto("txtRoomCode", "T7");
    NewBill("T8", "C1", "Budi");
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_NE(pos_.GetNotaNo(), number);
    EXPECT_EQ(StoredLines(number), 1);
    EXPECT_EQ(Booked("Room Number", number), "T7");
}

}  // namespace
