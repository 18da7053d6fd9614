// The sale screen driven by its keys while another till works on the same
// database file: a bill changed elsewhere is reloaded, never saved, printed,
// paid or voided from the old screen. Also the screen's header boxes after
// a reopening, the return note's printout after a save and the help text.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/screen/frmJoinBill.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmSplitBill.h"
#include "pos/till/screen/frmTambahNota.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/modNota.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

class StaleScreenTest : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        AddItem("K01", 10);
        AddItem("T01", 20);
        // Bill A-001 on table M1: two coffees, 100,000.
        Exec(
            "INSERT INTO Invoice ([Invoice Number],[Sold to Customer],[Payment Terms],Paid,[Source of Order],"
            "[Invoice Type],[Inv Amount],[Invoice Date]) VALUES "
            "('A-001','TUNAI','CASH',0,'POS','I',100000,#12/14/2026#)");
        AddLine("A-001", "K01", 2, 50000);
        Exec(
            "INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number],Waiter,[Total Person]) VALUES "
            "('A-001','M1','BUDI',2)");
        AddTable("M1", "A-001");
        pos_.show();
    }

    void AddLine(const std::string& bill, const std::string& item, int qty, int price,
                 ado::Connection* conn = nullptr) {
        (conn ? *conn : *gAdoConnection)
            .Execute(
                "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Item Number],Description,Quantity,Unit,Price,"
                "Amount) VALUES (" +
                tol::SqlQuote(bill) + "," + tol::SqlQuote(item) + ",'Barang " + item + "'," + std::to_string(qty) +
                ",'PCS'," + std::to_string(price) + "," + std::to_string(qty * price) + ")");
    }
    // The cashier opens the bill by its number (a double click on the number box).
    void Reopen(const char* number) {
        QLineEdit* box = Box("txtNo");
        box->setText(number);
        QTest::mouseDClick(box, Qt::LeftButton);
    }
    // Till B, on its own connection to the database file, adds a tea of
    // 25,000 to the bill and stores the new total.
    void TillBAddsATea() {
        auto b = ado::Connection::Create();
        b->Open(gAdoConnection->ConnectionString());
        AddLine("A-001", "T01", 1, 25000, b.get());
        b->Execute("UPDATE Invoice SET [Inv Amount]=125000 WHERE [Invoice Number]='A-001'");
        b->Close();
    }
    QLineEdit* Box(const char* name) { return ui::Find<QLineEdit>(&pos_, name); }
    std::string GridText(int row, int col) { return rt::Trim(pos_.Grid()->TextMatrix(row, col).toStdString()); }

