// The sales lists per bill, per cashier and per payment method over the day
// of sales of ReportFixture:
//   N001  paid, cashier ani, lines 2 x 25,000 and 5 x 10,000, bill discount
//         0.1, stored tax 9,000 and service 4,950, rates 0.1 and 0.05; cash 103,950
//   N002  paid (terms "cash"), BUDI, 3 x 1,005 less 0.1 (302: 301.5 to the even
//         unit); VISA 2,000 and cash 713
//   N003  voided ("Canceled"), ani, 10,000 and 8,000 of lines; cash 10,000
//   N004  unpaid; voucher 5,000
//   N005  paid, but its only payment lies the day before
//   N006  paid, Ani, 4 x 7,500, stored tax 3,000, rate 0.1; cash 20,000 at
//         23:59 and giro 13,000 the next day
#include <QApplication>
#include <QTest>

#include "platform/ado/Transaction.h"
#include "platform/ui/PreviewWindow.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/till/print/TillReports.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/ReportFixture.h"
#include "tests/support/StateWait.h"

namespace {

using Row = std::vector<std::string>;
constexpr float kCh = 0.075f;

class BillListTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        MakeDay();
    }
    // The rows of a page whose third cell is a bill number.
    static std::vector<Row> BillRows(const ui::PreviewPage& page) {
        std::vector<Row> out;
        for (auto& r : Rows(page))
            if (r.size() >= 4 && r[2].rfind("N0", 0) == 0) out.push_back(r);
        return out;
    }
    // Every page's rows.
    static std::vector<std::vector<Row>> AllRows(const ui::PreviewDocument& doc) {
        std::vector<std::vector<Row>> pages;
        for (size_t i = 0; i < doc.PageCount(); ++i) pages.push_back(Rows(doc.Page(i)));
        return pages;
    }
};

TEST_F(BillListTest, PerBillListsPaidBillsOfTheRangeWithTheirAmounts) {
    c_rpt_Penjualan().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    ASSERT_EQ(Shown().PageCount(), 1u);
    const auto& page = Shown().Page(0);
    const std::vector<Row> expected{
        {"1  ", "01-Dec-26  ", "N001          ", "100,000", "0", "10,000", "9,000", "103,950"},
        {"2  ", "01-Dec-26  ", "N002          ", "3,015", "302", "0", "0", "2,713"},
        {"3  ", "01-Dec-26  ", "N006          ", "30,000", "0", "0", "3,000", "33,000"}};
    EXPECT_EQ(BillRows(page), expected);
    EXPECT_EQ(RowStarting(page, "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", "133,015", "302", "10,000", "12,000", "139,663"}));
    EXPECT_TRUE(page.FontOf(*Find(page, "GRAND TOTAL : ")).bold);
    EXPECT_FALSE(page.FontOf(*Find(page, "N001          ")).bold);
}

TEST_F(BillListTest, PerBillPageHeadTextsAndPositions) {
    c_rpt_Penjualan().Preview(From(), To());
    const auto& page = Shown().Page(0);
    EXPECT_EQ(TextsAt(page, 0.5f), Row{"LAPORAN PENJUALAN - PER NOTA"});
    EXPECT_EQ(TextsAt(page, 0.658f),
              (Row{"Dari Tanggal: 01-Dec-26 00:00", "s/d Tanggal : 01-Dec-26 23:59", "       Page: 1"}));
    EXPECT_EQ(TextsAt(page, 0.974f), (Row{"No ", "Tanggal    ", "Nota           ", "   Gross Amount", " Item Disc",
                                          " Nota Disc", " Tax Amount", "   Net Amount"}));
    EXPECT_EQ(TextsAt(page, 1.132f), (Row{"---", "-----------", "--------------", "---------------", "----------",
                                          "----------", "-----------", "-------------"}));
    // The columns start 0, 4, 16, 31, 47, 59, 71 and 84 characters from the margin.
    const float starts[] = {0, 4, 16, 31, 47, 59, 71, 84};
    std::vector<const ui::PageText*> row;
    for (const auto& t : page.Texts())
        if (std::fabs(t.top - 1.448f) < 0.01f) row.push_back(&t);
    ASSERT_EQ(row.size(), 8u);  // the first row, two lines below the dash ruler
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(row[i]->left, 0.5f + starts[i] * kCh, 1e-4) << i;
    // Amounts right-aligned, ending under the last dash of their column.
    EXPECT_EQ(row[3]->align, ui::TextAlign::Right);
    EXPECT_NEAR(row[3]->left + row[3]->width, 0.5f + 46 * kCh, 1e-4);
    EXPECT_NEAR(row[7]->left + row[7]->width, 0.5f + 97 * kCh, 1e-4);
}

