// The daily sales summary over the day of ReportFixture (see
// reports_bills_test.cpp) and its cash float: 500,000 put in and 100,000
// taken out on 1 Dec 2026 over two tills.
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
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
    const std::vector<std::string> expected{"Dari Tanggal: 01-Dec-26 00:00:00",
                                            "s/d Tanggal : 01-Dec-26 23:59:00",
                                            rule,
                                            L("Jumlah Nota     : ", "3.00"),
                                            L("Gross Sales     : ", "132,713.00"),
                                            L("- Discount      : ", "10,000.00"),
                                            L("+ Tax           : ", "12,000.00"),
                                            L("+ Service Charge: ", "4,950.00"),
                                            rule,
                                            L("Net Sales       : ", "139,663.00"),
                                            " ",
                                            "Payment Info ",
                                            rule,
                                            L("Cash     [   4] : ", "134,663.00"),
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
                                            L("Total Payment   : ", "149,663.00"),
                                            " ",
                                            L("Void Nota [   1]:", "18,000.00", 16),
                                            " ",
                                            L("Kas Awal        : ", "500,000.00"),
                                            L("Pengambilan     : ", "-100,000.00"),
                                            L("Bayar Cash      : ", "134,663.00"),
                                            std::string(17, ' ') + std::string(18, '-'),
                                            L("Kas Akhir       : ", "534,663.00")};
    EXPECT_EQ(lines, expected);
}