public:
    // The cashier's keys on the sale screen and the dialogs they open.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(pos_.Grid(), Qt::Key(key), mods); }
    // A rate typed into the service box and left by Tab: a change of the
    // bill, which a command that takes the bill off the screen saves first.
    void TypeAServiceRate() {
        QLineEdit* box = Box("txtSrvPrc");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "7");
        QTest::keyClick(box, Qt::Key_Tab);
    }
    void DeleteFirstLine() { DeleteLineOn(1); }
    void DeleteLineOn(int row) {
        pos_.Grid()->setFocus();
        pos_.Grid()->setCell(row, frmPos::colKode);
        QTest::keyClick(pos_.Grid(), Qt::Key_Delete);
    }
    static void Password(FormDriver& drive) {
        drive.When("frmPassword", [](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, "Supervisor");
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    static void Tender(FormDriver& drive) {
        drive.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "500000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
    }
    // F2: a new bill on a table, for a customer and a waiter.
    void NewBillOn(FormDriver& drive, const char* table) {
        drive.When("frmTambahNota", [table](QWidget* w) {
            ui::Find<QLineEdit>(w, "txtTableCode")->setText(table);
            ui::Find<QLineEdit>(w, "txtCustomer")->setText("TUNAI");
            ui::Find<QLineEdit>(w, "txtWaiter")->setText("SITI");
            static_cast<frmTambahNota*>(w)->cmdSave_Click();
        });
        Key(Qt::Key_F2);
    }

protected:
    // What a command on a bill may write (the booking's times left out: a
    // reopening writes them).
    std::string Stored() {
        std::string out;
        for (const char* sql : {"SELECT * FROM Invoice", "SELECT * FROM [Invoice Lineitems]", "SELECT * FROM Payments",
                                "SELECT * FROM [FB Room]", "SELECT [Item Number],[Quantity in Stock] FROM Inventory",
                                "SELECT [Invoice Number],[Room Number],Waiter FROM [FB Room Reservation]"}) {
            auto rs = gAdoConnection->Execute(sql);
            for (; !rs->EOF_(); rs->MoveNext())
                for (long i = 0; i < rs->FieldCount(); ++i)
                    out += rt::CStr(rt::Nz(rs->Fields(i).Value(), rt::Variant(""))) + "|";
            out += "\n";
        }
        return out;
    }

    frmPos pos_;
};

class StaleBillKeys;

// A command of the sale screen, by its key.
struct KeyCase {
    const char* name;
    bool savedFirst;  // the cashier saved (F3) before the other till changed the bill
    void (*press)(StaleBillKeys&, FormDriver&);
};

class StaleBillKeys : public StaleScreenTest, public ::testing::WithParamInterface<KeyCase> {
public:
    void AnswerInput(const char* text) { rec_->QueueInput(text); }
    void Trigger(const char* menu, const char* entry) {
        QAction* action = pos_.Menu(menu)->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }
};

const KeyCase kKeys[] = {
    {"F3_save", false, [](StaleBillKeys& t, FormDriver&) { t.Key(Qt::Key_F3); }},
    {"F4_print", false, [](StaleBillKeys& t, FormDriver&) { t.Key(Qt::Key_F4); }},
    {"F4_print_after_F3", true, [](StaleBillKeys& t, FormDriver&) { t.Key(Qt::Key_F4); }},
    {"F5_pay", false,
     [](StaleBillKeys& t, FormDriver& drive) {
         StaleBillKeys::Tender(drive);
         t.Key(Qt::Key_F5);
     }},
    {"F5_pay_after_F3", true,
     [](StaleBillKeys& t, FormDriver& drive) {
         StaleBillKeys::Tender(drive);
         t.Key(Qt::Key_F5);
     }},
    // A rate typed first: the return note saves the bill before it opens.
    {"ShiftF4_return_note", false,
     [](StaleBillKeys& t, FormDriver&) {
         t.TypeAServiceRate();
         t.AnswerInput("A-001");
         t.Key(Qt::Key_F4, Qt::ShiftModifier);
     }},
    {"F8_void", false,
     [](StaleBillKeys& t, FormDriver& drive) {
         StaleBillKeys::Password(drive);
         t.Key(Qt::Key_F8);
     }},
    {"split_from_the_menu", false,
     [](StaleBillKeys& t, FormDriver& drive) {
         drive.When("frmSplitBill", [](QWidget* w) {
             BillSplit::Line kopi;
             kopi.item = "K01";
             kopi.quantity = rt::Exact::fromInt(2);
             kopi.price = rt::Currency::fromInt(50000);
             static_cast<frmSplitBill*>(w)->Bills() = {{"A-001-1", {kopi}}};
             ui::Find<QPushButton>(w, "cmdProses")->click();
         });
         t.Trigger("mnTr", "mnSplitBill");
     }},
    {"Delete_stored_line", false,
     [](StaleBillKeys& t, FormDriver& drive) {
         StaleBillKeys::Password(drive);
         t.DeleteFirstLine();
     }},
};

TEST_P(StaleBillKeys, ReloadTheBillAndWriteNothing) {
    Reopen("A-001");
    ASSERT_EQ(GridText(1, frmPos::colKode), "K01");
    if (GetParam().savedFirst) {
        QTest::keyClick(pos_.Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
    }
    TillBAddsATea();
    const std::string before = Stored();
    const std::string printed = Printed();
    rec_->Clear();
    {
        FormDriver drive;
        GetParam().press(*this, drive);
        EXPECT_TRUE(drive.Done());
    }
    bool told = false;
    for (const win::ShownBox& box : rec_->Shown()) told = told || box.prompt == BillStamp::kChangedMessage;
    EXPECT_TRUE(told);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Printed(), printed);
    // The screen shows the bill as till B left it.
    EXPECT_EQ(Box("txtNo")->text().toStdString(), "A-001");
    EXPECT_EQ(GridText(2, frmPos::colKode), "T01");
    EXPECT_FALSE(pos_.mRetur);
    // Paid now from the reloaded screen, the tea is charged too.
    FormDriver drive;
    Tender(drive);
    drive.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
    QTest::keyClick(pos_.Grid(), Qt::Key_F5);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Inv Amount]>=125000"), 1);
    EXPECT_DOUBLE_EQ(Stock("T01"), 19);
}

