// The daily sales summary over the day of ReportFixture (see
// reports_bills_test.cpp) and its cash float: 500,000 put in and 100,000
// taken out on 1 Dec 2026 over two tills.
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/common/modString.h"
#include "tests/pos/ReportFixture.h"

namespace {

class SummaryTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        MakeDay();
    }
    static std::string L(const std::string& label, const std::string& amount, long width = 15) {
        return label + modString::PadLeft(rt::Variant(amount), width);
    }
};

TEST_F(SummaryTest, FiguresOfTheDay) {
    c_rpt_RangkumanPenjualan().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    ASSERT_EQ(Shown().PageCount(), 1u);
    const auto& page = Shown().Page(0);
    ASSERT_EQ(page.Texts().size(), 35u);
    const auto& title = page.Texts()[0];
    EXPECT_EQ(title.text, "Rangkuman Penjualan Harian");
    EXPECT_EQ(title.colour, 0xFF0000u);
    EXPECT_TRUE(page.FontOf(title).bold);
    EXPECT_FLOAT_EQ(title.width, 6.0f);

    std::vector<std::string> lines;
    for (size_t i = 1; i < page.Texts().size(); ++i) {
        const auto& t = page.Texts()[i];
        EXPECT_NEAR(t.top, 1.0f + static_cast<float>(i - 1) * 0.158f, 1e-4);
        EXPECT_FLOAT_EQ(t.left, 0.5f);
        lines.push_back(t.text);
    }
    const std::string rule(38, '-');
    const std::vector<std::string> expected{
        "Dari Tanggal: 01-Dec-26 00:00:00",
        "s/d Tanggal : 01-Dec-26 23:59:00",
        rule,
        L("Jumlah Nota     : ", "3.00"),
        L("Gross Sales     : ", "132,713.50"),
        L("- Discount      : ", "10,000.00"),
        L("+ Tax           : ", "12,000.00"),
        L("+ Service Charge: ", "4,950.00"),
        rule,
        L("Net Sales       : ", "139,663.50"),
        " ",
        "Payment Info ",
        rule,
        L("Cash     [   4] : ", "134,663.50"),
        L("Visa     [   1] : ", "2,000.00"),
        L("Master   [   0] : ", "0.00"),
        L("Debit    [   0] : ", "0.00"),
        L("Voucher  [   0] : ", "0.00"),
        L("OnAccount[   0] : ", "0.00"),
        L("Giro     [   1] : ", "13,000.00"),
        L("Complimt [   0] : ", "0.00"),
        L("Discount [   0] : ", "0.00"),
        L("Pembulat [   0] : ", "0.00"),
        L("Other    [   0] : ", "0.00"),
        rule,
        L("Total Payment   : ", "149,664.00"),
        " ",
        L("Void Nota [   1]:", "18,000.00", 16),
        " ",
        L("Kas Awal        : ", "500,000.00"),
        L("Pengambilan     : ", "-100,000.00"),
        L("Bayar Cash      : ", "134,663.50"),
        std::string(17, ' ') + std::string(18, '-'),
        L("Kas Akhir       : ", "534,663.50")};
    EXPECT_EQ(lines, expected);
}

TEST_F(SummaryTest, ReadsAndNeverWritesTheBills) {
    auto taxes = [&] {
        auto rs = gAdoConnection->Execute("select sum([Tax]) + sum([Tax 2]) from Invoice");
        return rt::CDbl(rs->Fields(0L).Value());
    };
    const double before = taxes();
    c_rpt_RangkumanPenjualan().Preview(From(), To());
    EXPECT_EQ(taxes(), before);
}

TEST_F(SummaryTest, AnEmptyRangeStillShowsTheCashFloatOfItsStartDay) {
    const auto f = c_rpt_RangkumanPenjualan::Gather(rt::DateTime::fromParts(2026, 11, 30, 21, 0, 0),
                                                    rt::DateTime::fromParts(2026, 11, 30, 22, 0, 0));
    EXPECT_EQ(f.bills, 0);
    EXPECT_EQ(f.gross, 0);
    EXPECT_EQ(f.openingFloat, 1);
    EXPECT_EQ(f.pickUps, 0);
}

TEST(SummaryPaymentLines, EachPaymentOnItsLine) {
    using R = c_rpt_RangkumanPenjualan;
    const rt::Variant none = rt::Variant::Null();
    EXPECT_EQ(R::PaymentLine(none, none), 0);  // NULL reads as CASH
    EXPECT_EQ(R::PaymentLine(rt::Variant("cash"), none), -1);
    EXPECT_EQ(R::PaymentLine(rt::Variant("CREDITCARD"), rt::Variant("1 - master")), 2);
    EXPECT_EQ(R::PaymentLine(rt::Variant("CREDITCARD"), rt::Variant("A - DEBIT CARD")), 3);
    EXPECT_EQ(R::PaymentLine(rt::Variant("DEBITCARD"), none), 3);
    EXPECT_EQ(R::PaymentLine(rt::Variant("CREDITCARD"), none), 10);
    EXPECT_EQ(R::PaymentLine(rt::Variant("PEMBULATAN"), none), 9);
    EXPECT_EQ(R::PaymentLine(rt::Variant("OTHERS"), none), 10);
}

}  // namespace