TEST_F(BillListTest, PerBillBreaksBeforeRow45AndAnEmptyRangeGivesZeros) {
    for (int i = 0; i < 42; ++i) {
        const std::string n = "X" + std::to_string(100 + i);
        Bill(n, true, "NULL", "ani");
        Pay(n, D(2026, 12, 1, 15), "CASH", "NULL", 1);
    }
    c_rpt_Penjualan().Preview(From(), To());
    ASSERT_EQ(Shown().PageCount(), 2u);
    EXPECT_FALSE(RowStarting(Shown().Page(0), "44 ").empty());
    EXPECT_FALSE(RowStarting(Shown().Page(1), "45 ").empty());
    EXPECT_NE(Find(Shown().Page(1), "       Page: 2"), nullptr);

    c_rpt_Penjualan().Preview(rt::DateTime::fromParts(2025, 1, 1), rt::DateTime::fromParts(2025, 1, 2));
    ASSERT_EQ(ShownCount(), 2u);
    ASSERT_EQ(Shown().PageCount(), 1u);
    EXPECT_EQ(RowStarting(Shown().Page(0), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", "0", "0", "0", "0", "0"}));
}

// What the preview window held when it showed: the pages laid out then, and its page label.
class ShownPreview : public QObject {
public:
    ShownPreview() { qApp->installEventFilter(this); }
    ~ShownPreview() override { qApp->removeEventFilter(this); }
    bool seen = false, complete = true;
    size_t ready = 0;
    QString label;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* w = dynamic_cast<ui::PreviewWindow*>(watched); w && event->type() == QEvent::Show && !seen) {
            seen = true;
            complete = w->Document().Complete();
            ready = w->Document().PagesReady();
            label = w->lblPage->text();
        }
        return false;
    }
};

// F12 in the period window: the preview shows the first page before the
// rest is laid out; left open, it lays out the rest and shows the count; its
// pages are those of the whole report, the grand total on the last.
TEST_F(BillListTest, PerBillShowsItsFirstPageBeforeTheRestIsLaidOut) {
    ado::InTransaction(*gAdoConnection, [&] {
        for (int i = 0; i < 150; ++i) {
            const std::string n = "X" + std::to_string(100 + i);
            Bill(n, true, "NULL", "ani");
            Line(n, "A01", "Kopi", 1, 1000 + i);
            Pay(n, D(2026, 12, 1, 15), "CASH", "NULL", 1000 + i);
        }
    });
    c_rpt_Penjualan().Preview(From(), To());
    const std::vector<std::vector<Row>> whole = AllRows(Shown());
    ASSERT_EQ(whole.size(), 4u);  // 153 bills, 44 rows a page
    // 133,015 of the day and 150 x 1,000 + 0 + ... + 149.
    EXPECT_EQ(RowStarting(Shown().Page(3), "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", "294,190", "302", "10,000", "12,000", "300,838"}));

    const auto recorder = ui::SetPreviewPort(nullptr);  // the preview window, as in the program
    ShownPreview shown;
    std::vector<std::vector<Row>> paged;
    QString count;
    FormDriver drive;
    drive.When("frmDateFromTo", [](QWidget* w) {
        auto* prompt = static_cast<frmDateFromTo*>(w);
        frmDateFromTo::SetValue(prompt->dtpFrom, From());
        frmDateFromTo::SetValue(prompt->dtpTo, To());
        QTest::keyClick(prompt, Qt::Key_F12);
    });
    drive.When("frmPreview", [&](QWidget* w) {
        auto* preview = static_cast<ui::PreviewWindow*>(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview->Document().Complete(); }, testsupport::kStateWaitMs));
        count = preview->lblPage->text();
        paged = AllRows(preview->Document());
        preview->close();
    });
    rt::DateTime from, to;
    if (TillReports::AskPeriod(from, to)) c_rpt_Penjualan().Preview(from, to);
    ui::SetPreviewPort(recorder);

    EXPECT_TRUE(drive.Done());
    ASSERT_TRUE(shown.seen);
    EXPECT_FALSE(shown.complete);
    EXPECT_EQ(shown.ready, 1u);
    EXPECT_EQ(shown.label, "Halaman 1 dari ...");
    EXPECT_EQ(count, "Halaman 1 dari 4");
    EXPECT_EQ(paged, whole);
}