INSTANTIATE_TEST_SUITE_P(OtherTill, StaleBillKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Another till pays the bill this screen reopened. Whatever this screen
// then tries on it is refused with what closed it, and the screen lets the
// paid bill go: nothing of it is kept for the next bill, which F2 starts
// and F3 saves.
struct ClosedCase {
    const char* name;
    bool savedFirst;   // the cashier saved (F3) before the other till paid
    const char* told;  // the refusal the cashier reads
    void (*press)(StaleScreenTest&, FormDriver&);
};

class PaidElsewhereKeys : public StaleScreenTest, public ::testing::WithParamInterface<ClosedCase> {
protected:
    // The other till, on its own connection, takes the cash for the bill.
    void OtherTillPays() {
        auto other = ado::Connection::Create();
        other->Open(gAdoConnection->ConnectionString());
        tol::gobjConnection.replace(other);
        struct Back {
            ~Back() { tol::gobjConnection.replace(gAdoConnection); }
        } back;
        PaymentRequest r;
        r.billNo = "A-001";
        r.total = r.tendered = rt::Currency::fromInt(100000);
        r.userId = "ANI";
        r.now = rt::Now();
        r.loaded = BillStamp::Of(*other, "A-001");
        PostPayment(*other, r);
        other->Close();
    }
};

const ClosedCase kClosedCases[] = {
    {"F5_pay", false, "Nota A-001 sudah dibayar.",
     [](StaleScreenTest& t, FormDriver& drive) {
         StaleScreenTest::Tender(drive);
         t.Key(Qt::Key_F5);
     }},
    {"F3_save", false, modNota::kPaidBillMessage, [](StaleScreenTest& t, FormDriver&) { t.Key(Qt::Key_F3); }},
    // A rate typed first: F2 saves the bill before the next one opens.
    {"F2_new_bill", false, modNota::kPaidBillMessage,
     [](StaleScreenTest& t, FormDriver& drive) {
         t.TypeAServiceRate();
         t.NewBillOn(drive, "M3");
     }},
    {"F4_print_after_F3", true, BillStamp::kChangedMessage, [](StaleScreenTest& t, FormDriver&) { t.Key(Qt::Key_F4); }},
    {"F8_void", false, "Nota sudah dibayar, tidak bisa dibatalkan.",
     [](StaleScreenTest& t, FormDriver& drive) {
         StaleScreenTest::Password(drive);
         t.Key(Qt::Key_F8);
     }},
    {"Delete_stored_line", false, modNota::kPaidBillMessage,
     [](StaleScreenTest& t, FormDriver& drive) {
         StaleScreenTest::Password(drive);
         t.DeleteFirstLine();
     }},
};

TEST_P(PaidElsewhereKeys, LetTheBillGoAndSaveTheNextOne) {
    // F7: the open bills; Enter takes A-001.
    {
        FormDriver drive;
        drive.When("frmLov", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::keyClick(pos_.Grid(), Qt::Key_F7);
        ASSERT_TRUE(drive.Done());
    }
    ASSERT_EQ(Box("txtNo")->text().toStdString(), "A-001");
    ASSERT_EQ(GridText(1, frmPos::colKode), "K01");
    if (GetParam().savedFirst) {
        QTest::keyClick(pos_.Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved());
    }
    OtherTillPays();
    const std::string paid = Stored();
    rec_->Clear();
    {
        FormDriver drive;
        GetParam().press(*this, drive);
        EXPECT_TRUE(drive.Done());
    }
    bool told = false;
    for (const win::ShownBox& box : rec_->Shown()) told = told || box.prompt.find(GetParam().told) != std::string::npos;
    EXPECT_TRUE(told) << (rec_->Count() ? rec_->Last().prompt : "no box");
    EXPECT_EQ(Stored(), paid);
    // The paid bill is not kept on the screen.
    EXPECT_EQ(GridText(1, frmPos::colKode), "");
    EXPECT_NE(Box("txtNo")->text().toStdString(), "A-001");
    // A new bill on another table, a coffee, F3: stored, without a word.
    {
        FormDriver drive;
        NewBillOn(drive, "M2");
        EXPECT_TRUE(drive.Done());
    }
    ASSERT_EQ(Box("txtRoomCode")->text().toStdString(), "M2");
    rec_->Clear();
    QTest::keyClicks(pos_.Grid(), "K");
    QTest::keyClicks(Box("Text1"), "01");
    QTest::keyClick(Box("Text1"), Qt::Key_Return);
    QTest::keyClick(pos_.Grid(), Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_TRUE(pos_.mNota.Saved());
    const std::string number = tol::SqlQuote(Box("txtNo")->text().toStdString());
    EXPECT_EQ(
        Count("select count(*) from [FB Room Reservation] where [Room Number]='M2' and [Invoice Number]=" + number), 1);
    EXPECT_EQ(
        Count("select count(*) from [Invoice Lineitems] where [Item Number]='K01' and [Invoice Number]=" + number), 1);
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]='A-001'"), 1);
}

INSTANTIATE_TEST_SUITE_P(OtherTill, PaidElsewhereKeys, ::testing::ValuesIn(kClosedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The join window stamps each bill as it is listed: a bill changed at
// another till before the join is refused, and joined once listed again.
TEST_F(StaleScreenTest, JoinOfABillChangedAfterItWasListed) {
    Exec("INSERT INTO Invoice ([Invoice Number],Paid,[Payment Terms]) VALUES ('B-001',0,'CASH')");
    AddLine("B-001", "K01", 1, 50000);
    FormDriver drive;
    drive.When("frmJoinBill", [this](QWidget* w) {
        auto* join = static_cast<frmJoinBill*>(w);
        for (const char* bill : {"A-001", "B-001"}) {
            join->cbDaftarBill->setCurrentIndex(join->cbDaftarBill->findText(bill));
            join->cmdAdd_Click();
        }
        TillBAddsATea();
        const std::string before = Stored();
        join->cmdButtons[1]->click();  // Proses
        EXPECT_EQ(rec_->Last().prompt, BillStamp::kChangedMessage);
        EXPECT_EQ(Stored(), before);
        join->cmdButtons[1]->click();
    });
    pos_.Menu("mnTr")->findChild<QAction*>("mnGabungBill")->trigger();
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(Count("select count(*) from Invoice where [Payment Terms]='CANCELED'"), 2);
    EXPECT_EQ(GridText(3, frmPos::colKode), "K01");  // the joined bill on the screen: A's two lines and B's
    EXPECT_EQ(Count("select count(*) from [FB Room] where [Room Code]='M1' and Nota=" +
                    tol::SqlQuote(Box("txtNo")->text().toStdString())),
              1);
}

// A bill paid at another till keeps its stored lines: Delete on one is
// refused, and the screen lets the paid bill go.
TEST_F(StaleScreenTest, DeleteOnABillPaidElsewhereKeepsTheLine) {
    Reopen("A-001");
    Exec("UPDATE Invoice SET Paid=-1,[Payment Terms]='Cash' WHERE [Invoice Number]='A-001'");
    FormDriver drive;
    Password(drive);
    pos_.Grid()->setFocus();
    pos_.Grid()->setCell(1, frmPos::colKode);
    QTest::keyClick(pos_.Grid(), Qt::Key_Delete);
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(rec_->Last().prompt, std::string(modNota::kPaidBillMessage) + "\nBaris tidak dihapus.");
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='A-001'"), 1);
    EXPECT_EQ(GridText(1, frmPos::colKode), "");
}

// Delete (and the password) on a stored line takes the header's figures
// along in the same transaction: before any save the header holds exactly
// what a save of the bill stores (its total, discount, tax and service and
// their rates), and that save is not taken for another till's change. A
// header the database refuses to write keeps the line stored too.
TEST_F(StaleScreenTest, ADeletedLineTakesTheHeadersFiguresAlongInOneTransaction) {
    // A-001 holds a tea of 25,000 besides the coffees, at rates of its own.
    AddLine("A-001", "T01", 1, 25000);
    Exec(
        "UPDATE Invoice SET [Inv Amount]=125000, Discount=0.1, [Sales Tax Percent]=0.1, [Sales Tax Percent 2]=0.05 "
        "WHERE [Invoice Number]='A-001'");
    const auto figures = [this] {
        std::string out;
        auto rs = gAdoConnection->Execute(
            "SELECT [Inv Amount],Disc_Amount_1,[Tax],[Tax 2],Discount,[Sales Tax Percent],[Sales Tax Percent 2] "
            "FROM Invoice WHERE [Invoice Number]='A-001'");
        for (long i = 0; i < rs->FieldCount(); ++i)
            out += rt::CStr(rt::Nz(rs->Fields(i).Value(), rt::Variant(""))) + "|";
        return out;
    };
    Reopen("A-001");
    ASSERT_EQ(GridText(2, frmPos::colKode), "T01");
    const std::string twoLines = figures();
    rec_->Clear();
    {
        FormDriver drive;
        Password(drive);
        DeleteLineOn(2);
        EXPECT_TRUE(drive.Done());
    }
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='A-001'"), 1);
    const std::string deleted = figures();
    EXPECT_NE(deleted, twoLines);
    EXPECT_DOUBLE_EQ(rt::CDbl(Value("select [Inv Amount] from Invoice where [Invoice Number]='A-001'")),
                     frmPos::Amount(ui::Find<ui::AmountBox>(&pos_, "txtTotal")));
    // The save stores the same figures, and finds the bill as the delete left it.
    Key(Qt::Key_F3);
    EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
    EXPECT_TRUE(pos_.mNota.Saved());
    EXPECT_EQ(figures(), deleted);

    // The header's write refused: the line stays, and so does the header.
    FailWrites("UPDATE", "Invoice", "new.[Inv Amount] <> old.[Inv Amount]");
    rec_->Clear();
    {
        FormDriver drive;
        Password(drive);
        DeleteFirstLine();
        EXPECT_TRUE(drive.Done());
    }
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].find("Baris tidak dihapus."), std::string::npos) << Told()[0];
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='A-001'"), 1);
    EXPECT_EQ(figures(), deleted);
    EXPECT_EQ(GridText(1, frmPos::colKode), "K01");
}

// Delete on a stored line that the database refuses to delete: one box in
// the till's words, the engine's own in the log, and the line kept.
TEST_F(StaleScreenTest, ADeleteTheDatabaseRefusesIsToldInOneBoxInTheTillsWords) {
    Reopen("A-001");
    FailWrites("DELETE", "Invoice Lineitems");
    FormDriver drive;
    Password(drive);
    rec_->Clear();
    pos_.Grid()->setFocus();
    pos_.Grid()->setCell(1, frmPos::colKode);
    QTest::keyClick(pos_.Grid(), Qt::Key_Delete);
    EXPECT_TRUE(drive.Done());
    std::vector<std::string> told;
    for (const win::ShownBox& box : rec_->Shown())
        if (box.kind == win::ShownBox::Message) told.push_back(box.prompt);
    ASSERT_EQ(told.size(), 1u) << told[0] << "\n--\n" << told.back();
    EXPECT_EQ(told[0].find("injected failure"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Baris tidak dihapus."), std::string::npos) << told[0];
    EXPECT_NE(ReadFile(modError::LogFilePath()).find("injected failure"), std::string::npos);
    EXPECT_EQ(Count("select count(*) from [Invoice Lineitems] where [Invoice Number]='A-001'"), 1);
    EXPECT_EQ(GridText(1, frmPos::colKode), "K01");
}

// A stored line deleted under the cursor: the line after it comes up into
// the cursor's cell, which shows that line's stock note and the code cell's
// list button as the cursor entering it shows them, not the deleted line's.
TEST_F(StaleScreenTest, TheLineThatTakesADeletedLinesPlaceShowsItsOwnStockNote) {
    AddLine("A-001", "T01", 1, 25000);
    Reopen("A-001");
    ASSERT_EQ(GridText(2, frmPos::colKode), "T01");
    QLabel* note = ui::Find<QLabel>(&pos_, "lblMsg");
    QWidget* list = ui::Find<QWidget>(&pos_, "cmdLovStock");
    {
        FormDriver drive;
        Password(drive);
        DeleteLineOn(1);
        EXPECT_TRUE(drive.Done());
    }
    ASSERT_EQ(GridText(1, frmPos::colKode), "T01");
    const std::string shown = note->text().toStdString();
    const bool listShown = list->isVisible();
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    ASSERT_EQ(pos_.Grid()->Row(), 1);
    EXPECT_EQ(shown, note->text().toStdString());
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(list->isVisible());
}

// A reopened bill's header boxes closed to typing (its table, waiter and
// customer) still show their text readably: at least 4.5:1 against the
// box's ground, as text a cashier reads must be.
TEST_F(StaleScreenTest, AReopenedBillsClosedHeaderBoxesStayReadable) {
    Reopen("A-001");
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (const char* name : {"txtRoomCode", "txtWaiter", "txtCustomer"}) {
        QLineEdit* box = Box(name);
        ASSERT_FALSE(box->isEnabled()) << name;
        const double text = luminance(box->palette().color(QPalette::Disabled, QPalette::Text));
        const double ground = luminance(box->palette().color(QPalette::Disabled, QPalette::Base));
        EXPECT_GE((std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05), 4.5) << name;
    }
}

// After a reopening, a return note starts with its header boxes usable: the
// table typed goes into the table box and the note is saved.
TEST_F(StaleScreenTest, ReturnNoteAfterAReopeningTakesItsTable) {
    Reopen("A-001");
    EXPECT_FALSE(Box("txtRoomCode")->isEnabled());  // a reopened bill's table moves only by the move command
    QTest::keyClick(pos_.Grid(), Qt::Key_F3);
    rec_->QueueInput("A-001");
    QTest::keyClick(pos_.Grid(), Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_TRUE(pos_.mRetur);
    for (const char* name : {"txtRoomCode", "txtWaiter", "txtCustomer"}) EXPECT_TRUE(Box(name)->isEnabled()) << name;
    QTest::mouseClick(Box("txtRoomCode"), Qt::LeftButton);
    QTest::keyClicks(Box("txtRoomCode"), "M2");
    EXPECT_EQ(Box("txtRoomCode")->text().toStdString(), "M2");
    EXPECT_EQ(Box("txtDiscPrc")->text().toStdString(), "0");
    const std::string number = Box("txtNo")->text().toStdString();
    pos_.Grid()->setTextMatrix(1, frmPos::colKode, "K01");
    pos_.Grid()->setTextMatrix(1, frmPos::colQty, "-1");
    pos_.Grid()->setTextMatrix(1, frmPos::colHarga, "50000");
    pos_.Grid()->setTextMatrix(1, frmPos::colJumlah, "-50000");
    QTest::keyClick(pos_.Grid(), Qt::Key_F3);
    EXPECT_EQ(
        Count("select count(*) from Invoice where [Invoice Type]='R' and [Invoice Number]=" + tol::SqlQuote(number)),
        1);
    EXPECT_EQ(Count("select count(*) from [FB Room Reservation] where [Room Number]='M2' and [Invoice Number]=" +
                    tol::SqlQuote(number)),
              1);
}

// A return note printed after its save still names the bill it returns.
TEST_F(StaleScreenTest, ReturnNotePrintedAfterASaveNamesTheSoldBill) {
    rec_->QueueInput("A-001");
    QTest::keyClick(pos_.Grid(), Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_TRUE(pos_.mRetur);
    Box("txtRoomCode")->setText("M2");
    pos_.Grid()->setTextMatrix(1, frmPos::colKode, "K01");
    pos_.Grid()->setTextMatrix(1, frmPos::colQty, "-1");
    pos_.Grid()->setTextMatrix(1, frmPos::colHarga, "50000");
    pos_.Grid()->setTextMatrix(1, frmPos::colJumlah, "-50000");
    QTest::keyClick(pos_.Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    QTest::keyClick(pos_.Grid(), Qt::Key_F4);
    EXPECT_NE(Printed().find("Nota RETUR: A-001"), std::string::npos) << Printed();
}

}  // namespace
