// What a bill line charges of the rate its item or promotion stores: the rate
// exactly as stored (never a rounded copy), one out of range told naming the
// item and not charged; the screen, the stored line, the receipt and the
// sales report agree.
#include <cstdio>
#include <sstream>

#include "platform/runtime/Format.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/PreviewRecorder.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/support/StateWait.h"

namespace {

class LineRatesTest : public SaleKeysFixture {
protected:
    LineRatesTest() : preview_(ui::PreviewRecorder::Make()) {}
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // The receipt in two lines an item: its code and description, then
        // quantity, price, rate and amount.
        Ini("POS", "PrintMultiLine", "2");
        for (const auto& [column, width] : {std::pair{&gW_KodeBrg, 6},
                                            {&gW_NamaBrg, 16},
                                            {&gW_Qty, 4},
                                            {&gW_Harga, 10},
                                            {&gW_Disc, 8},
                                            {&gW_Total, 11}})
            *column = static_cast<int16_t>(width);
    }

    // An item of that price whose [Discount Percent] holds `stored`, sold
    // under its own code as its description.
    void AddItem(const std::string& code, int price, const char* stored) {
        Exec(
            "INSERT INTO Inventory ([Item Number],Description,Retail,[Discount Percent],[Quantity in Stock],"
            "[Unit of Measure]) VALUES ('" +
            code + "','" + code + "'," + std::to_string(price) + "," + stored + ",100,'PCS')");
    }
    // A Regular promotion on the item, active today: an amount off (tipe 1)
    // or a rate (tipe 2) as stored.
    void AddPromotion(const std::string& code, const std::string& item, int tipe, const char* nilai) {
        AddPromotion(code, item, 1, tipe, nilai, "0");
    }
    // A promotion of any category on the item, active today, its value and
    // quantity as stored.
    void AddPromotion(const std::string& code, const std::string& item, int category, int tipe, const char* nilai,
                      const char* qty) {
        Exec("INSERT INTO Promosi_Disc (Promosi_Code, Date_From, Date_To, Category, Tipe, nilai, qty) VALUES ('" +
             code + "', #12/1/2026#, #12/31/2026#, " + std::to_string(category) + ", " + std::to_string(tipe) + ", " +
             nilai + ", " + qty + ")");
        Exec("INSERT INTO Promosi_Item (Promosi_Code, [Item Number]) VALUES ('" + code + "', '" + item + "')");
    }
    // A stored line: its item, discount amount and amount.
    struct StoredLine {
        std::string item;
        rt::Currency discount, amount;
    };
    // The stored bill lines, in the order of their line numbers.
    static std::vector<StoredLine> StoredLines() {
        std::vector<StoredLine> lines;
        auto rs = gAdoConnection->Execute(
            "SELECT [Item Number], [Discount Amount], Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
        for (; !rs->EOF_(); rs->MoveNext())
            lines.push_back(
                {rt::CStr((*rs)["Item Number"]), rt::CCur((*rs)["Discount Amount"]), rt::CCur((*rs)["Amount"])});
        return lines;
    }
    // The stored lines are the cases' lines, in their order: item, discount
    // and amount (a decimal text).
    template <class Case, size_t N>
    static void ExpectStoredAs(const Case (&cases)[N]) {
        const std::vector<StoredLine> stored = StoredLines();
        ASSERT_EQ(stored.size(), N);
        for (size_t i = 0; i < N; ++i) {
            EXPECT_EQ(stored[i].item, cases[i].code);
            EXPECT_EQ(stored[i].discount, rt::Currency::fromInt(cases[i].discount)) << cases[i].code;
            EXPECT_EQ(stored[i].amount, rt::Currency::fromDouble(std::stod(cases[i].amount))) << cases[i].code;
        }
    }
    static std::string Money(int amount, const char* picture) {
        return rt::Format(rt::Variant(rt::Currency::fromInt(amount)), picture);
    }
    // The words of the receipt's line under the item's (its code first):
    // quantity, "x", price, rate and amount.
    static std::vector<std::string> ReceiptLine(const std::string& receipt, const std::string& code) {
        std::istringstream lines(receipt);
        bool under = false;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (under) return w;
            under = !w.empty() && w[0] == code;
        }
        return {};
    }
    // The row of the last report whose text is `code` (an item's code, or a
    // bill's number with the blanks after it): its texts.
    std::vector<std::string> ReportRow(const std::string& code) const {
        const ui::PreviewPage& page = preview_->Last().Page(0);
        std::vector<const ui::PageText*> texts;
        for (const auto& t : page.Texts()) texts.push_back(&t);
        for (const ui::PageText* t : texts) {
            if (rt::Trim(t->text) != code) continue;
            std::vector<const ui::PageText*> row;
            for (const ui::PageText* o : texts)
                if (std::abs(o->top - t->top) < 0.01f) row.push_back(o);
            std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->left < b->left; });
            std::vector<std::string> out;
            for (const ui::PageText* o : row) out.push_back(o->text);
            return out;
        }
        return {};
    }

    ui::PreviewRecorder::Guard preview_;
};

