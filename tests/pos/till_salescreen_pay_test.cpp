// The sale screen's keys for the cash float and the cash payment.
#include <QAction>
#include <QDateEdit>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmSplitPay.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

class SaleScreenPayTest : public TillFixture {
protected:
    // Bill A-001 on table M1 (or another), two K01 of 15,000, on the screen as its save there leaves it.
    void OpenBill(frmPos& pos, const std::string& no = "A-001", const std::string& table = "M1") {
        if (Count("select count(*) from Inventory where [Item Number]='K01'") == 0) AddItem("K01", 10);
        AddTable(table, no);
        AddBill(no, {{"K01", 2}});
        Exec("UPDATE Invoice SET [Invoice Date]=#12/14/2026#");
        Exec("UPDATE [Invoice Lineitems] SET Price=15000, Amount=30000");
        pos.show();
        pos.mNota.Stored(BillStamp::Of(*gAdoConnection, no));
        pos.ShowNotaNo();
        ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText(QString::fromStdString(table));
        till::BillLine line;  // the bill's line as reopening it leaves it in the bill model
        line.lineNumber = rt::CLng(
            Value("select [Line Number] from [Invoice Lineitems] where [Invoice Number]=" + tol::SqlQuote(no)));
        line.item = "K01";
        line.qty = rt::Exact::fromInt(2);
        line.price = rt::Currency::fromInt(15000);
        line.amount = rt::Currency::fromInt(30000);
        pos.mBill.AddStored(line);
    }
    // Stored bill A-001 (on table M1, as AddTable books it) dated 14 Dec, opened on the
    // screen by its number as the cashier opens it.
    void ReopenBookedBill(frmPos& pos) {
        Exec("UPDATE Invoice SET [Invoice Date]=#12/14/2026#");
        Exec("INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number]) VALUES ('A-001','M1')");
        pos.show();
        QLineEdit* number = ui::Find<QLineEdit>(&pos, "txtNo");
        number->setText("A-001");
        QTest::mouseDClick(number, Qt::LeftButton);
        ASSERT_EQ(pos.mNota.State(), frmPos::StateOpen);
    }
    // Text typed into line 1's Disc% cell, its editor opened by the first key.
    static void TypeInDiscCell(frmPos& pos, const QString& typed) {
        QLineEdit* cell = ui::Find<QLineEdit>(&pos, "Text1");
        pos.Grid()->setFocus();
        pos.Grid()->setCell(1, frmPos::colDiscPrc);
        QTest::keyClicks(pos.Grid(), typed.left(1));
        ASSERT_TRUE(cell->isVisible()) << typed.toStdString();
        QTest::keyClicks(cell, typed.mid(1));
    }
    // F5 with 50,000 tendered, the change window closed when it comes.
    static void PayCash(frmPos& pos, bool paid) {
        FormDriver driver;
        driver.When("frmBayar", [](QWidget* w) {
            QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
            QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
        });
        if (paid) driver.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
        QTest::keyClick(&pos, Qt::Key_F5);
        EXPECT_TRUE(driver.Done());
    }
    // F5 pressed in a box still being typed in: when it pays, 50,000 tendered
    // and the change window closed; otherwise no payment window comes.
    static void F5In(QWidget* box, bool pays, const char* typed) {
        FormDriver driver;
        if (pays) {
            driver.When("frmBayar", [](QWidget* w) {
                QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
                QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
            });
            driver.When("frmKembali", [](QWidget* w) { ui::Find<QPushButton>(w, "cmdClose")->click(); });
        }
        QTest::keyClick(box, Qt::Key_F5);
        EXPECT_TRUE(driver.Done()) << typed;
    }
    // Every write of a payment row refused by the server as a serialization
    // failure, the first `times` tries (a sequence counts them: it is not
    // rolled back with the refused transaction).
    void ServerRefusesPayments(int times) {
        Native("",
               "CREATE SEQUENCE payment_tries; CREATE FUNCTION refuse_payment() RETURNS trigger LANGUAGE plpgsql AS "
               "$$BEGIN IF nextval('payment_tries') <= " +
                   std::to_string(times) +
                   " THEN RAISE EXCEPTION 'could not serialize access due to concurrent update' USING ERRCODE = "
                   "'40001'; END IF; RETURN NEW; END$$; CREATE TRIGGER refuse_payment BEFORE INSERT ON payments FOR "
                   "EACH ROW EXECUTE FUNCTION refuse_payment()");
    }
    // Whether a box the cashier saw holds text.
    bool Shown(const std::string& text) const {
        for (const win::ShownBox& box : rec_->Shown())
            if (box.prompt.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SaleScreenPayTest, F9TakesTheOpeningFloat) {
    frmPos pos;
    pos.show();
    FormDriver driver;
    driver.When("frmKasAwal", [](QWidget* w) {
        ui::Find<QLineEdit>(w, "txtSpv")->setText("SPV");
        ui::Find<QLineEdit>(w, "txtJumlah")->setText("200000");
        QTest::keyClick(ui::Find<QLineEdit>(w, "txtJumlah"), Qt::Key_F12);
    });
    QTest::keyClick(&pos, Qt::Key_F9);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Count("select count(*) from [Kas Kasir] where Jumlah=200000 and Supervisor='SPV'"), 1);
}

TEST_F(SaleScreenPayTest, F5PaysTheBillInCash) {
    frmPos pos;
    OpenBill(pos);
    FormDriver driver;
    driver.When("frmBayar", [](QWidget* w) {
        QTest::keyClicks(ui::Find<QLineEdit>(w, "MaskEdBox1"), "50000");
        QTest::keyClick(ui::Find<QLineEdit>(w, "MaskEdBox1"), Qt::Key_Return);
    });
    driver.When("frmKembali", [](QWidget* w) {
        EXPECT_EQ(ui::Find<QLabel>(w, "lblAmount")->text().toStdString(), "20,000");
        ui::Find<QPushButton>(w, "cmdClose")->click();
    });
    QTest::keyClick(&pos, Qt::Key_F5);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 1);
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
    EXPECT_TRUE(ui::Find<QLineEdit>(&pos, "txtNo")->text().isEmpty());  // the screen is cleared
    EXPECT_EQ(ui::Find<ui::AmountBox>(&pos, "txtKembali")->text().toStdString(), "20000");
    EXPECT_NE(Printed().find("PaidBy :  CASH"), std::string::npos);
}

