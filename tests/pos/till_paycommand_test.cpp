// The payment commands of the sale screen: the guard, the dialogs' results,
// the change window and the printed payment part.
#include "platform/win/Ini.h"
#include "pos/till/screen/TillPayment.h"
#include "tests/pos/TillFixture.h"

namespace {

class PayCommandTest : public TillFixture {
protected:
    void SetUp() override {
        TillFixture::SetUp();
        AddItem("K01", 10);
        AddCustomer("C001", 100000, 0);
        AddTable("M1", "A-001");
        AddBill("A-001", {{"K01", 2}});
        bill.number = "A-001";
        bill.total = rt::Currency::fromInt(64206);
        bill.customer = "C001";
        bill.loaded = BillStamp::Of(*gAdoConnection, "A-001");
        pay.AskTendered = [this] { return tendered; };
        pay.ShowChange = [this](rt::Currency change) { changes.push_back(change); };
        pay.AskCard = [this] { return card; };
        pay.AskCustomer = [this](const std::string& customer, rt::Currency amount) {
            asked.emplace_back(customer, amount);
            return chosen;
        };
        pay.AskWays = [this](rt::Currency, const std::string&) { return ways; };
    }

    NotaPrint printer;
    TillPayment pay{printer};
    BillToPay bill;
    std::string tendered = "100000";
    CardDetails card{"0 - VISA", "BUDI", "4111111111111234", "12/31/2028"};
    std::string chosen = "C001";
    std::optional<PayWays> ways;
    std::vector<rt::Currency> changes;
    std::vector<std::pair<std::string, rt::Currency>> asked;
};

TEST_F(PayCommandTest, GuardAndRefusedAmounts) {
    // A bill without a number is stored first: F4 draws it.
    BillToPay none;
    EXPECT_FALSE(pay.PayCash(none));
    EXPECT_EQ(rec_->Last().prompt, "Cetak Nota dulu.");

    BillToPay unsaved = bill;
    unsaved.state = 1;
    unsaved.saved = false;
    EXPECT_FALSE(pay.PayCard(unsaved));
    EXPECT_EQ(rec_->Last().prompt, "Cetak Nota dulu.");

    for (const char* t : {"", "0", "64205"}) {
        tendered = t;
        EXPECT_FALSE(pay.PayCash(bill)) << t;
        EXPECT_EQ(rec_->Last().prompt,
                  "Jumlah yang dibayar kurang \natau tidak sama dengan tagihan\natau tidak jadi bayar\n");
    }
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

TEST_F(PayCommandTest, CashPaymentShowsChangeClearsAndPrintsTwice) {
    gIsDoubleStruk = true;
    tendered = "64206";  // exactly the total is accepted
    ASSERT_TRUE(pay.PayCash(bill));
    EXPECT_EQ(changes, std::vector<rt::Currency>{rt::Currency()});
    EXPECT_EQ(pay.mPayType, 0);
    EXPECT_EQ(viewed.size(), 2u);  // the payment part as two documents
    const std::string text = Printed();
    EXPECT_NE(text.find("PaidBy :  CASH"), std::string::npos);
    EXPECT_NE(text.find("Kembali:  " + std::string(16, ' ') + "0.00"), std::string::npos);
    EXPECT_DOUBLE_EQ(Stock("K01"), 8);
}

// The screen lets the paid bill go once the payment stands, before the
// change window; where that fails, the change and the receipt still come. A
// payment refused lets no bill go.
TEST_F(PayCommandTest, ThePaidBillLeavesBeforeTheChangeWindowWhateverFollows) {
    std::vector<std::string> steps;
    pay.Paid = [&] {
        steps.push_back("paid");
        throw rt::Error(5, "the screen");
    };
    pay.ShowChange = [&](rt::Currency) { steps.push_back("change"); };
    ASSERT_TRUE(pay.PayCash(bill));
    EXPECT_EQ(steps, (std::vector<std::string>{"paid", "change"}));
    EXPECT_NE(Printed().find("PaidBy :  CASH"), std::string::npos);
    EXPECT_EQ(rec_->Count(), 0u);
    steps.clear();
    EXPECT_FALSE(pay.PayCard(bill));  // paid already
    EXPECT_EQ(steps, std::vector<std::string>{});
}

// A payment reads the settings file once for all of its receipt's settings,
// both copies of the double receipt included.
TEST_F(PayCommandTest, APaymentReadsTheSettingsFileOnce) {
    gIsDoubleStruk = true;
    ASSERT_TRUE(pay.PayCash(bill));  // the first one writes the defaults of missing keys
    AddTable("M2", "A-002");
    AddBill("A-002", {{"K01", 1}});
    bill.number = "A-002";
    bill.loaded = BillStamp::Of(*gAdoConnection, "A-002");
    const size_t before = win::ProfileFileLoads();
    ASSERT_TRUE(pay.PayCash(bill));
    EXPECT_EQ(win::ProfileFileLoads() - before, 1u);
    EXPECT_NE(Printed().find("PaidBy :  CASH"), std::string::npos);
}

TEST_F(PayCommandTest, NegativeBillComparesItsAbsoluteTotal) {
    bill.total = rt::Currency::fromInt(-5000);
    tendered = "5000";
    ASSERT_TRUE(pay.PayCash(bill));
    EXPECT_EQ(changes, std::vector<rt::Currency>{rt::Currency()});
    EXPECT_EQ(Count("select count(*) from Invoice where [Inv Amount]=-5000"), 1);
}

TEST_F(PayCommandTest, FailedPaymentIsReportedAndNothingPrinted) {
    Ini("Main", "DisplayError", "1");
    ASSERT_TRUE(pay.PayCash(bill));
    std::filesystem::remove(PrintFile());
    viewed.clear();
    EXPECT_FALSE(pay.PayCard(bill));  // paid already, at this till or another
    ASSERT_GT(rec_->Count(), 0u);
    EXPECT_NE(rec_->Last().prompt.find("Nota A-001 sudah dibayar."), std::string::npos);
    EXPECT_NE(rec_->Last().prompt.find("Sub/Function: PayCreditCard "), std::string::npos);
    EXPECT_TRUE(viewed.empty());
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

TEST_F(PayCommandTest, CardDetailsArePrintedMaskedAndThenCleared) {
    ASSERT_TRUE(pay.PayCard(bill));
    EXPECT_EQ(pay.mPayType, 1);
    EXPECT_NE(Printed().find("CCNumbr:  ************1234"), std::string::npos);
    EXPECT_EQ(Printed().find("4111"), std::string::npos);
    EXPECT_TRUE(pay.receipt.card.number.empty());
    EXPECT_TRUE(changes.empty());  // no change window for a card
}

TEST_F(PayCommandTest, OnAccountHandsTheDialogTheAmountToCharge) {
    ASSERT_TRUE(pay.PayOnAccount(bill));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "C001");
    EXPECT_EQ(asked[0].second, rt::Currency::fromInt(64206));
    EXPECT_EQ(pay.mPayType, 2);
    EXPECT_NE(Printed().find("PaidBy :  G.LEDGER"), std::string::npos);
    EXPECT_EQ(Count("select count(*) from Customers where [Current Balance]=64206"), 1);

    chosen.clear();  // cancelled: nothing written
    AddBill("A-002", {});
    bill.number = "A-002";
    EXPECT_FALSE(pay.PayOnAccount(bill));
    EXPECT_EQ(Count("select count(*) from Invoice where Paid<>0"), 1);
}

TEST_F(PayCommandTest, SplitPaymentPrintsItsWays) {
    EXPECT_FALSE(pay.PaySplit(bill));  // the dialog was left without saving
    ways = PayWays{{"CASH", rt::Currency::fromInt(60000), {}}, {"PEMBULATAN", rt::Currency::fromInt(4206), {}}};
    ASSERT_TRUE(pay.PaySplit(bill));
    EXPECT_EQ(pay.mPayType, 9);
    EXPECT_NE(Printed().find(">>> PAID BY SPLIT <<<"), std::string::npos);
    EXPECT_NE(Printed().find("PaidBy  : PEMBULATAN"), std::string::npos);
    EXPECT_EQ(Count("select count(*) from Payments"), 2);
}

}  // namespace