// Lines are read alongside their bills: a line whose bill number differs in
// letter case is its bill's; a line paid for without a bill is in no row.
TEST_F(BillListTest, PerBillTakesEachBillsLinesWhateverTheirCase) {
    Bill("N007", true, "NULL", "ani");
    Line("N007", "A01", "Kopi", 1, 4000);
    Exec("UPDATE [Invoice Lineitems] SET [Invoice Number]='n007' WHERE [Invoice Number]='N007'");
    Line("N0065", "A01", "Kopi", 1, 99000);  // no such bill
    Pay("N0065", D(2026, 12, 1, 14), "CASH", "NULL", 99000);
    Pay("N007", D(2026, 12, 1, 14), "CASH", "NULL", 4000);
    c_rpt_Penjualan().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_EQ(BillRows(page).back(), (Row{"4  ", "01-Dec-26  ", "N007          ", "4,000", "0", "0", "0", "4,000"}));
    EXPECT_EQ(RowStarting(page, "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", "137,015", "302", "10,000", "12,000", "143,663"}));
}

TEST_F(BillListTest, PerCashierGroupsByCodeWithGapsForVoidedBills) {
    c_rpt_PenjualanKasir().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_NE(Find(page, "LAPORAN PENJUALAN - PER KASIR"), nullptr);
    EXPECT_NE(Find(page, "KODE KASIR : ANI"), nullptr);
    EXPECT_NE(Find(page, "KODE KASIR : BUDI"), nullptr);
    const std::vector<Row> expected{
        {"1  ", "01-Dec-26  ", "N001          ", "100,000", "0", "10,000", "9,000", "103,950"},
        {"3  ", "01-Dec-26  ", "N006          ", "30,000", "0", "0", "3,000", "33,000"},
        {"1  ", "01-Dec-26  ", "N002          ", "3,015", "302", "0", "0", "2,713"}};
    EXPECT_EQ(BillRows(page), expected);
    EXPECT_EQ(RowStarting(page, "SUBTOTAL : ANI"),
              (Row{"SUBTOTAL : ANI", "130,000", "0", "10,000", "12,000", "136,950"}));
    EXPECT_EQ(RowStarting(page, "SUBTOTAL : BUDI"), (Row{"SUBTOTAL : BUDI", "3,015", "302", "0", "0", "2,713"}));
    EXPECT_EQ(RowStarting(page, "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", "133,015", "302", "10,000", "12,000", "139,663"}));
    // One empty line between the code and its ruler.
    const float code = Find(page, "KODE KASIR : ANI")->top;
    EXPECT_EQ(TextsAt(page, code + 2 * 0.158f).size(), 8u);
}

