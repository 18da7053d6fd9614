// The sale screen's keys for the cash float and the cash payment.
#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QTest>

#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/TillFixture.h"

namespace {

class SaleScreenPayTest : public TillFixture {
protected:
    // The stored bill A-001 (two K01 at 15,000, table M1) on the sale screen,
    // as reopening it leaves it.
    void ShowStoredBill(frmPos& pos) {
        AddItem("K01", 10);
        AddTable("M1", "A-001");
        AddBill("A-001", {{"K01", 2}});
        pos.show();
        ui::Find<QLineEdit>(&pos, "txtNo")->setText("A-001");
        ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText("M1");
        till::BillLine line;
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
    ShowStoredBill(pos);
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
    ShowStoredBill(pos);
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

}  // namespace