// Items whose stored discounts are 0.5 % (0.005), 1.5 % (0.015 or 1.5) and
// 12.3456 %, and promotions of 1.5 % and of 1,000 off 15,000 (0.0667), each
// charged exactly; an item's stored -1, 150 and 0.1234567 and a promotion's
// 150 and 0.1234567 told in one box naming the item, the line charged no
// discount. The codes typed into
// the sale screen, F3, F4 and F5: the screen, the stored line, the receipt
// and the sales per item report show what each line charged.
TEST_F(LineRatesTest, EachLineChargesTheRateItsItemOrPromotionStores) {
    const struct {
        const char* code;
        int price;
        const char* stored;  // the item's [Discount Percent]
        int promoTipe;       // 0: no promotion
        const char* nilai;   // the promotion's value as stored
        const char* rate;    // the stored line's rate
        const char* shown;   // its Disc% cell, as the back office shows a rate
        int discount;
        int amount;
        const char* told;  // the box at the entry; empty: none
    } cases[] = {
        {"R05", 10000, "0.005", 0, "", "0.005", "0.005", 50, 9950, ""},
        {"R15", 50000, "0.015", 0, "", "0.015", "1.5", 750, 49250, ""},
        {"R15P", 1000, "1.5", 0, "", "0.015", "1.5", 15, 985, ""},
        {"R12", 100000, "12.3456", 0, "", "0.123456", "12.3456", 12346, 87654, ""},  // 12,345.6
        {"RM1", 1000, "-1", 0, "", "0", "0", 0, 1000,
         "Discount barang RM1 tidak boleh kurang dari 0.\nBarang RM1 dijual tanpa discount itu."},
        {"R150", 1000, "150", 0, "", "0", "0", 0, 1000,
         "Discount barang R150 paling besar 100 %.\nBarang R150 dijual tanpa discount itu."},
        {"P15", 10000, "0", 2, "1.5", "0.015", "1.5", 150, 9850, ""},
        {"PN", 15000, "0", 1, "1000", "0.0667", "6.67", 1000, 14000, ""},  // 1,000.5, to even
        {"P150", 1000, "0.1", 2, "150", "0", "0", 0, 1000,
         "Discount promosi PR-P150 barang P150 paling besar 100 %.\nBarang P150 dijual tanpa discount itu."},
        // Five places of a percent: no rate the bill keeps, never rounded to 12.3457 %.
        {"R7", 10000, "0.1234567", 0, "", "0", "0", 0, 10000,
         "Discount barang R7 tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.\n"
         "Barang R7 dijual tanpa discount itu."},
        {"P7", 10000, "0", 2, "0.1234567", "0", "0", 0, 10000,
         "Discount promosi PR-P7 barang P7 tidak bisa disimpan setepat itu: persen paling banyak 4 angka di "
         "belakang titik.\nBarang P7 dijual tanpa discount itu."},
    };
    AddCustomer("C1", 1000000, 0);
    for (const auto& c : cases) {
        AddItem(c.code, c.price, c.stored);
        if (c.promoTipe) AddPromotion(std::string("PR-") + c.code, c.code, c.promoTipe, c.nilai);
    }
    NewBill("T7", "C1", "Budi");
    rec_->Clear();
    std::vector<std::string> told, expectedTold;
    int row = 0;
    for (const auto& c : cases) {
        const size_t before = rec_->Count();
        Enter(++row, frmPos::colKode, c.code);
        if (*c.told) expectedTold.push_back(c.told);
        for (size_t i = before; i < rec_->Count(); ++i) told.push_back(rec_->Shown()[i].prompt);
        EXPECT_EQ(pos_.mBill.Line(row - 1).amount, rt::Currency::fromInt(c.amount)) << c.code;
        EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colJumlah).trimmed().toStdString(), Money(c.amount, "#,##0.00"))
            << c.code;
        EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colDiscPrc).trimmed().toStdString(), c.shown) << c.code;
    }
    EXPECT_EQ(told, expectedTold);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    QTest::keyClick(Grid(), Qt::Key_F4);
    const std::string receipt = Printed();
    PayCash("1000000");

    auto rs = gAdoConnection->Execute(
        "SELECT [Item Number], Discount, [Discount Amount], Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
    c_rpt_JualItem().Preview(rt::DateTime::fromParts(2026, 12, 14, 0, 0, 0),
                             rt::DateTime::fromParts(2026, 12, 14, 23, 59, 0));
    ASSERT_EQ(preview_->Count(), 1u);
    for (const auto& c : cases) {
        ASSERT_FALSE(rs->EOF_()) << c.code;
        EXPECT_EQ(rt::CStr((*rs)["Item Number"]), c.code);
        EXPECT_EQ(rt::ExactOf((*rs)["Discount"]).text(), c.rate) << c.code;
        EXPECT_EQ(rt::CCur((*rs)["Discount Amount"]), rt::Currency::fromInt(c.discount)) << c.code;
        EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromInt(c.amount)) << c.code;
        rs->MoveNext();
        const std::vector<std::string> printed = ReceiptLine(receipt, c.code);
        ASSERT_EQ(printed.size(), 5u) << c.code;
        rt::Exact printedRate;
        EXPECT_TRUE(rt::Exact::parse(printed[3], printedRate) && printedRate.text() == c.rate)
            << c.code << ": " << printed[3];
        EXPECT_EQ(printed[4], Money(c.amount, "#,##0.00")) << c.code;
        const std::vector<std::string> reported = ReportRow(c.code);
        ASSERT_GE(reported.size(), 3u) << c.code;
        EXPECT_EQ(reported[reported.size() - 2], Money(c.discount, "#,##0")) << c.code;
        EXPECT_EQ(reported.back(), Money(c.amount, "#,##0")) << c.code;
    }
}