// F5 pressed while still in a rate box reads the box first, as every way
// out of it does: "150" is refused and nothing is paid; "1" is 1 %, and
// the payment stores what the bill then charges (30,000 + 1 % service).
TEST_F(SaleScreenPayTest, F5PressedInARateBoxReadsTheRateBeforeThePayment) {
    frmPos pos;
    OpenBill(pos);
    QLineEdit* service = ui::Find<QLineEdit>(&pos, "txtSrvPrc");
    const auto typeAndPay = [&](const char* typed, bool paid) {
        service->setFocus();
        service->selectAll();
        QTest::keyClicks(service, typed);
        F5In(service, paid, typed);
    };
    typeAndPay("150", false);
    EXPECT_EQ(Told(), std::vector<std::string>{"Service Charge paling besar 100 %."});
    EXPECT_EQ(service->text(), "0");
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
    typeAndPay("1", true);
    auto rs = gAdoConnection->Execute("SELECT [Sales Tax Percent 2], [Tax 2], [Inv Amount] FROM Invoice WHERE Paid<>0");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CSng((*rs)["Sales Tax Percent 2"]), 0.01f);
    EXPECT_EQ(rt::CCur((*rs)["Tax 2"]), rt::Currency::fromInt(300));
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(30300));
    EXPECT_EQ(ui::Find<ui::AmountBox>(&pos, "txtKembali")->text().toStdString(), "19700");
}

