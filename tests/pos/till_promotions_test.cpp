// Promotions on the lines of the sale screen, at the till and after the bill
// is reopened: an Extra Qty promotion keeps its effect for every code its
// column holds, no Range Qty amount takes more than its line, a returned
// quantity takes the promotion the same quantity sold takes, and a rate a
// stored line or its promotion holds out of range, or an amount below 0, is
// told and not charged.
#include <set>

#include "platform/runtime/Format.h"
#include "tests/pos/SaleKeysFixture.h"

namespace {

class PromotionLinesTest : public SaleKeysFixture {
protected:
    void SetUp() override {
        SaleKeysFixture::SetUp();
        // No tax, no service: the bill's total is the sum of its lines.
        Ini("MAIN", "SetPB", "0");
        Ini("MAIN", "SetServiceCharge", "0");
        AddCustomer("C1", 100000000, 0);
    }

    // A line of a case table: the item's code, price and [Discount Percent];
    // its promotion (category 0: none) as stored; the quantity typed; the
    // line's discount and amount (a decimal text).
    struct PromotedLine {
        std::string code;
        int price;
        const char* stored;
        std::string promo;  // the promotion's code
        int category, tipe;
        const char* nilai;
        const char* qty;
        std::string typed;
        int discount;
        std::string amount;
    };