// A customer's [Discount Percent] is a single-precision column: what another
// tool writes there is the float, held as the REAL it widens to (0.1 as
// 0.100000001490116...). Typed into the sale screen's Pelanggan box, each
// customer's rate is the decimal of the float's seven digits and the bill
// is charged it: 10,000 off 100,000 at 10 %, 98.6 (99) at 0.0986 %. A float
// that no decimal of seven digits gives (48.458094) is told and not
// charged: the bill keeps the settings' rate (none).
TEST_F(LineRatesTest, ACustomersDiscountIsTheDecimalItsSingleColumnHolds) {
    const struct {
        const char* code;
        float stored;
        const char* shown;  // the Discount box
        int discount;       // charged on 100,000
        int total;          // with 5 % service and 10 % tax
        const char* told;   // the box at the customer; empty: none
    } cases[] = {
        {"C10", 0.1f, "10", 10000, 103950, ""},
        {"C05", 0.05f, "5", 5000, 109725, ""},
        {"C005", 0.005f, "0.005", 500, 114923, ""},
        {"C1234", 0.1234f, "12.34", 12340, 101247, ""},
        {"C123", 12.3f, "12.3", 12300, 101293, ""},
        {"C0986", 0.000986f, "0.000986", 99, 115386, ""},  // 98.6
        {"C8", 48.458094f, "0", 0, 115500,
         "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
    };
    Ini("POS", "Batas Saldo Customer", "50000");
    AddItem("H100", 100000, "0");
    AddCustomer("C1", 1000000, 0);
    for (const auto& c : cases) {
        // The REAL a float leaves in the column, every digit of it.
        char held[40];
        std::snprintf(held, sizeof held, "%.17g", static_cast<double>(c.stored));
        Exec("INSERT INTO Customers ([Customer Number],Company,[Discount Percent],[Credit Balance]) VALUES ('" +
             std::string(c.code) + "','PT " + c.code + "'," + held + ",1000000)");
    }
    for (const auto& c : cases) {
        NewBill("T7", "C1", "Budi");
        rec_->Clear();
        QLineEdit* customer = Box("txtCustomer");
        customer->setFocus();
        customer->selectAll();
        QTest::keyClicks(customer, c.code);
        QTest::keyClick(customer, Qt::Key_Return);
        std::vector<std::string> told;
        for (const auto& box : rec_->Shown()) told.push_back(box.prompt);
        EXPECT_EQ(told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.code;
        EXPECT_EQ(Box("txtDiscPrc")->text().toStdString(), c.shown) << c.code;
        Enter(1, frmPos::colKode, "H100");
        QTest::keyClick(Grid(), Qt::Key_F3);
        ASSERT_TRUE(pos_.mNota.Saved()) << c.code;
        const std::string number = pos_.GetNotaNo();
        PayCash("1000000");
        const std::string bill = " FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number);
        EXPECT_EQ(rt::CStr(Value("SELECT [Sold to Customer]" + bill)), c.code);
        EXPECT_EQ(rt::CCur(Value("SELECT Disc_Amount_1" + bill)), rt::Currency::fromInt(c.discount)) << c.code;
        const rt::Currency total = rt::CCur(Value("SELECT [Inv Amount]" + bill));
        EXPECT_EQ(
            rt::CCur(Value("SELECT SUM([Amount Paid]) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number))),
            total)
            << c.code;
        EXPECT_EQ(total, rt::Currency::fromInt(c.total)) << c.code;
    }
}

// A weighed item's line at a percent rate charges the exact product of
// quantity, price and rate rounded once to the Rupiah: 0.799 kg at 89,733
// with 15 % off is 10,754.50005 off, so 10,755; 1.702 kg at 31,907 with
// 17.5 % off is 9,503.49995, so 9,503; the first returned the same. The
// quantities typed into the grid, F3 and F5: the screen and the stored
// line agree.
TEST_F(LineRatesTest, AWeighedLinesDiscountIsRoundedOnceFromTheExactProduct) {
    const struct {
        const char* code;
        int price;
        const char* stored;  // the item's [Discount Percent]
        const char* qty;
        int discount;
        const char* amount;
    } cases[] = {
        {"W1", 89733, "15", "0.799", 10755, "60941.667"},
        {"W2", 31907, "17.5", "1.702", 9503, "44802.714"},
        {"W3", 89733, "15", "-0.799", -10755, "-60941.667"},
    };
    AddCustomer("C1", 1000000, 0);
    for (const auto& c : cases) AddItem(c.code, c.price, c.stored);
    NewBill("T7", "C1", "Budi");
    rec_->Clear();
    int row = 0;
    for (const auto& c : cases) {
        Enter(++row, frmPos::colKode, c.code);
        Enter(row, frmPos::colQty, c.qty);
        EXPECT_EQ(pos_.mBill.Line(row - 1).discount, rt::Currency::fromInt(c.discount)) << c.code;
        EXPECT_EQ(pos_.mBill.Line(row - 1).amount, rt::Currency::fromDouble(std::stod(c.amount))) << c.code;
    }
    EXPECT_EQ(rec_->Count(), 0u);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    PayCash("1000000");
    ExpectStoredAs(cases);
}

// A weighed line whose rate an Extra Qty promotion (the item's own rate
// below the promotion's quantity) or a Range Qty promotion (its rate from
// the minimum quantity, stored as a fraction or a percent) gives: the exact
// product rounded once to the Rupiah, as a rate of the line's own is. 0.799
// kg at 89,733 with 15 % off is 10,754.50005 off, so 10,755 (not 10,754.5,
// whose half would go into the bill's total); 1.702 kg at 31,907 with
// 17.5 % off is 9,503.49995, so 9,503. The codes and quantities typed, F3,
// the bill opened again by its number, F5: the screen, the stored lines, the
// bill's total and its payment agree with the figures worked by hand.
TEST_F(LineRatesTest, AWeighedLinesPromotionRateIsRoundedOnceToo) {
    const struct {
        const char* code;
        int price;
        const char* stored;  // the item's [Discount Percent]
        int category;        // 2 Extra Qty, 3 Range Qty
        int tipe;
        const char* nilai;  // the promotion's value as stored
        const char* qty;    // the promotion's quantity as stored
        const char* typed;  // the line's quantity
        int discount;
        const char* amount;
    } cases[] = {
        {"XQ15", 89733, "0.15", 2, 0, "1", "5", "0.799", 10755, "60941.667"},
        {"XQ175", 31907, "0.175", 2, 0, "1", "5", "1.702", 9503, "44802.714"},
        {"RQ15", 89733, "0", 3, 2, "0.15", "0.5", "0.799", 10755, "60941.667"},
        {"RQ15P", 89733, "0", 3, 2, "15", "0.5", "0.799", 10755, "60941.667"},
        {"XQRET", 89733, "15", 2, 0, "1", "5", "-0.799", -10755, "-60941.667"},
    };
    // 166,686.048, 8,334 service (8,334.3024), 17,502 tax (17,502.0048).
    const rt::Currency total = rt::Currency::fromDouble(192522.048);
    AddCustomer("C1", 1000000, 0);
    for (const auto& c : cases) {
        AddItem(c.code, c.price, c.stored);
        AddPromotion(std::string("PR-") + c.code, c.code, c.category, c.tipe, c.nilai, c.qty);
    }
    const auto shown = [&](const char* when) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(pos_.mBill.Line(row - 1).discount, rt::Currency::fromInt(c.discount)) << c.code << when;
            EXPECT_EQ(pos_.mBill.Line(row - 1).amount, rt::Currency::fromDouble(std::stod(c.amount))) << c.code << when;
            EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colDisc).trimmed().toStdString(), std::to_string(c.discount))
                << c.code << when;
            EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colJumlah).trimmed().toStdString(),
                      rt::Format(rt::Variant(rt::Currency::fromDouble(std::stod(c.amount))), "#,##0.00"))
                << c.code << when;
        }
        EXPECT_EQ(pos_.mBill.Totals().total, total) << when;
        EXPECT_EQ(ui::Find<ui::AmountBox>(&pos_, "txtTotal")->text().toStdString(),
                  rt::Format(rt::Variant(total), "#,##0.00"))
            << when;
    };
    NewBill("T7", "C1", "Budi");
    rec_->Clear();
    int row = 0;
    for (const auto& c : cases) {
        Enter(++row, frmPos::colKode, c.code);
        Enter(row, frmPos::colQty, c.typed);
    }
    EXPECT_EQ(rec_->Count(), 0u);
    shown(" typed");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string number = pos_.GetNotaNo();
    Reopen(number);
    shown(" reopened");
    PayCash("1000000");
    ExpectStoredAs(cases);
    const std::string bill = " FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number);
    EXPECT_EQ(rt::CCur(Value("SELECT [Inv Amount]" + bill)), total);
    EXPECT_EQ(
        rt::CCur(Value("SELECT SUM([Amount Paid]) FROM Payments WHERE [Invoice Number]=" + tol::SqlQuote(number))),
        total);
}