// F5 pressed while a line's Disc% cell is still being typed in reads the
// cell first: a refused rate pays nothing, a taken one is paid with the
// line's discount.
TEST_F(SaleScreenPayTest, F5PressedInTheDiscCellReadsItBeforeThePayment) {
    gAllowChangeDiscItem = true;
    frmPos pos;
    OpenBill(pos);
    QLineEdit* cell = ui::Find<QLineEdit>(&pos, "Text1");
    const auto typeAndPay = [&](const char* typed, bool paid) {
        TypeInDiscCell(pos, typed);
        F5In(cell, paid, typed);
        EXPECT_FALSE(cell->isVisible()) << typed;
    };
    typeAndPay("150", false);
    EXPECT_EQ(Told(), std::vector<std::string>{"Discount paling besar 100 %."});
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
    typeAndPay("10", true);
    auto rs = gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice WHERE Paid<>0");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CCur((*rs)["Inv Amount"]), rt::Currency::fromInt(27000));
    auto line = gAdoConnection->Execute("SELECT Discount, Amount FROM [Invoice Lineitems]");
    ASSERT_FALSE(line->EOF_());
    EXPECT_EQ(rt::ExactOf((*line)["Discount"]).text(), "0.1");
    EXPECT_EQ(rt::CCur((*line)["Amount"]), rt::Currency::fromInt(27000));
}

// F4 prints the bill as stored: a line changed since the bill was saved is
// saved before the print, so the printed and the stored bill agree.
TEST_F(SaleScreenPayTest, F4AfterALineChangedSavesTheBillBeforePrinting) {
    gAllowChangeDiscItem = true;
    frmPos pos;
    OpenBill(pos);
    TypeInDiscCell(pos, "10");
    QTest::keyClick(ui::Find<QLineEdit>(&pos, "Text1"), Qt::Key_Return);
    QTest::keyClick(pos.Grid(), Qt::Key_F4);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    auto line = gAdoConnection->Execute("SELECT Discount, Amount FROM [Invoice Lineitems]");
    ASSERT_FALSE(line->EOF_());
    EXPECT_EQ(rt::ExactOf((*line)["Discount"]).text(), "0.1");
    EXPECT_EQ(rt::CCur((*line)["Amount"]), rt::Currency::fromInt(27000));
    EXPECT_EQ(rt::CCur(gAdoConnection->Execute("SELECT [Inv Amount] FROM Invoice")->Fields(0L).Value()),
              rt::Currency::fromInt(27000));
}

// A rate typed into a rate box of a stored bill, then F4 (after Enter, after
// Tab, or pressed in the box itself): the bill is saved before the print, so
// the stored bill charges the rate and the figures the receipt prints.
TEST_F(SaleScreenPayTest, F4AfterARateTypedSavesTheBillBeforePrinting) {
    struct Case {
        const char* box;
        Qt::Key leave;  // Qt::Key_F4 itself: F4 pressed in the box
        const char* column;
        const char* amountColumn;
        int64_t amount;  // on the stored bill's 30,000
        int64_t total;
    } const cases[] = {
        {"txtDiscPrc", Qt::Key_Return, "Discount", "Disc_Amount_1", 3000, 27000},
        {"txtDiscPrc", Qt::Key_F4, "Discount", "Disc_Amount_1", 3000, 27000},
        {"txtSrvPrc", Qt::Key_Tab, "[Sales Tax Percent 2]", "[Tax 2]", 3000, 33000},
        {"txtPpnPrc", Qt::Key_F4, "[Sales Tax Percent]", "[Tax]", 3000, 33000},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string at = std::string(c.box) + " left by " + QKeySequence(c.leave).toString().toStdString();
        const std::string no = "A-00" + std::to_string(++n);
        std::filesystem::remove(PrintFile());
        frmPos pos;
        OpenBill(pos, no, "M" + std::to_string(n));
        QLineEdit* box = ui::Find<QLineEdit>(&pos, c.box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "10");
        if (c.leave != Qt::Key_F4) QTest::keyClick(box, c.leave);
        QTest::keyClick(c.leave == Qt::Key_F4 ? static_cast<QWidget*>(box) : pos.Grid(), Qt::Key_F4);
        modLPT::EndPrint();
        EXPECT_EQ(Told(), std::vector<std::string>{}) << at;
        auto bill = gAdoConnection->Execute(std::string("SELECT ") + c.column + "," + c.amountColumn +
                                            ",[Inv Amount] FROM Invoice WHERE [Invoice Number]='" + no + "'");
        ASSERT_FALSE(bill->EOF_()) << at;
        EXPECT_EQ(rt::ExactOf(bill->Fields(0L).Value()).text(), "0.1") << at;
        EXPECT_EQ(rt::CCur(bill->Fields(1L).Value()), rt::Currency::fromInt(c.amount)) << at;
        EXPECT_EQ(rt::CCur(bill->Fields(2L).Value()), rt::Currency::fromInt(c.total)) << at;
        const std::string total = rt::Format(rt::Variant(rt::Currency::fromInt(c.total)), "#,##0.00");
        EXPECT_NE(Printed().find(total), std::string::npos) << at << "\n" << Printed();
        rec_->Clear();
    }
}