    void AddPromotedItem(const PromotedLine& l) {
        Exec(
            "INSERT INTO Inventory ([Item Number],Description,Retail,[Discount Percent],[Quantity in Stock],"
            "[Unit of Measure]) VALUES (" +
            tol::SqlQuote(l.code) + "," + tol::SqlQuote(l.code) + "," + std::to_string(l.price) + "," + l.stored +
            ",100,'PCS')");
        if (l.category == 0) return;
        Exec("INSERT INTO Promosi_Disc (Promosi_Code, Date_From, Date_To, Category, Tipe, nilai, qty) VALUES (" +
             tol::SqlQuote(l.promo) + ", #12/1/2026#, #12/31/2026#, " + std::to_string(l.category) + ", " +
             std::to_string(l.tipe) + ", " + l.nilai + ", " + l.qty + ")");
        Exec("INSERT INTO Promosi_Item (Promosi_Code, [Item Number]) VALUES (" + tol::SqlQuote(l.promo) + ", " +
             tol::SqlQuote(l.code) + ")");
    }
    // The lines typed on a new bill of table T7, each code and its quantity.
    void TypeLines(const std::vector<PromotedLine>& lines) {
        NewBill("T7", "C1", "Budi");
        rec_->Clear();
        int row = 0;
        for (const PromotedLine& l : lines) {
            Enter(++row, frmPos::colKode, l.code);
            if (l.typed != "1") Enter(row, frmPos::colQty, l.typed);
        }
    }
    // The screen's lines are the cases' lines: discount and amount, in the
    // bill and in the grid, and the code red for a promotion.
    void ExpectShown(const std::vector<PromotedLine>& lines, const char* when) {
        ASSERT_EQ(pos_.mBill.Count(), static_cast<int>(lines.size())) << when;
        for (size_t i = 0; i < lines.size(); ++i) {
            const PromotedLine& l = lines[i];
            const int row = static_cast<int>(i) + 1;
            const rt::Currency amount = rt::Currency::fromDouble(std::stod(l.amount));
            EXPECT_EQ(pos_.mBill.Line(row - 1).discount, rt::Currency::fromInt(l.discount)) << l.code << when;
            EXPECT_EQ(pos_.mBill.Line(row - 1).amount, amount) << l.code << when;
            EXPECT_EQ(pos_.mBill.Line(row - 1).promotion, l.category != 0) << l.code << when;
            EXPECT_EQ(Grid()->TextMatrix(row, frmPos::colJumlah).trimmed().toStdString(),
                      rt::Format(rt::Variant(amount), "#,##0.00"))
                << l.code << when;
        }
    }
    // The stored lines, in their order, are the cases' lines.
    void ExpectStored(const std::vector<PromotedLine>& lines) {
        auto rs = gAdoConnection->Execute(
            "SELECT [Item Number], [Discount Amount], Amount FROM [Invoice Lineitems] ORDER BY [Line Number]");
        for (const PromotedLine& l : lines) {
            ASSERT_FALSE(rs->EOF_()) << l.code;
            EXPECT_EQ(rt::CStr((*rs)["Item Number"]), l.code);
            EXPECT_EQ(rt::CCur((*rs)["Discount Amount"]), rt::Currency::fromInt(l.discount)) << l.code;
            EXPECT_EQ(rt::CCur((*rs)["Amount"]), rt::Currency::fromDouble(std::stod(l.amount))) << l.code;
            rs->MoveNext();
        }
        EXPECT_TRUE(rs->EOF_());
    }
    // The bill's stored total and what its payment took.
    std::pair<rt::Currency, rt::Currency> TotalAndPaid(const std::string& number) {
        const std::string bill = " WHERE [Invoice Number]=" + tol::SqlQuote(number);
        return {rt::CCur(Value("SELECT [Inv Amount] FROM Invoice" + bill)),
                rt::CCur(Value("SELECT SUM([Amount Paid]) FROM Payments" + bill))};
    }
    // The lines typed, F3, the bill reopened by its number, F4, F5: at each
    // step the screen shows the cases' lines; the stored lines, the bill's
    // total and its payment agree with `total`. The payment's receipt.
    std::string SellReopenAndPay(const std::vector<PromotedLine>& lines, const rt::Currency& total) {
        std::set<std::string> items;
        for (const PromotedLine& l : lines)
            if (items.insert(l.code).second) AddPromotedItem(l);
        TypeLines(lines);
        EXPECT_EQ(Told(), std::vector<std::string>{});
        ExpectShown(lines, " typed");
        EXPECT_EQ(pos_.mBill.Totals().total, total);
        QTest::keyClick(Grid(), Qt::Key_F3);
        EXPECT_TRUE(pos_.mNota.Saved());
        const std::string number = pos_.GetNotaNo();
        Reopen(number);
        ExpectShown(lines, " reopened");
        QTest::keyClick(Grid(), Qt::Key_F4);
        PayCash("100000000");
        ExpectStored(lines);
        EXPECT_EQ(TotalAndPaid(number), std::make_pair(total, total));
        return Printed();
    }
};

// A promotion code of `length` characters, starting with `tag`.
std::string CodeOf(const std::string& tag, size_t length) { return tag + std::string(length - tag.size(), '0'); }

// An Extra Qty promotion (buy 10, 2 free) on items with 12.5 % off of
// their own, its code of 3, 16 and 50 characters (what [Promosi_Code]
// holds): 10 units typed reach its quantity, and the line drops the item's
// own discount. The line keeps its promotion at the till, stored with the
// bill (the descriptor holds the whole code) and after the bill is
// reopened; F5 pays 300,000, and the receipt gives the 6 free units.
TEST_F(PromotionLinesTest, AnExtraQtyPromotionKeepsItsEffectForEveryCodeItsColumnHolds) {
    const std::vector<PromotedLine> lines = {
        {"XQ3", 10000, "12.5", "X03", 2, 0, "2", "10", "10", 0, "100000"},
        {"XQ16", 10000, "12.5", CodeOf("X16-", 16), 2, 0, "2", "10", "10", 0, "100000"},
        {"XQ50", 10000, "12.5", CodeOf("X50-", 50), 2, 0, "2", "10", "10", 0, "100000"},
    };
    const std::string receipt = SellReopenAndPay(lines, rt::Currency::fromInt(300000));
    EXPECT_NE(receipt.find("Extra Qty=6"), std::string::npos) << receipt;
    auto rs = gAdoConnection->Execute("SELECT Comments FROM [Invoice Lineitems] ORDER BY [Line Number]");
    for (const PromotedLine& l : lines) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::Trim(rt::CStr((*rs)["Comments"])), "Category=2;Qty=10;Nilai=2;Disc=0.125;" + l.promo);
        rs->MoveNext();
    }
}

// A Range Qty promotion of an amount off the whole line takes no more than
// the line: 5,000 off a line of 4,000 leaves 0, never -1,000; so does
// 5,000 off 3 x 1,500, and a line returned. A smaller amount is taken
// whole. Typed, stored, reopened and paid at 1,000.
TEST_F(PromotionLinesTest, ARangeQtyAmountNeverTakesMoreThanItsLine) {
    const std::vector<PromotedLine> lines = {
        {"RN4K", 4000, "0", "PR-RN4K", 3, 1, "5000", "1", "1", 4000, "0"},
        {"RN1K5", 1500, "0", "PR-RN1K5", 3, 1, "5000", "2", "3", 4500, "0"},
        {"RNRET", 4000, "0", "PR-RNRET", 3, 1, "5000", "1", "-1", -4000, "0"},
        {"RN3K", 4000, "0", "PR-RN3K", 3, 1, "3000", "1", "1", 3000, "1000"},
    };
    SellReopenAndPay(lines, rt::Currency::fromInt(1000));
}