// A Regular Nominal promotion takes its amount off each unit exactly,
// whatever the price and the quantity (an amount past the price takes the
// whole line, never more): never through a rate of the price rounded to
// four places (1,000 off 150,000 is no 0.0067 of it). The code typed, then
// the quantity, F3, F4 and F5: the screen, the stored line, the receipt and
// the per-bill report charge amount x quantity.
TEST_F(LineRatesTest, ARegularNominalPromotionTakesItsAmountOffEachUnit) {
    const struct {
        const char* code;
        int price;
        const char* qty;
        const char* off;  // the promotion's amount off each unit
        int discount;
        int amount;
    } cases[] = {
        {"N150K", 150000, "1", "1000", 1000, 149000},   // not 1,005 (0.0067)
        {"N3M", 3000000, "1", "1000", 1000, 2999000},   // not 900 (0.0003)
        {"N15K", 15000, "10", "1000", 10000, 140000},   // not 10,005 (0.0667)
        {"N13K", 13000, "3", "1000", 3000, 36000},      // not 2,999 (0.0769)
        {"N17M", 1700000, "1", "1000", 1000, 1699000},  // not 1,020 (0.0006)
        {"NHALF", 30000, "2", "1250.5", 2501, 57499},   // not 2,502 (0.0417)
        {"NPAST", 1000, "3", "2000", 3000, 0},          // past the price: the whole line, no more
        {"NRET", 15000, "-2", "1000", -2000, -28000},   // not -2,001: a quantity returned
    };
    gW_Harga = 14;  // 3,000,000.00 in whole
    gW_Total = 14;
    AddCustomer("C1", 10000000, 0);
    for (const auto& c : cases) {
        AddItem(c.code, c.price, "0");
        AddPromotion(std::string("PR-") + c.code, c.code, 1, c.off);
    }
    NewBill("T7", "C1", "Budi");
    rec_->Clear();
    int row = 0;
    int64_t gross = 0, itemDiscount = 0;
    for (const auto& c : cases) {
        Enter(++row, frmPos::colKode, c.code);
        if (std::string(c.qty) != "1") Enter(row, frmPos::colQty, c.qty);
        EXPECT_EQ(pos_.mBill.Line(row - 1).discount, rt::Currency::fromInt(c.discount)) << c.code;
        EXPECT_EQ(pos_.mBill.Line(row - 1).amount, rt::Currency::fromInt(c.amount)) << c.code;
        EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colJumlah).trimmed().toStdString(), Money(c.amount, "#,##0.00"))
            << c.code;
        gross += static_cast<int64_t>(c.price) * std::stoi(c.qty);
        itemDiscount += c.discount;
    }
    EXPECT_EQ(rec_->Count(), 0u);
    // The Disc% of such a line only shows the amount: the rate it shows,
    // typed again, changes nothing; another one is refused in one box.
    gAllowChangeDiscItem = true;
    const auto n15k = pos_.mBill.Line(2);
    Enter(3, frmPos::colDiscPrc, "6.67");
    EXPECT_EQ(rec_->Count(), 0u);
    // Whatever is typed and whatever key leaves the cell: one box, the line as it was.
    const std::string nominal = "Discount baris ini dari promosi potongan harga per unit: Disc%-nya tidak bisa diubah.";
    pos_.ApplySkin(gSkinBack);  // a window of no size is never active
    pos_.activateWindow();      // Tab moves the focus only in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pos_, testsupport::kStateWaitMs));
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        for (const char* typed : {"5", "1.5", "1", "-1", "abc", "1,5", "150", "9.99999", "1e30"}) {
            const std::string at = std::string(typed) + (leave == Qt::Key_Tab ? " Tab" : " Enter");
            rec_->Clear();
            Grid()->setFocus();
            Grid()->setCell(3, frmPos::colDiscPrc);
            QTest::keyClicks(Grid(), QString(typed).left(1));
            QLineEdit* editor = Box("Text1");
            ASSERT_TRUE(editor->isVisible()) << at;
            QTest::keyClicks(editor, QString(typed).mid(1));
            QTest::keyClick(editor, leave);
            ASSERT_EQ(rec_->Count(), 1u) << at;
            // A rate in range is refused as this line's; any other as every Disc% cell refuses it.
            const std::string t = typed;
            if (t == "5" || t == "1.5" || t == "1") {
                EXPECT_EQ(rec_->Last().prompt, nominal) << at;
            } else {
                EXPECT_NE(rec_->Last().prompt, nominal) << at;
            }
            EXPECT_EQ(pos_.mBill.Line(2).discount, n15k.discount) << at;
            EXPECT_EQ(pos_.mBill.Line(2).rate, n15k.rate) << at;
            EXPECT_EQ(Grid()->TextMatrix(3, frmPos::colDiscPrc).trimmed().toStdString(), "6.67") << at;
        }
    }
    rec_->Clear();
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string number = pos_.GetNotaNo();
    QTest::keyClick(Grid(), Qt::Key_F4);
    const std::string receipt = Printed();
    PayCash("10000000");

    const std::vector<StoredLine> stored = StoredLines();
    ASSERT_EQ(stored.size(), std::size(cases));
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(stored[i].item, c.code);
        EXPECT_EQ(stored[i].discount, rt::Currency::fromInt(c.discount)) << c.code;
        EXPECT_EQ(stored[i].amount, rt::Currency::fromInt(c.amount)) << c.code;
        const std::vector<std::string> printed = ReceiptLine(receipt, c.code);
        ASSERT_EQ(printed.size(), 5u) << c.code << "\n" << receipt;
        EXPECT_EQ(printed[4], Money(c.amount, "#,##0.00")) << c.code;  // whole, though the widths exceed the line
    }
    c_rpt_Penjualan().Preview(rt::DateTime::fromParts(2026, 12, 14, 0, 0, 0),
                              rt::DateTime::fromParts(2026, 12, 14, 23, 59, 0));
    ASSERT_EQ(preview_->Count(), 1u);
    const std::vector<std::string> reported = ReportRow(number);
    ASSERT_EQ(reported.size(), 8u) << number;
    EXPECT_EQ(reported[3], rt::Format(rt::Variant(rt::Currency::fromInt(gross)), "#,##0"));
    EXPECT_EQ(reported[4], rt::Format(rt::Variant(rt::Currency::fromInt(itemDiscount)), "#,##0"));
}