namespace {

// The lines of a printout, each with the printer codes the program starts
// a line with taken off.
std::vector<std::string> TextOfLines(const std::string& printed) {
    std::vector<std::string> lines;
    for (std::string line : rt::Split(printed, "\r\n")) {
        for (bool again = true; again;) {
            again = false;
            for (const std::string* code : {&modLPT::Reset, &modLPT::PicaCondensed, &modLPT::BoldOn, &modLPT::BoldOff})
                if (line.rfind(*code, 0) == 0) {
                    line.erase(0, code->size());
                    again = true;
                }
        }
        lines.push_back(line);
    }
    return lines;
}

// A byte that a printer takes as a command: C0, DEL, C1.
bool PrinterCommand(unsigned char byte) { return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F); }

}  // namespace

// A stored bill whose customer and item names hold control characters
// (written by another program: ESC @, GS V the paper cut, SOH, a CSI, NEL),
// reopened, printed by F4 and paid by F5: the printer gets none of them,
// only the names' other characters, and its own codes as ever; the columns
// count characters, so "Café Latté" and a Chinese name (cut to
// its column, printed "?" by the printer's code page) keep the amounts in
// line.
TEST_F(SaleScreenPayTest, F4AndF5PrintNoControlCharacterOfTheStoredTexts) {
    gHeader1 = "TOKO MAJU";
    gW_NamaBrg = 12;
    gW_Harga = 10;
    gW_Total = 11;
    const std::pair<const char*, const char*> items[] = {
        {"K01",
         "Kopi\x1d"
         "V\x01Susu\x1c\xC2\x9b"},
        {"K02", "Caf\xC3\xA9 Latt\xC3\xA9"},
        {"K03",
         "\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD"
         "\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD\xE5\x8C\x97"},
    };
    for (const auto& [code, name] : items)
        Exec("INSERT INTO Inventory ([Item Number],Description,[Quantity in Stock]) VALUES ('" + std::string(code) +
             "'," + tol::SqlQuote(name) + ",10)");
    AddTable("M1", "A-001");
    AddBill("A-001", {{"K01", 1}, {"K02", 1}, {"K03", 1}}, "Budi\x1b@\x1dV1\x01Santoso\xC2\x85");
    for (const auto& [code, name] : items)
        Exec("UPDATE [Invoice Lineitems] SET Description=" + tol::SqlQuote(name) +
             ", Price=10000, Amount=10000 WHERE [Item Number]='" + code + "'");
    frmPos pos;
    ReopenBookedBill(pos);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ui::Find<QLineEdit>(&pos, "txtRoomCode")->text(), "M1");

    QTest::keyClick(pos.Grid(), Qt::Key_F4);
    const std::string bill = Printed();
    const std::vector<std::string> billLines = TextOfLines(bill);
    for (const std::string& line : billLines)
        for (const char byte : line) EXPECT_FALSE(PrinterCommand(static_cast<unsigned char>(byte))) << line;
    EXPECT_NE(bill.find(modLPT::Reset + modLPT::PicaCondensed + modLPT::BoldOn), std::string::npos) << bill;
    const std::string amounts = "  10,000.00  10,000.00";
    const std::vector<std::string> lines = {"KopiVSusu   " + amounts, "Caf\xE9 Latt\xE9  " + amounts,
                                            std::string(12, '?') + amounts};
    for (const std::string& line : lines)
        EXPECT_NE(std::find(billLines.begin(), billLines.end(), line), billLines.end()) << line << "\n" << bill;

    PayCash(pos, true);
    const std::string receipt = Printed();
    for (const std::string& line : TextOfLines(receipt))
        for (const char byte : line) EXPECT_FALSE(PrinterCommand(static_cast<unsigned char>(byte))) << line;
    EXPECT_NE(receipt.find("\r\n" + std::string(8, ' ') + "Cust     : Budi@V1Santoso\r\n"), std::string::npos)
        << receipt;
}

