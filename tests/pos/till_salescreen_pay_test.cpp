// The sale screen's keys for the cash float and the cash payment.
#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QTest>

#include "pos/shell/startup/modError.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

class SaleScreenPayTest : public TillFixture {
protected:
    // Bill A-001 on table M1, two K01 of 15,000, reopened on the screen.
    void OpenBill(frmPos& pos) {
        AddItem("K01", 10);
        AddTable("M1", "A-001");
        AddBill("A-001", {{"K01", 2}});
        Exec("UPDATE Invoice SET [Invoice Date]=#12/14/2026#");
        Exec("UPDATE [Invoice Lineitems] SET Price=15000, Amount=30000");
        pos.show();
        ui::Find<QLineEdit>(&pos, "txtNo")->setText("A-001");
        ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText("M1");
        till::BillLine line;  // the bill's line as reopening it leaves it in the bill model
        line.lineNumber = 1;
        line.item = "K01";
        line.qty = rt::Exact::fromInt(2);
        line.price = rt::Currency::fromInt(15000);
        line.amount = rt::Currency::fromInt(30000);
        pos.mBill.AddStored(line);
        pos.mState = frmPos::StateOpen;
        pos.mSaved = true;
        pos.mLoaded = BillStamp::Of(*gAdoConnection, "A-001");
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
    pos.mLoaded = BillStamp::Of(*gAdoConnection, "A-001");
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
    frmPos pos;
    OpenBill(pos);
    FailWrites("INSERT", "Payments");
    rec_->Clear();
    PayCash(pos, false);
    ASSERT_EQ(rec_->Count(), 2u);
    EXPECT_NE(rec_->Shown()[0].prompt.find("injected failure"), std::string::npos) << rec_->Shown()[0].prompt;
    EXPECT_NE(rec_->Shown()[0].prompt.find("Module:Payments\r\nFunction:Save"), std::string::npos);
    EXPECT_NE(rec_->Shown()[1].prompt.find("Pembayaran nota A-001 tidak dapat disimpan."), std::string::npos)
        << rec_->Shown()[1].prompt;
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

}  // namespace