// A returned quantity (a line of a negative quantity) takes the promotion
// that the same quantity sold takes: a Range Qty rate (0.799 kg at 89,733
// with 15 % off: 10,755 off, and 10,755 back), a Range Qty amount, and an
// Extra Qty reached (the item's own discount dropped) or not. Each item
// sold and returned on one bill beside K1: paid at K1's 10,000.
TEST_F(PromotionLinesTest, AReturnedQuantityTakesThePromotionTheSameQuantitySoldTakes) {
    const PromotedLine sold[] = {
        {"RQ15", 89733, "0", "PR-RQ15", 3, 2, "15", "0.5", "0.799", 10755, "60941.667"},
        {"RQ2K", 10000, "0", "PR-RQ2K", 3, 1, "2000", "5", "5", 2000, "48000"},
        {"XQ3", 10000, "10", "PR-XQ3", 2, 0, "1", "3", "3", 0, "30000"},
        {"XQ2", 10000, "10", "PR-XQ2", 2, 0, "1", "3", "2", 2000, "18000"},
    };
    std::vector<PromotedLine> lines = {{"K1", 10000, "0", "", 0, 0, "", "", "1", 0, "10000"}};
    for (const PromotedLine& l : sold) {
        lines.push_back(l);
        // The same quantity returned: the discount and the amount given back.
        lines.push_back(l);
        lines.back().typed = "-" + l.typed;
        lines.back().discount = -l.discount;
        lines.back().amount = "-" + l.amount;
    }
    SellReopenAndPay(lines, rt::Currency::fromInt(10000));
}

// A stored line whose promotion descriptor holds a rate no line charges
// (written into the database by hand or by another program: an Extra Qty's
// Disc of -1 or 150, a Range Qty rate of -1), or whose own rate is such a
// rate (-1, 150), is told when the bill is reopened, naming the item, in one
// box, and charged no discount, as an item's such rate is at its entry:
// 89,733 stays 89,733 (never 179,466 or 0) and F5 pays that. A Disc of 10
// (a percent, as older rows hold it) is charged as it reads.
TEST_F(PromotionLinesTest, AStoredLinesRateOutOfRangeIsToldAndNotCharged) {
    const struct {
        const char* code;
        int category;        // of the item's promotion; 0: none
        const char* stored;  // the line's descriptor written into the database; empty: as saved
        const char* rate;    // the line's [Discount] written into the database
        int discount;
        int amount;
        const char* told;  // empty: none
    } cases[] = {
        {"DM1", 2, "Category=2;Qty=3;Nilai=1;Disc=-1;PR-DM1", "0.1", 0, 89733,
         "Discount promosi PR-DM1 barang DM1 tidak boleh kurang dari 0.\nBarang DM1 dijual tanpa discount itu."},
        {"D150", 2, "Category=2;Qty=3;Nilai=1;Disc=150;PR-D150", "0.1", 0, 89733,
         "Discount promosi PR-D150 barang D150 paling besar 100 %.\nBarang D150 dijual tanpa discount itu."},
        {"RM1", 3, "Category=3;Tipe=2;Qty=1;Nilai=-1", "0.1", 0, 89733,
         "Discount promosi barang RM1 tidak boleh kurang dari 0.\nBarang RM1 dijual tanpa discount itu."},
        {"LM1", 0, "", "-1", 0, 89733,
         "Discount barang LM1 tidak boleh kurang dari 0.\nBarang LM1 dijual tanpa discount itu."},
        {"L150", 0, "", "150", 0, 89733,
         "Discount barang L150 paling besar 100 %.\nBarang L150 dijual tanpa discount itu."},
        {"D10", 2, "Category=2;Qty=3;Nilai=1;Disc=10;PR-D10", "0.1", 8973, 80760, ""},  // 8,973.3
    };
    std::vector<PromotedLine> lines;
    for (const auto& c : cases) {
        lines.push_back({c.code, 89733, "0.1", std::string("PR-") + c.code, c.category, 2, "0.1", "3", "1", 0, ""});
        AddPromotedItem(lines.back());
    }
    TypeLines(lines);
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string number = pos_.GetNotaNo();
    std::string told;
    for (const auto& c : cases) {
        const std::string line = " WHERE [Item Number]=" + tol::SqlQuote(c.code);
        Exec("UPDATE [Invoice Lineitems] SET Discount=" + std::string(c.rate) + line);
        // Right-aligned in 50 characters, as the till stores a descriptor.
        if (*c.stored)
            Exec("UPDATE [Invoice Lineitems] SET Comments=" +
                 tol::SqlQuote(std::string(50 - std::string(c.stored).size(), ' ') + c.stored) + line);
        if (*c.told) told += (told.empty() ? "" : "\n") + std::string(c.told);
    }
    rec_->Clear();
    Reopen(number);
    EXPECT_EQ(Told(), std::vector<std::string>{told});
    rt::Currency total;
    for (size_t i = 0; i < std::size(cases); ++i) {
        lines[i].discount = cases[i].discount;
        lines[i].amount = std::to_string(cases[i].amount);
        total += rt::Currency::fromInt(cases[i].amount);
    }
    ExpectShown(lines, " reopened");
    PayCash("1000000");
    ExpectStored(lines);
    EXPECT_EQ(TotalAndPaid(number), std::make_pair(total, total));
}