// A till whose settings give the receipt's columns more than its line (the
// starter's widths on a line of 40, W_Total widened from 13 to 15): F4
// prints the stored bill's amounts whole, in a line no longer than the line,
// as the starter's widths print them.
TEST_F(SaleScreenPayTest, F4PrintsEveryAmountWholeWhenTheColumnsAreWiderThanTheLine) {
    gHeader1 = "TOKO MAJU";
    gW_NamaBrg = 14;
    gW_Harga = 12;
    gW_Total = 15;
    AddItem("N01", 100);
    AddTable("M1", "A-001");
    AddBill("A-001", {{"N01", 20}});
    Exec("UPDATE [Invoice Lineitems] SET Description='Nasi Kotak', Price=22350, Amount=447000");
    frmPos pos;
    ReopenBookedBill(pos);
    if (HasFatalFailure()) return;

    QTest::keyClick(pos.Grid(), Qt::Key_F4);
    const std::string bill = Printed();
    const std::vector<std::string> lines = TextOfLines(bill);
    const std::string item = "Nasi Kotak" + std::string(8, ' ') + "22,350.00" + std::string(3, ' ') + "447,000.00";
    EXPECT_NE(std::find(lines.begin(), lines.end(), item), lines.end()) << bill;
}

// The card's expiry taken in the card dialog is stored with the payment, as
// the receipt prints it.
TEST_F(SaleScreenPayTest, ACardPaymentStoresTheExpiryTheCardDialogTook) {
    frmPos pos;
    OpenBill(pos);
    FormDriver driver;
    driver.When("frmCreditCard", [](QWidget* w) {
        ui::Find<QDateEdit>(w, "txtCCExpire")->setDate(QDate(2028, 12, 31));
        QLineEdit* number = ui::Find<QLineEdit>(w, "txtCCNumber");
        QTest::keyClicks(number, "4111111111111234");
        QTest::keyClick(number, Qt::Key_F12);
    });
    pos.Menu("mnBayar")->findChild<QAction*>("mnBayarKartuKredit")->trigger();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Count("select count(*) from Payments where [How Paid]='CREDITCARD' and [Credit Card Number]="
                    "'************1234' and [Expiration Date]='12/31/2028'"),
              1);
}

// A payment that another till's work keeps from going through: the database
// file held by another till's write (SQLite, which gives up on a busy file
// after its wait), every try refused as a serialization failure (the server).
// The command is run again a few times; then the cashier reads that the
// database is busy (the file) or that the bill was changed at another till
// (the server), the log keeps the engine's text, nothing is paid, and the
// payment goes through once the other till is done.
TEST_F(SaleScreenPayTest, APaymentKeptOffByAnotherTillSaysSoInIndonesian) {
    frmPos pos;
    OpenBill(pos);
    // The table's booking, brought up to now whenever the bill is loaded.
    Exec(
        "INSERT INTO [FB Room Reservation] ([Invoice Number],[Room Number],Status,[Fixed Hours],Price,"
        "[Total Hours]) VALUES ('A-001','M1',0,False,5000,1)");
    pos.mNota.Stored(BillStamp::Of(*gAdoConnection, "A-001"));
    ado::ConnectionPtr otherTill;
    std::string engineText, told;
    if (testsupport::OnPostgres()) {
        ServerRefusesPayments(1000);
        engineText = "could not serialize";
        told = BillStamp::kChangedMessage;
    } else {
        otherTill = OtherTillHoldsTheFile();
        engineText = "database is locked";
        told = "Database sedang dipakai";
    }
    modError::CloseLog();  // this run's log starts afresh, in this test's folder
    rec_->Clear();
    PayCash(pos, false);
    // The one box; the bill reloaded with its table even though the other
    // till still keeps the booking from being brought up to now.
    EXPECT_EQ(rec_->Count(), 1u);
    EXPECT_TRUE(Shown(told)) << rec_->Last().prompt;
    EXPECT_EQ(Shown(BillStamp::kChangedMessage), testsupport::OnPostgres());
    EXPECT_FALSE(Shown(engineText));
    EXPECT_EQ(ui::Find<QLineEdit>(&pos, "txtRoomCode")->text().toStdString(), "M1");
    EXPECT_NE(ReadFile(modError::LogFilePath()).find(engineText), std::string::npos)
        << ReadFile(modError::LogFilePath());
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
    EXPECT_EQ(Count("select count(*) from Payments"), 0);
    if (otherTill) {
        otherTill->RollbackTrans();
        otherTill->Close();
    } else {
        Native("", "DROP TRIGGER refuse_payment ON payments");
    }
    PayCash(pos, true);
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 1);
    EXPECT_EQ(Count("select count(*) from [FB Room] where Status<>0"), 0);  // the table is free again
}