TEST_F(BillListTest, PerCashierRowsShowTheirOwnDayAsDaysAlternate) {
    // One cashier each, so that the rows come in this order: 2, 1, 2 and 3 December.
    const std::vector<std::pair<std::string, int>> bills{{"X1", 2}, {"X2", 1}, {"X3", 2}, {"X4", 3}};
    for (size_t i = 0; i < bills.size(); ++i) {
        const auto& [number, day] = bills[i];
        Bill(number, true, "NULL", "zz" + std::to_string(i));
        Exec("UPDATE Invoice SET [Invoice Date]=" + D(2026, 12, day, 9) + " WHERE [Invoice Number]='" + number + "'");
        Pay(number, D(2026, 12, 2, 10), "CASH", "NULL", 1);
    }
    c_rpt_PenjualanKasir().Preview(From(), rt::DateTime::fromParts(2026, 12, 3, 23, 59, 59));
    std::vector<std::string> dates;
    for (const auto& r : Rows(Shown().Page(0)))
        if (r.size() == 8 && r[2].rfind("X", 0) == 0) dates.push_back(r[2].substr(0, 2) + " " + r[1]);
    EXPECT_EQ(dates, (Row{"X1 02-Dec-26  ", "X2 01-Dec-26  ", "X3 02-Dec-26  ", "X4 03-Dec-26  "}));
}

// A cashier's bills come in the order of their numbers, whatever order they were stored in.
TEST_F(BillListTest, PerCashierListsACashiersBillsByNumber) {
    for (const char* number : {"X9", "X3", "X7", "X5"}) {
        Bill(number, true, "NULL", "zz");
        Pay(number, D(2026, 12, 1, 15), "CASH", "NULL", 1);
    }
    c_rpt_PenjualanKasir().Preview(From(), To());
    std::vector<std::string> numbers;
    for (const auto& r : Rows(Shown().Page(0)))
        if (r.size() == 8 && r[2].rfind("X", 0) == 0) numbers.push_back(r[2].substr(0, 2));
    EXPECT_EQ(numbers, (Row{"X3", "X5", "X7", "X9"}));
}

TEST_F(BillListTest, PerPaymentMethodGroupsPaymentsAndSkipsUnpaidAndVoidedBills) {
    c_rpt_JualJenisBayar().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_EQ(TextsAt(page, 0.974f), (Row{"No ", "Tanggal    ", "Nota           ", "   Gross Amount", "  Disc Amt",
                                          "Tax Amount", " Net Amount", "   Pay Amount"}));
    const std::vector<Row> expected{
        {"1  ", "01-Dec-26  ", "N001          ", "100,000", "10,000", "9,000", "103,950", "103,950"},
        {"2  ", "01-Dec-26  ", "N002          ", "3,015", "302", "0", "2,713", "713"},
        {"4  ", "01-Dec-26  ", "N006          ", "30,000", "0", "3,000", "33,000", "20,000"},
        // N002's second payment: the amount paid only, its bill counted once.
        {"5  ", "01-Dec-26  ", "N002          ", "2,000"}};
    EXPECT_EQ(BillRows(page), expected);
    const auto rows = Rows(page);
    std::vector<std::string> heads, subtotals;
    for (const auto& r : rows) {
        if (r.size() == 1 && r[0].rfind("JENIS BAYAR: ", 0) == 0) heads.push_back(r[0]);
        if (!r.empty() && r[0] == "SUB TOTAL : ") subtotals.push_back(r[1] + "|" + r[5]);
    }
    EXPECT_EQ(heads, (Row{"JENIS BAYAR: CASH", "JENIS BAYAR: VISA", "JENIS BAYAR: VOUCHER"}));
    EXPECT_EQ(subtotals, (Row{"133,015|124,663", "0|2,000", "0|0"}));
    EXPECT_EQ(RowStarting(page, "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", "133,015", "10,302", "12,000", "139,663", "126,663"}));
}

TEST_F(BillListTest, PerPaymentMethodShowsTheTaxTheBillCharged) {
    // Net after item discounts 100,000, bill discount 0.1, service 0.05 and tax
    // 0.1 as the till charges them: service 4,500 on 90,000, tax 9,450 on
    // 94,500; the row shows them, not the tax worked out again from the rate.
    Bill("R1", true, "NULL", "ani", 0.1, 9450, 4500, 0.1, 0.05);
    Line("R1", "A01", "Kopi", 4, 25000);
    Pay("R1", D(2026, 12, 1, 16), "DISCOUNT", "NULL", 103950);
    c_rpt_JualJenisBayar().Preview(From(), To());
    bool found = false;
    for (const auto& r : Rows(Shown().Page(0)))
        if (r.size() == 8 && r[2] == "R1            ") {
            found = true;
            EXPECT_EQ(
                r, (Row{"6  ", "01-Dec-26  ", "R1            ", "100,000", "10,000", "9,450", "103,950", "103,950"}));
        }
    EXPECT_TRUE(found);
}