// A month's takings run past the 15 places of an amount: the amounts keep
// every digit (no row of stars) and still line up, the rules as long as the lines.
TEST_F(SummaryTest, AMonthsAmountsKeepTheirDigitsAndLineUp) {
    Bill("M1", true, "NULL", "ani");
    Line("M1", "A01", "Kopi", 3000, 987654.5);
    Pay("M1", D(2026, 12, 1, 15), "CASH", "NULL", 2962963500);
    c_rpt_RangkumanPenjualan().Preview(From(), To());
    const auto& page = Shown().Page(0);
    size_t amounts = 0;
    for (size_t i = 1; i < page.Texts().size(); ++i) {
        const std::string& line = page.Texts()[i].text;
        EXPECT_EQ(line.find('*'), std::string::npos) << line;
        if ((line.size() > 17 && line[16] == ':') || line.rfind("Void Nota", 0) == 0) {
            ++amounts;
            EXPECT_EQ(line.size(), 18u + 16u) << line;
        }
    }
    EXPECT_EQ(amounts, 23u);
    EXPECT_NE(Find(page, "Gross Sales     : 2,963,096,213.00"), nullptr);
    EXPECT_NE(Find(page, "Kas Akhir       : 2,963,498,163.00"), nullptr);
    EXPECT_NE(Find(page, std::string(39, '-')), nullptr);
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

// A void has no payment: it counts by the time the till voided it, as its
// activity log says. A bill that a split or a join replaced is cancelled the
// same way but is no void; its lines are sold on the bills that took them.
TEST_F(SummaryTest, VoidsCountByTheTimeTheyWereVoidedAndOnlyOnce) {
    auto voided = [&](const std::string& number, const std::string& at) {
        Exec("INSERT INTO SysLog (TglJam,Computer,UserID,LogText) VALUES (" + at + ",'1','ADMIN'," +
             Q("Dibatalkan nomor nota " + number) + ")");
    };
    Bill("V1", true, "CANCELED", "ani", 0.1, 2000, 1000);
    Line("V1", "A01", "Kopi", 2, 10000);
    voided("V1", D(2026, 12, 1, 14));
    Bill("V2", true, "CANCELED", "ani");  // replaced by a split
    Line("V2", "A01", "Kopi", 1, 25000);
    Exec("INSERT INTO SysLog (TglJam,Computer,UserID,LogText) VALUES (" + D(2026, 12, 1, 15) +
         ",'1','ADMIN','Split bill nomor V2')");
    Bill("V3", true, "CANCELED", "ani");  // voided the next day
    Line("V3", "A01", "Kopi", 1, 5000);
    voided("V3", D(2026, 12, 2, 9));
    voided("N003", D(2026, 12, 1, 12, 30));  // paid and voided: one void still
    const auto f = c_rpt_RangkumanPenjualan::Gather(From(), To());
    EXPECT_EQ(f.voided, 2);
    // V1: 20,000 less 2,000, plus 2,000 tax and 1,000 service; N003: 18,000.
    EXPECT_EQ(f.voidAmount, rt::Currency::fromInt(21000 + 18000));
    EXPECT_EQ(f.bills, 3);
}

TEST_F(SummaryTest, AnEmptyRangeStillShowsTheCashFloatOfItsStartDay) {
    const auto f = c_rpt_RangkumanPenjualan::Gather(rt::DateTime::fromParts(2026, 11, 30, 21, 0, 0),
                                                    rt::DateTime::fromParts(2026, 11, 30, 22, 0, 0));
    EXPECT_EQ(f.bills, 0);
    EXPECT_EQ(f.gross, rt::Currency());
    EXPECT_EQ(f.openingFloat, rt::Currency::fromInt(1));
    EXPECT_EQ(f.pickUps, rt::Currency());
}

// A day of bills as the till charges them: service charge first, on the bill
// less its discount, then the tax on that plus the service charge, each in
// whole units (an exact half to the even unit); the bill total is what was paid.
class ChargedDayTest : public ReportFixture {
protected:
    struct Charged {
        const char* number;
        double qty, price;  // one line
        double discountRate, serviceRate, taxRate;
        double service, tax, total;  // as the till stored them
    };
    static constexpr Charged kBills[] = {
        // 18,810 x 0.05 = 940.5: 940; 19,750 x 0.1 = 1,975
        {"T001", 1, 18810, 0, 0.05, 0.1, 940, 1975, 21725},
        // 100,000 less 10,000; 4,500 on 90,000; 9,450 on 94,500
        {"T002", 4, 25000, 0.1, 0.05, 0.1, 4500, 9450, 103950},
        // 37,035 less 1,852 (1,851.75); 1,759 (1,759.15); 3,694 (3,694.2) on 36,942
        {"T003", 3, 12345, 0.05, 0.05, 0.1, 1759, 3694, 40636},
        // a discount of 0.05 (as the single-precision column holds it) on 18,810: 940.5 gives 940
        {"T004", 1, 18810, 0.05, 0, 0, 0, 0, 17870},
    };
    void SetUp() override {
        ReportFixture::SetUp();
        for (const Charged& b : kBills) {
            Bill(b.number, true, "CASH", "ani", b.discountRate, b.tax, b.service, b.taxRate, b.serviceRate);
            Exec("UPDATE Invoice SET [Inv Amount]=" + Num(b.total) + " WHERE [Invoice Number]=" + Q(b.number));
            Line(b.number, "A01", "Kopi", b.qty, b.price);
        }
        Pay("T001", D(2026, 12, 1, 10), "CASH", "NULL", 21725);
        Pay("T002", D(2026, 12, 1, 11), "CREDITCARD", "0 - VISA", 50000);
        Pay("T002", D(2026, 12, 1, 11), "CASH", "NULL", 53950);
        Pay("T003", D(2026, 12, 1, 12), "CASH", "NULL", 40636);
        Pay("T004", D(2026, 12, 1, 13), "CASH", "NULL", 17870);
    }
    rt::Currency Sum(const std::string& sql) { return rt::CCur(gAdoConnection->Execute(sql)->Fields(0L).Value()); }
};

TEST_F(ChargedDayTest, TaxServiceAndNetSalesAgreeWithTheBillsAndPayments) {
    const auto f = c_rpt_RangkumanPenjualan::Gather(From(), To());
    EXPECT_EQ(f.bills, 4);
    EXPECT_EQ(f.gross, rt::Currency::fromInt(174655));
    EXPECT_EQ(f.discount, rt::Currency::fromInt(12792));
    EXPECT_EQ(f.tax, rt::Currency::fromInt(15119));
    EXPECT_EQ(f.service, rt::Currency::fromInt(7199));
    EXPECT_EQ(f.tax, Sum("select sum([Tax]) from Invoice"));
    EXPECT_EQ(f.service, Sum("select sum([Tax 2]) from Invoice"));
    const rt::Currency netSales = f.netSales();
    EXPECT_EQ(netSales, Sum("select sum([Inv Amount]) from Invoice"));
    EXPECT_EQ(netSales, Sum("select sum([Amount Paid]) from Payments"));
    rt::Currency paid;
    for (const rt::Currency& a : f.amounts) paid += a;
    EXPECT_EQ(netSales, paid);
    EXPECT_EQ(f.counts[0], 4);
    EXPECT_EQ(f.amounts[1], rt::Currency::fromInt(50000));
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