// A payment row the database refuses (on the server it fails with the
// commit): the cashier reads that the bill's payment could not be saved, the
// library's error box with the engine's text before it, and nothing of the
// payment stands; the same payment goes through once the row is taken.
TEST_F(SaleScreenPayTest, ARefusedPaymentRowTellsTheCashierThePaymentWasNotSaved) {
    modError::CloseLog();  // this test's log, in its own folder
    frmPos pos;
    OpenBill(pos);
    FailWrites("INSERT", "Payments");
    rec_->Clear();
    PayCash(pos, false);
    // One box in the till's words; the database's text is in the log.
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Shown()[0].prompt;
    const std::string& box = rec_->Last().prompt;
    EXPECT_NE(box.find("Pembayaran nota A-001 tidak dapat disimpan."), std::string::npos) << box;
    EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
    EXPECT_EQ(box.find("injected failure"), std::string::npos) << box;
    EXPECT_NE(ReadFile(modError::LogFilePath()).find("injected failure"), std::string::npos);
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
    EXPECT_EQ(Count("select count(*) from Payments"), 0);
    EXPECT_EQ(Count("select count(*) from [FB Room] where Status<>0"), 1);
    EXPECT_DOUBLE_EQ(Stock("K01"), 10);
    EXPECT_EQ(ui::Find<QLineEdit>(&pos, "txtNo")->text().toStdString(), "A-001");  // the bill stays on the screen
    AllowWrites();
    PayCash(pos, true);
    EXPECT_EQ(Count("select count(*) from Payments"), 1);
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
}

// A payment refused twice by the server as a serialization failure (it lost
// to another till's transaction) is run again inside the command: the bill
// is paid, once, and the cashier sees no error.
TEST_F(SaleScreenPayTest, APaymentThatLostToAnotherTillIsRunAgain) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "the server's serialization failure";
    frmPos pos;
    OpenBill(pos);
    ServerRefusesPayments(2);
    rec_->Clear();
    PayCash(pos, true);
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 1);
    EXPECT_EQ(Count("select count(*) from Payments"), 1);
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
}

// What the cashier types into the amount boxes of the payments and of the
// cash float, and what each box gives: the message the cashier reads first,
// or nullptr when the amount is taken. The boxes of F5, the giro and the
// float take no letters (they stay empty); the several-ways payment asks its
// amounts in an input box, which does.
const char* const kNegative = "Jumlah tidak boleh kurang dari 0.";
const char* const kNothingPaid = "Jumlah pembayaran tidak boleh 0.";
const char* const kPaysTooLittle =
    "Jumlah yang dibayar kurang \natau tidak sama dengan tagihan\natau tidak jadi bayar\n";
const char* const kTooLargeToStore = "Angka terlalu besar untuk disimpan.";
const char* const kNoCash = "Jumlah kas tidak boleh kosong atau 0.";
const char* const kNoFloat = "Jumlah kas tidak boleh kosong.";
const char* const kUnclearComma =
    "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
    "(1,500).";