TEST_F(BillListTest, PerPaymentMethodWithoutPaymentsSaysNoDataFound) {
    c_rpt_JualJenisBayar().Preview(rt::DateTime::fromParts(2025, 1, 1), rt::DateTime::fromParts(2025, 1, 2));
    EXPECT_EQ(ShownCount(), 0u);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "NO DATA FOUND !");
}

// Totals are added exactly: three bills charging 0.12, 0.95 and 0.43 of tax
// come to 1.50, which prints as 2 (as binary fractions they add up to a hair
// below 1.5).
TEST_F(BillListTest, TotalsAddTheAmountsExactly) {
    const auto from = rt::DateTime::fromParts(2026, 12, 5), to = rt::DateTime::fromParts(2026, 12, 5, 23, 59);
    for (const auto& [number, tax] : {std::pair{"Z1", 0.12}, {"Z2", 0.95}, {"Z3", 0.43}}) {
        Bill(number, true, "NULL", "ani", 0, tax);
        Pay(number, D(2026, 12, 5, 10), "CASH", "NULL", tax);
    }
    c_rpt_Penjualan().Preview(from, to);
    EXPECT_EQ(RowStarting(Shown().Page(0), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", "0", "0", "0", "2", "2"}));
    c_rpt_PenjualanKasir().Preview(from, to);
    EXPECT_EQ(RowStarting(Shown().Page(0), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", "0", "0", "0", "2", "2"}));
    c_rpt_JualJenisBayar().Preview(from, to);
    EXPECT_EQ(RowStarting(Shown().Page(0), "SUB TOTAL : "), (Row{"SUB TOTAL : ", "0", "0", "2", "2", "2"}));
    EXPECT_EQ(RowStarting(Shown().Page(0), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", "0", "0", "2", "2", "2"}));
}

// A month of large bills: 199 of them charge 500,000,000,000.10 and one
// 500,000,000,000.60, together 100,000,000,000,020.50, which prints as
// ...021. Added up as binary fractions they come to ...020.28 and would print
// as ...020, in the groups and in the grand totals alike.
TEST_F(BillListTest, TotalsOfLargeAmountsKeepTheirCents) {
    const auto from = rt::DateTime::fromParts(2026, 12, 5), to = rt::DateTime::fromParts(2026, 12, 5, 23, 59);
    ado::InTransaction(*gAdoConnection, [&] {
        for (int i = 0; i < 200; ++i) {
            const std::string number = "Z" + std::to_string(1000 + i);
            const double amount = i == 199 ? 500000000000.60 : 500000000000.10;
            Bill(number, true, "NULL", "ani");
            Line(number, "A01", "Kopi", 1, amount);
            Pay(number, D(2026, 12, 5, 10), "CASH", "NULL", amount);
        }
    });
    const std::string sum = "100,000,000,000,021";
    const auto lastPage = [&] { return Shown().Page(Shown().PageCount() - 1); };
    c_rpt_Penjualan().Preview(from, to);
    EXPECT_EQ(RowStarting(lastPage(), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", sum, "0", "0", "0", sum}));
    c_rpt_PenjualanKasir().Preview(from, to);
    EXPECT_EQ(RowStarting(lastPage(), "SUBTOTAL : ANI"), (Row{"SUBTOTAL : ANI", sum, "0", "0", "0", sum}));
    EXPECT_EQ(RowStarting(lastPage(), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", sum, "0", "0", "0", sum}));
    c_rpt_JualJenisBayar().Preview(from, to);
    EXPECT_EQ(RowStarting(lastPage(), "SUB TOTAL : "), (Row{"SUB TOTAL : ", sum, "0", "0", sum, sum}));
    EXPECT_EQ(RowStarting(lastPage(), "GRAND TOTAL : "), (Row{"GRAND TOTAL : ", sum, "0", "0", sum, sum}));
}

TEST(PaymentMethod, CardPaymentsGroupByTheirCardName) {
    EXPECT_EQ(c_rpt_JualJenisBayar::payment_method(rt::Variant("CREDITCARD"), rt::Variant("0 - VISA")), "VISA");
    EXPECT_EQ(c_rpt_JualJenisBayar::payment_method(rt::Variant("CREDITCARD"), rt::Variant("A - DEBIT CARD")),
              "DEBIT CARD");
    EXPECT_EQ(c_rpt_JualJenisBayar::payment_method(rt::Variant("CREDITCARD"), rt::Variant::Null()), "OTHERS");
    EXPECT_EQ(c_rpt_JualJenisBayar::payment_method(rt::Variant::Null(), rt::Variant::Null()), "0");
    EXPECT_EQ(c_rpt_JualJenisBayar::payment_method(rt::Variant("GIRO"), rt::Variant("0 - VISA")), "GIRO");
}

}  // namespace

namespace {

// The texts of a page's line at y whose box holds an amount column (3 to 7),
// left to right, and the dash ruler's runs on the line above it.
struct AmountLine {
    std::vector<const ui::PageText*> amounts, rulers;
};
AmountLine AmountsAndRulerAbove(const ui::PreviewPage& page, float y) {
    AmountLine l;
    for (const auto& t : page.Texts()) {
        if (std::fabs(t.top - y) < 0.01f && t.align == ui::TextAlign::Right) l.amounts.push_back(&t);
        if (std::fabs(t.top - (y - 0.158f)) < 0.01f && !t.text.empty() &&
            t.text.find_first_not_of('-') == std::string::npos)
            l.rulers.push_back(&t);
    }
    auto byLeft = [](auto* a, auto* b) { return a->left < b->left; };
    std::sort(l.amounts.begin(), l.amounts.end(), byLeft);
    std::sort(l.rulers.begin(), l.rulers.end(), byLeft);
    return l;
}

class WideTotalsTest : public ReportFixture {};

// Bills of a busy month: the grand totals take more digits than the columns
// of the item discount, the bill discount and the tax hold.
TEST_F(WideTotalsTest, GrandTotalAmountsKeepWithinTheirRulers) {
    for (int i = 0; i < 30; ++i) {
        const std::string n = "W" + std::to_string(100 + i);
        Bill(n, true, "NULL", "ani", 0.05, 90000000, 0, 0.1, 0);
        Line(n, "A01", "Kopi", 300, 987654.5, 0.1);
        Pay(n, D(2026, 12, 1, 10), "CASH", "NULL", 1);
    }
    c_rpt_Penjualan().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    const ui::PageText* label = Find(page, "GRAND TOTAL : ");
    ASSERT_NE(label, nullptr);
    const AmountLine l = AmountsAndRulerAbove(page, label->top);
    ASSERT_EQ(l.amounts.size(), 5u);
    ASSERT_EQ(l.rulers.size(), 8u);
    EXPECT_EQ(l.amounts[1]->text, "888,889,050");  // 11 digits and separators in a column of 10
    float previousEnd = label->left + label->text.size() * kCh;
    for (size_t i = 0; i < 5; ++i) {
        const ui::PageText& a = *l.amounts[i];
        const ui::PageText& r = *l.rulers[3 + i];
        const float rulerEnd = r.left + r.text.size() * kCh;
        // The amount ends under the last dash of its ruler...
        EXPECT_NEAR(a.left + a.width, rulerEnd, 1e-4) << a.text;
        // ...and, at the size it is printed in, starts no sooner than the ruler.
        const float printed = a.text.size() * kCh * page.FontOf(a).size / 8.5f;
        EXPECT_GE(a.left + a.width - printed, r.left - 1e-4) << a.text;
        EXPECT_GT(a.left + a.width - printed, previousEnd) << a.text << " runs into the amount before it";
        previousEnd = a.left + a.width;
        EXPECT_TRUE(page.FontOf(a).bold);
    }
    // Amounts that fit keep the report's size.
    EXPECT_FLOAT_EQ(page.FontOf(*l.amounts[0]).size, 8.5f);
}

}  // namespace