// A promotion's amount stored below 0 (written into the database by hand or
// by another program) on items of 4,000: a Range Qty amount of -5,000, a
// Regular Nominal of -1,000 and a Set One Price of -7,500. Each code typed
// on the sale screen is told in one box naming the promotion and the item,
// and its line charges no discount: 4,000, never 9,000 or 5,000; a set price
// below 0 is no price, and the item keeps its own. A bill that stored the
// first two as they were charged before, reopened: told in one box naming
// both items, each line charged 4,000, and F5 pays that.
TEST_F(PromotionLinesTest, AStoredPromotionAmountBelowZeroIsToldAndNotCharged) {
    const struct {
        PromotedLine line;
        const char* told;      // the box at the entry
        const char* stored;    // the descriptor a bill saved before held; empty: as saved now
        const char* rate;      // with the line's [Discount], [Discount Amount] and Amount
        int discount, amount;  // as it was then charged
        const char* reopened;  // the refusal at the reopening; empty: none
    } cases[] = {
        {{"RN5", 4000, "0", "PR-RN5", 3, 1, "-5000", "1", "1", 0, "4000"},
         "Discount promosi PR-RN5 barang RN5 tidak boleh kurang dari 0.\nBarang RN5 dijual tanpa discount itu.",
         "Category=3;Tipe=1;Qty=1;Nilai=-5000",
         "0",
         -5000,
         9000,
         "Discount promosi barang RN5 tidak boleh kurang dari 0.\nBarang RN5 dijual tanpa discount itu."},
        {{"NM1", 4000, "0", "PR-NM1", 1, 1, "-1000", "0", "1", 0, "4000"},
         "Discount promosi PR-NM1 barang NM1 tidak boleh kurang dari 0.\nBarang NM1 dijual tanpa discount itu.",
         "Category=1;Tipe=1;Nilai=-1000",
         "-0.25",
         -1000,
         5000,
         "Discount promosi barang NM1 tidak boleh kurang dari 0.\nBarang NM1 dijual tanpa discount itu."},
        {{"SP7", 4000, "0", "PR-SP7", 4, 0, "-7500", "0", "1", 0, "4000"},
         "Harga promosi PR-SP7 barang SP7 tidak boleh kurang dari 0.\nBarang SP7 dijual tanpa discount itu.",
         "",
         "",
         0,
         0,
         ""},
    };
    std::vector<PromotedLine> lines;
    for (const auto& c : cases) {
        lines.push_back(c.line);
        AddPromotedItem(c.line);
    }
    NewBill("T7", "C1", "Budi");
    int row = 0;
    for (const auto& c : cases) {
        rec_->Clear();
        Enter(++row, frmPos::colKode, c.line.code);
        EXPECT_EQ(Told(), std::vector<std::string>{c.told}) << c.line.code;
    }
    // The set price refused leaves its line no promotion: its code is not red.
    std::vector<PromotedLine> shown = lines;
    shown.back().category = 0;
    ExpectShown(shown, " typed");
    QTest::keyClick(Grid(), Qt::Key_F3);
    ASSERT_TRUE(pos_.mNota.Saved());
    const std::string number = pos_.GetNotaNo();
    std::string told;
    for (const auto& c : cases) {
        if (!*c.stored) continue;
        // Right-aligned in 50 characters, as the till stores a descriptor.
        Exec("UPDATE [Invoice Lineitems] SET Comments=" +
             tol::SqlQuote(std::string(50 - std::string(c.stored).size(), ' ') + c.stored) + ", Discount=" + c.rate +
             ", [Discount Amount]=" + std::to_string(c.discount) + ", Amount=" + std::to_string(c.amount) +
             " WHERE [Item Number]=" + tol::SqlQuote(c.line.code));
        told += (told.empty() ? "" : "\n") + std::string(c.reopened);
    }
    rec_->Clear();
    Reopen(number);
    EXPECT_EQ(Told(), std::vector<std::string>{told});
    ExpectShown(shown, " reopened");
    EXPECT_EQ(pos_.mBill.Totals().total, rt::Currency::fromInt(12000));
    PayCash("100000");
    ExpectStored(lines);
    EXPECT_EQ(TotalAndPaid(number), std::make_pair(rt::Currency::fromInt(12000), rt::Currency::fromInt(12000)));
}

}  // namespace