struct TypedAmount {
    const char* typed;
    const char* tendered;  // F5's amount handed over, on a bill of 30,000
    const char* part;      // a part of a payment in several ways (on account)
    const char* giro;      // the giro form of a payment in several ways
    const char* cash;      // the float (F9)
    const char* pickUp;    // the pick-up (F10)
};
const TypedAmount kTypedAmounts[] = {
    {"-1", kNegative, kNegative, kNegative, kNegative, kNegative},
    // The cash boxes take no letter: what is left is an empty box.
    {"abc", kPaysTooLittle, "\"abc\" bukan angka.", kNothingPaid, kNoFloat, kNoCash},
    {"", kPaysTooLittle, kNothingPaid, kNothingPaid, kNoFloat, kNoCash},
    {"0", kPaysTooLittle, kNothingPaid, kNothingPaid, nullptr, kNoCash},
    {"1,5", kUnclearComma, kUnclearComma, kUnclearComma, kUnclearComma, kUnclearComma},
    {"1.5", kPaysTooLittle, nullptr, nullptr, nullptr, nullptr},
    {"99999999999999", kTooLargeToStore, kTooLargeToStore, kTooLargeToStore, kTooLargeToStore, kTooLargeToStore},
};

// F5's amount handed over, typed and Enter (Esc when the box stays open):
// nothing is paid for any of them.
TEST_F(SaleScreenPayTest, F5TakesATenderedAmountAsTypedOrRefusesIt) {
    frmPos pos;
    OpenBill(pos);
    for (const TypedAmount& c : kTypedAmounts) {
        SCOPED_TRACE(c.typed);
        rec_->Clear();
        FormDriver driver;
        size_t toldAtTab = 0;
        bool keptAtTab = false;
        driver.When("frmBayar", [&](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "MaskEdBox1");
            QTest::keyClicks(box, c.typed);
            // The window's one box: Tab reads, tells and pays nothing, and
            // the amount typed stays for Enter.
            const QString typed = box->text();
            QTest::keyClick(box, Qt::Key_Tab);
            keptAtTab = w->isVisible() && box->text() == typed;
            toldAtTab = Told().size();
            QTest::keyClick(box, Qt::Key_Return);
            if (w->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::keyClick(&pos, Qt::Key_F5);
        EXPECT_TRUE(driver.Done());
        EXPECT_TRUE(keptAtTab);
        EXPECT_EQ(toldAtTab, 0u);
        ASSERT_FALSE(Told().empty());
        EXPECT_EQ(Told()[0], c.tendered);
        EXPECT_EQ(Count("select count(*) from Payments"), 0);
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
        EXPECT_EQ(ui::Find<QLineEdit>(&pos, "txtNo")->text().toStdString(), "A-001");
    }
}

// A payment in several ways: an on-account part and a giro of the typed
// amount, the rest in cash, F12. The bill is paid by the parts that were
// taken, and the customer's balances move by the on-account part taken,
// never by a refused one.
TEST_F(SaleScreenPayTest, ThePartsOfAPaymentInSeveralWaysAreTakenAsTypedOrRefused) {
    AddCustomer("C001", 100000, 0);
    int n = 0;
    for (const TypedAmount& c : kTypedAmounts) {
        SCOPED_TRACE(c.typed);
        const std::string no = "A-00" + std::to_string(++n);
        frmPos pos;
        OpenBill(pos, no, "M" + std::to_string(n));
        const rt::Currency owedBefore = rt::CCur(Value("select [Current Balance] from Customers"));
        const rt::Currency creditBefore = rt::CCur(Value("select [Credit Balance] from Customers"));
        rec_->Clear();
        FormDriver ways;
        FormDriver parts;  // the way's own windows, opened from the window of the ways
        parts.When("frmOnAccount", [](QWidget* w) {
            ui::Find<QLineEdit>(w, "txtKode")->setText("C001");
            ui::Find<QPushButton>(w, "cmdOk")->click();
        });
        parts.When("frmGiro", [&](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtJumlah");
            QTest::keyClicks(box, c.typed);
            QTest::keyClick(box, Qt::Key_F12);
            if (w->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
        });
        ways.When("frmSplitPay", [&](QWidget* w) {
            auto* f = static_cast<frmSplitPay*>(w);
            rec_->QueueInput(c.typed);
            ui::Find<QPushButton>(w, "cmdOnAccount")->click();
            ui::Find<QPushButton>(w, "cmdGiro")->click();
            rec_->QueueInput(rt::CStr(rt::Variant(f->Sisa())));
            ui::Find<QPushButton>(w, "cmdCash")->click();
            QTest::keyClick(w, Qt::Key_F12);
            if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
        });
        pos.Menu("mnBayar")->findChild<QAction*>("mnBayarCara")->trigger();
        EXPECT_TRUE(ways.Done());
        EXPECT_TRUE(parts.Done());
        std::vector<std::string> refusals;
        for (const char* told : {c.part, c.giro})
            if (told) refusals.push_back(told);
        EXPECT_EQ(Told(), refusals);
        const rt::Currency part = c.part ? rt::Currency() : AmountOf(c.typed).value;
        const rt::Currency giro = c.giro ? rt::Currency() : AmountOf(c.typed).value;
        const std::string paid = "select [Amount Paid] from Payments where [Invoice Number]=" + tol::SqlQuote(no);
        EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0 and [Invoice Number]=" + tol::SqlQuote(no)), 1);
        EXPECT_EQ(rt::CCur(Value(paid + " and [How Paid]='CASH'")), rt::Currency::fromInt(30000) - part - giro);
        EXPECT_EQ(
            Count("select count(*) from Payments where [How Paid]<>'CASH' and [Invoice Number]=" + tol::SqlQuote(no)),
            (c.part ? 0 : 1) + (c.giro ? 0 : 1));
        EXPECT_EQ(rt::CCur(Value("select [Current Balance] from Customers")), owedBefore + part);
        EXPECT_EQ(rt::CCur(Value("select [Credit Balance] from Customers")), creditBefore - part);
    }
}

// The float (F9) and the pick-up (F10): the amount typed, its slip (F8) and
// F12 (F3 when the window stays open). A refused amount is told at the slip
// and at the save; no slip is printed and nothing is stored. A pick-up is
// stored as cash going out.
TEST_F(SaleScreenPayTest, TheFloatAndThePickUpAreTakenAsTypedOrRefused) {
    frmPos pos;
    pos.show();
    const std::string slip = dir_.file("LPT1.TXT");
    for (const TypedAmount& c : kTypedAmounts) {
        for (const bool pickUp : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (pickUp ? " (pick-up)" : " (float)"));
            rec_->Clear();
            Exec("DELETE FROM [Kas Kasir]");
            std::filesystem::remove(slip);
            FormDriver driver;
            size_t toldAtTab = 0;
            long storedAtTab = -1;
            driver.When(pickUp ? "frmKasAmbil" : "frmKasAwal", [&](QWidget* w) {
                QLineEdit* box = ui::Find<QLineEdit>(w, "txtJumlah");
                QTest::keyClicks(ui::Find<QLineEdit>(w, "txtSpv"), "SPV");
                QTest::keyClicks(box, c.typed);
                // Tab moves on: nothing is read, told or stored until the slip or the save.
                QTest::keyClick(box, Qt::Key_Tab);
                toldAtTab = Told().size();
                storedAtTab = Count("select count(*) from [Kas Kasir]");
                QTest::keyClick(box, Qt::Key_F8);
                QTest::keyClick(box, Qt::Key_F12);
                if (w->isVisible()) QTest::keyClick(box, Qt::Key_F3);
            });
            QTest::keyClick(&pos, pickUp ? Qt::Key_F10 : Qt::Key_F9);
            EXPECT_TRUE(driver.Done());
            EXPECT_EQ(toldAtTab, 0u);
            EXPECT_EQ(storedAtTab, 0);
            const char* refusal = pickUp ? c.pickUp : c.cash;
            if (refusal) {
                EXPECT_EQ(Told(), (std::vector<std::string>{refusal, refusal}));
                EXPECT_EQ(Count("select count(*) from [Kas Kasir]"), 0);
                EXPECT_FALSE(std::filesystem::exists(slip));
            } else {
                EXPECT_TRUE(Told().empty());
                const rt::Currency typed = AmountOf(c.typed).value;
                EXPECT_EQ(rt::CCur(Value("select Jumlah from [Kas Kasir]")), pickUp ? -typed : typed);
                EXPECT_NE(ReadFile(slip).find(std::string("Jumlah. : ") + c.typed + "\r\n"), std::string::npos);
            }
        }
    }
}

}  // namespace