// A bill stored while a Regular Nominal line was charged through its
// rounded rate (10,005 off 10 x 15,000), reopened: the line is worked out
// anew and the bill saved before F5 pays it, so the payment, the stored
// lines and the bill's total agree.
TEST_F(LineRatesTest, ABillStoredWithARoundedNominalLineIsSavedAnewBeforeItIsPaid) {
    AddCustomer("C1", 10000000, 0);
    AddItem("N15K", 15000, "0");
    AddPromotion("PR-N15K", "N15K", 1, "1000");
    NewBill("T7", "C1", "Budi");
    Enter(1, frmPos::colKode, "N15K");
    Enter(1, frmPos::colQty, "10");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string number = pos_.GetNotaNo();
    Exec("UPDATE [Invoice Lineitems] SET [Discount Amount]=10005, Amount=139995");
    Reopen(number);
    PayCash("1000000");
    EXPECT_EQ(rt::CCur(Value("SELECT Amount FROM [Invoice Lineitems]")), rt::Currency::fromInt(140000));
    const rt::Currency total = rt::CCur(Value("SELECT [Inv Amount] FROM Invoice"));
    EXPECT_EQ(total, rt::Currency::fromInt(161700));  // 140,000 with 5 % service and 10 % tax
    EXPECT_EQ(rt::CCur(Value("SELECT SUM([Amount Paid]) FROM Payments")), total);

    // A paid bill of the older rule, opened to be viewed: shown as it was
    // stored and charged.
    Exec("UPDATE [Invoice Lineitems] SET [Discount Amount]=10005, Amount=139995");
    Ini("POS", "AllowViewNota", "True");
    rec_->QueueAnswer(win::vbYes);  // "Mau Lihat juga."
    Reopen(number);
    EXPECT_EQ(Grid()->TextMatrix(1, frmPos::colJumlah).trimmed().toStdString(), Money(139995, "#,##0.00"));
    EXPECT_EQ(pos_.mBill.Line(0).amount, rt::Currency::fromInt(139995));
    EXPECT_FALSE(pos_.mBill.Changed());
}

}  // namespace
