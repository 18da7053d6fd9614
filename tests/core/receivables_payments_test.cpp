// Payments: one row per way over which a bill was paid, all under the bill's
// number. What the till relies on: new payments of one bill each add a row,
// a bill's list holds its first row, and a payment loaded from its row
// changes or removes that row alone.
#include "core/receivables/Payments.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::Payments;

class PaymentsDb : public fwtest::FrameworkDb {
protected:
    // A payment as the till writes one for each way of a split payment.
    static bool Pay(const std::string& bill, const std::string& how, int64_t amount) {
        Payments p;
        p.setInvoiceNumber(bill);
        p.setDatePaid(rt::Now());
        p.setHowPaid(how);
        p.setAmountPaid(rt::Currency::fromInt(amount));
        p.setAmountAlloc(rt::Currency::fromInt(amount));
        p.setreceipt_by("KASIR1");
        p.setno_bukti("R-0001");
        if (how == "CREDITCARD") {
            p.setcredit_card_type("0 - VISA");
            p.setAuthorization("BCA");
            p.setCreditCardNumber("************4242");
            p.setExpirationDate("12/28");
        }
        return p.Save(true);
    }
    // Amount Paid of each row of a bill, in the order the table holds them.
    std::vector<rt::Currency> Amounts(const std::string& bill) {
        std::vector<rt::Currency> out;
        auto rs = conn->Execute("SELECT [Amount Paid] FROM [Payments] WHERE [Invoice Number]='" + bill + "'");
        for (; !rs->EOF_(); rs->MoveNext()) out.push_back(rt::CCur(rs->Fields(0L).Value()));
        rs->Close();
        return out;
    }
    static rt::Currency Rp(int64_t n) { return rt::Currency::fromInt(n); }
};

TEST_F(PaymentsDb, SplitPaymentAddsARowPerWayAndTheBillListsOnce) {
    ASSERT_TRUE(Pay("B-0001", "CASH", 50000));
    ASSERT_TRUE(Pay("B-0001", "CREDITCARD", 30000));
    ASSERT_TRUE(Pay("B-0001", "VOUCHER", 20000));
    ASSERT_TRUE(Pay("B-0002", "CASH", 10000));
    EXPECT_EQ(Amounts("B-0001"), (std::vector<rt::Currency>{Rp(50000), Rp(30000), Rp(20000)}));

    auto bill = Payments().LoadList(" where [invoice number]='B-0001'", false);
    ASSERT_TRUE(bill);
    ASSERT_EQ(bill->Count(), 1);
    EXPECT_EQ(bill->Item(":B-0001")->HowPaid(), "CASH");
    auto all = Payments().LoadList("");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 2);  // one per bill

    auto none = Payments().LoadList(" where [invoice number]='B-0099'", false);
    ASSERT_TRUE(none);  // an empty list, not no list
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(PaymentsDb, PaymentTakenAgainChangesOnlyTheRowItWasListedFrom) {
    ASSERT_TRUE(Pay("B-0001", "CASH", 50000));
    ASSERT_TRUE(Pay("B-0001", "ONACCOUNT", 30000));
    // The till's one-way payment: list the bill, change the payment of the way paid.
    auto bill = Payments().LoadList(" where [invoice number]='B-0001'", false);
    ASSERT_TRUE(bill);
    for (auto p : *bill) {
        if (p->HowPaid() != "CASH") continue;
        p->setAmountPaid(Rp(55000));
        p->setAmountAlloc(Rp(55000));
        ASSERT_TRUE(p->Save(true));
    }
    EXPECT_EQ(Amounts("B-0001"), (std::vector<rt::Currency>{Rp(55000), Rp(30000)}));

    Payments first;
    ASSERT_TRUE(first.Load(rt::Variant("B-0001")));
    first.Delete();
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(Amounts("B-0001"), (std::vector<rt::Currency>{Rp(30000)}));

    ASSERT_TRUE(Payments().DeleteList("WHERE [Invoice Number]='B-0001'"));
    EXPECT_EQ(RowCount("Payments"), 0);
}

// Field access reads a column through the property its cleaned name gives:
// the columns named with underscores ("curr_code" gives currcode) read as
// Empty, while setting by number or by property name reaches them.
TEST_F(PaymentsDb, UnderscoreColumnsAreSetByNumberAndNameButReadAsEmpty) {
    Payments p;
    p.SetData(13, rt::Variant("IDR"));  // curr_code
    p.SetDataByName("receipt_by", rt::Variant("KASIR1"));
    EXPECT_EQ(p.curr_code(), "IDR");
    EXPECT_EQ(p.receipt_by(), "KASIR1");
    EXPECT_TRUE(p.GetData(13).isEmpty());
    EXPECT_TRUE(p.GetDataByName("receipt_by").isEmpty());
    EXPECT_TRUE(p.GetData(20) == rt::Variant(int32_t(0)));  // "Trans ID" reaches TransID
}

}  // namespace
