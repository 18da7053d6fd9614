// The price manager: the methods and the rounding as a table of worked
// examples, the margin's refusal of 100 %, and the run written whole.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/shell/stock/PriceRules.h"
#include "pos/shell/stock/frmPriceMgr.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/StockFixture.h"

using namespace PriceRules;

namespace {
rt::Exact X(double v) { return rt::Exact::fromDouble(v); }
rt::Currency C(double v) { return rt::Currency::fromDouble(v); }
}  // namespace

// The worked examples, and prices that a double misses by a hair: 1,001 plus
// 0.5 % is 1,006.005 (a half cent that the list's format rounds up), 7.5 % on
// 12,345.67 is 13,271.59525 (half to even at the fourth place), a margin of
// 25 % on 10,000 is 13,333.3333.
TEST(PriceRules, MethodsOnTheirBase) {
    struct Case {
        Method m;
        Base base;
        double s, b, j, want;
    } cases[] = {
        {Persen, HargaBeli, 10, 10000, 0, 11000},
        {Persen, HargaJual, 10, 10000, 20000, 22000},
        {Nominal, HargaBeli, 500, 10000, 20000, 10500},
        {Nominal, HargaJual, 500, 10000, 20000, 20500},
        {Markup, HargaJual, 25, 8000, 99999, 10000},
        {Margin, HargaJual, 20, 8000, 99999, 10000},
        {Persen, HargaJual, 0.5, 0, 1001, 1006.005},
        {Persen, HargaJual, 7.5, 0, 12345.67, 13271.5952},
        {Margin, HargaBeli, 25, 10000, 0, 13333.3333},
        {Persen, HargaJual, -10, 0, 12345, 11110.5},
        // The percent as typed, never a rounded rate: 1.23456 % of 100,000 is 1,234.56.
        {Persen, HargaJual, 1.23456, 0, 100000, 101234.56},
        {Markup, HargaBeli, 1.23456, 100000, 0, 101234.56},
        {Persen, HargaBeli, 9.99999, 1000, 0, 1099.9999},
        {Margin, HargaBeli, 50.00001, 1000, 0, 2000.0004},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewPrice(c.m, c.base, X(c.s), C(c.b), C(c.j)), C(c.want)) << c.m << " " << c.s;
    EXPECT_EQ(rt::Format(rt::Variant(NewPrice(Persen, HargaJual, X(0.5), {}, C(1001))), "#,###,##0.00"), "1,006.01");
}

TEST(PriceRules, MarginOfAHundredPercentOrMoreIsRefused) {
    for (double s : {100.0, 150.0}) EXPECT_THROW(NewPrice(Margin, HargaBeli, X(s), C(8000), {}), rt::Error) << s;
    EXPECT_NO_THROW(NewPrice(Margin, HargaBeli, X(99.999999), C(8000), {}));
}

enum { None = 0, Up = 1, Down = 2 };

TEST(PriceRules, RoundingByUnitAndDirection) {
    struct Case {
        double p;
        int tingkat, bulat;
        double want;
    } cases[] = {
        {12345, 3, Up, 12400},         {12300, 3, Up, 12300},
        {12000, 3, Up, 12000},         {12300.40, 3, Up, 12300},
        {12999, 4, Down, 12000},       {12500, 4, None, 12000},
        {13500, 4, None, 14000},       {12345.67, 0, Up, 12345.67},
        {12345.67, 0, Down, 12345.67}, {7, 1, Up, 7},
        {12345, 5, Up, 20000},         {12345, 2, Down, 12340},
        {1006.005, 0, None, 1006.01},  {-1006.005, 0, None, -1006.01},
        {1006.0049, 0, Up, 1006},      {12350.5, 2, Up, 12350},
        {12351.5, 2, Up, 12360},       {12349.5, 2, Down, 12350},
        {-12345, 3, Down, -12300},     {-12345, 3, Up, -12400},
        {-12345, 3, None, -12300},     {0, 5, Up, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundPrice(C(c.p), c.tingkat, c.bulat), C(c.want))
            << c.p << " level " << c.tingkat << " dir " << c.bulat;
    EXPECT_EQ(Unit(0), 0);
    EXPECT_EQ(Unit(5), 10000);
}

// The list's prices were worked out on doubles and written as the list's
// text (two places, halves away from zero); the exact rounding gives the same
// price for every price up to 99,999,999,999.9999, but for a negative price
// rounded up, which went toward zero past the nearest unit (-12,345 up to
// hundreds gave -12,200) and now goes away from zero as a positive one does.
TEST(PriceRules, ListPricesAreThoseOfTheListOnDoubles) {
    const auto doubleRoad = [](rt::Currency price, int tingkat, int bulat) {
        double p = price.toDouble();
        if (tingkat > 0) {
            const double u = Unit(tingkat);
            if (bulat == 0)
                p = u * rt::Round(p / u);
            else {
                const double w = rt::Round(p), whole = rt::Fix(w / u);
                p = bulat == 1 ? u * (whole + (whole * u == w ? 0 : 1)) : u * whole;
            }
        }
        return modNumeric::TextToCurrency(rt::Format(rt::Variant(p), "#,###,##0.00"));
    };
    std::vector<double> prices = {0,
                                  0.3,
                                  0.5,
                                  1.5,
                                  2.5,
                                  12345.5,
                                  1.4999,
                                  1.5001,
                                  1006.005,
                                  1006.015,
                                  1006.0049,
                                  123456789.4999,
                                  123456789.5,
                                  999999999.5,
                                  99999999999.9999,
                                  99999999999.995,
                                  99999999950,
                                  5e10 + 0.5,
                                  -2.5,
                                  -3.5,
                                  -2.7,
                                  -0.005,
                                  -1006.015,
                                  -12350};
    for (int i = 0; i < 300; ++i) {
        const double j = 1000 + i * 7.25;
        for (double rate : {10.0, 7.5, 12.5, 33.0, -5.0, 0.0}) {
            prices.push_back(NewPrice(Persen, HargaJual, X(rate), {}, C(j)).toDouble());
            prices.push_back(NewPrice(Margin, HargaBeli, X(rate), C(j), {}).toDouble());
        }
    }
    for (double d : prices) {
        const rt::Currency p = C(d);
        for (int tingkat = 0; tingkat <= 5; ++tingkat)
            for (int bulat = 0; bulat <= 2; ++bulat) {
                const rt::Currency w = RoundPrice(p, tingkat, bulat);
                if (d < 0 && bulat == Up && tingkat > 0) {  // the mirror of the positive price
                    EXPECT_EQ(w, -RoundPrice(-p, tingkat, bulat)) << d << " level " << tingkat;
                    continue;
                }
                ASSERT_EQ(w, doubleRoad(p, tingkat, bulat))
                    << std::setprecision(17) << d << " level " << tingkat << " dir " << bulat;
            }
    }
}

class PriceMgrTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        AddCategory("MKN", "Makanan");
        AddItem("A1", "Nasi", 10000, 12000, 0, "MKN");
        AddItem("A2", "Mie", 8000, 9000, 0, "MKN");
        AddItem("B1", "Teh", 2000, 3000, 0, "MNM");
    }
    double Retail(const std::string& code) {
        return rt::CDbl(Value("SELECT Retail FROM Inventory WHERE [Item Number]='" + code + "'"));
    }
};

TEST_F(PriceMgrTest, CategoryPercentOnCostListsAndWritesTickedRows) {
    frmPriceMgr f;
    auto* cbo = ui::Find<QComboBox>(&f, "cboKategori");
    ASSERT_EQ(cbo->count(), 2);
    EXPECT_EQ(cbo->itemText(0), "ALL");
    cbo->setCurrentIndex(1);
    auto* setting = ui::Find<QLineEdit>(&f, "txtSetting");
    setting->clear();
    QTest::keyClicks(setting, "10");
    f.cmdPreview_Click();
    auto* list = ui::Find<QTreeWidget>(&f, "ListView1");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    QTreeWidgetItem* a1 = list->findItems("A1", Qt::MatchExactly).value(0);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->text(2), "10,000.00");
    EXPECT_EQ(a1->text(3), "12,000.00");
    EXPECT_EQ(a1->text(4), "11,000.00");
    list->findItems("A2", Qt::MatchExactly).value(0)->setCheckState(0, Qt::Unchecked);
    f.cmdProses_Click();
    EXPECT_DOUBLE_EQ(Retail("A1"), 11000);
    EXPECT_DOUBLE_EQ(Retail("A2"), 9000);  // unticked
    EXPECT_DOUBLE_EQ(Retail("B1"), 3000);  // another category
    EXPECT_EQ(rec_->Last().prompt, "Data sudah diupdate!");
}

// The amounts of a row are given as money, right-aligned, to the view that
// draws it as to the row read by the program.
TEST_F(PriceMgrTest, TheListGivesItsAmountsAsMoneyRightAligned) {
    frmPriceMgr f;
    Show(f);
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("10");
    QTest::mouseClick(ui::Find<QPushButton>(&f, "cmdPreview"), Qt::LeftButton);
    auto* list = ui::Find<QTreeWidget>(&f, "ListView1");
    QTreeWidgetItem* b1 = list->findItems("B1", Qt::MatchExactly).value(0);
    ASSERT_TRUE(b1);
    const int row = list->indexOfTopLevelItem(b1);
    const char* const amounts[] = {"2,000.00", "3,000.00", "2,200.00"};
    for (int c = 2; c < 5; ++c) {
        SCOPED_TRACE(c);
        const QModelIndex cell = list->model()->index(row, c);
        EXPECT_EQ(b1->text(c), amounts[c - 2]);
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), amounts[c - 2]);
        EXPECT_EQ(b1->textAlignment(c), Qt::Alignment(Qt::AlignRight));
        EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignRight));
    }
    EXPECT_EQ(b1->text(1), "Teh");
    EXPECT_EQ(b1->checkState(0), Qt::Checked);
}

// The item form stores a category's name, older rows its code: a category
// chosen in the list takes the items stored either way.
TEST_F(PriceMgrTest, ACategoryTakesItsItemsStoredByCodeOrByName) {
    AddItem("A3", "Sate", 20000, 25000, 0, "Makanan");
    AddItem("B2", "Kopi", 2000, 4000, 0, "Minuman");
    frmPriceMgr f;
    Show(f);
    auto* cbo = ui::Find<QComboBox>(&f, "cboKategori");
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Down);
    ASSERT_EQ(cbo->currentIndex(), 1);
    auto* setting = ui::Find<QLineEdit>(&f, "txtSetting");
    setting->selectAll();
    QTest::keyClicks(setting, "10");
    QTest::mouseClick(ui::Find<QPushButton>(&f, "cmdPreview"), Qt::LeftButton);
    auto* list = ui::Find<QTreeWidget>(&f, "ListView1");
    std::vector<std::string> listed;
    for (int i = 0; i < list->topLevelItemCount(); ++i) listed.push_back(list->topLevelItem(i)->text(0).toStdString());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"A1", "A2", "A3"}));
    QTest::mouseClick(ui::Find<QPushButton>(&f, "cmdProses"), Qt::LeftButton);
    EXPECT_EQ(rec_->Last().prompt, "Data sudah diupdate!");
    EXPECT_DOUBLE_EQ(Retail("A1"), 11000);
    EXPECT_DOUBLE_EQ(Retail("A3"), 22000);
    EXPECT_DOUBLE_EQ(Retail("B2"), 4000);
    EXPECT_EQ(rt::CStr(Value("SELECT Category FROM Inventory WHERE [Item Number]='A3'")), "Makanan");  // as stored
}

TEST_F(PriceMgrTest, SwitchingMethodResetsTheValueAndTheMarginRefusesAHundredPercent) {
    frmPriceMgr f;
    Show(f);
    auto* setting = ui::Find<QLineEdit>(&f, "txtSetting");
    setting->setText("12");
    QTest::mouseClick(ui::Find<QRadioButton>(&f, "optNominal"), Qt::LeftButton);
    EXPECT_EQ(setting->text(), "0");
    setting->setText("500");
    QTest::mouseClick(ui::Find<QRadioButton>(&f, "optNominal"), Qt::LeftButton);
    EXPECT_EQ(setting->text(), "500");
    QTest::mouseClick(ui::Find<QRadioButton>(&f, "optMargin"), Qt::LeftButton);
    setting->setText("100");
    f.cmdPreview_Click();
    EXPECT_EQ(ui::Find<QTreeWidget>(&f, "ListView1")->topLevelItemCount(), 0);
    ASSERT_GE(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("Margin harus kurang dari 100% !"), std::string::npos);
}

TEST_F(PriceMgrTest, ANoToAZeroPriceOrAFailureWritesNothing) {
    frmPriceMgr f;
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("0");
    QTest::mouseClick(ui::Find<QRadioButton>(&f, "optNominal"), Qt::LeftButton);
    ui::Find<QComboBox>(&f, "cboKategori")->setCurrentIndex(1);
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("-8000");  // A2 falls to zero
    f.cmdPreview_Click();
    rec_->QueueAnswer(win::vbNo);
    f.cmdProses_Click();
    EXPECT_EQ(rec_->Last().prompt, "Harga Jual A2 menjadi nol atau minus\nYakin mau diubah !??\n");
    EXPECT_DOUBLE_EQ(Retail("A1"), 12000);
    EXPECT_DOUBLE_EQ(Retail("A2"), 9000);

    rec_->Clear();
    FailWrites("UPDATE", "Inventory", "NEW.[Item Number]='B1'");
    ui::Find<QComboBox>(&f, "cboKategori")->setCurrentIndex(0);
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("100");
    f.cmdPreview_Click();
    f.cmdProses_Click();
    EXPECT_DOUBLE_EQ(Retail("A1"), 12000);  // the run is undone whole
    EXPECT_NE(rec_->Last().prompt, "Data sudah diupdate!");

    // Nothing of the failed run is left behind: the same run goes through once the item takes writes.
    AllowWrites();
    rec_->Clear();
    f.cmdProses_Click();
    EXPECT_EQ(rec_->Last().prompt, "Data sudah diupdate!");
    EXPECT_DOUBLE_EQ(Retail("A1"), 10100);  // cost plus 100
    EXPECT_DOUBLE_EQ(Retail("B1"), 2100);
}

// A run that would leave a ticked price below 0 is refused before any
// question and anything written, naming the first such item of the list; with
// that item unticked the run goes on. "Data sudah diupdate!" says that prices
// were written, and nothing else. Driven by the window's keys.
TEST_F(PriceMgrTest, APriceBelowZeroRefusesTheRunNamingTheFirstSuchItem) {
    frmPriceMgr f;
    Show(f);
    auto* list = ui::Find<QTreeWidget>(&f, "ListView1");
    const auto run = [&](const char* method, const char* typed) {
        auto* option = ui::Find<QRadioButton>(&f, method);
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        formkeys::Retype(&f, "txtSetting", typed);
        formkeys::Press(&f, "cmdPreview");
    };
    const auto proses = [&] {
        rec_->Clear();
        formkeys::Press(&f, "cmdProses");
        return rec_->Count() == 1 ? rec_->Last().prompt : "<" + std::to_string(rec_->Count()) + " messages>";
    };
    const auto untick = [&](const char* code) {
        list->findItems(code, Qt::MatchExactly).value(0)->setCheckState(0, Qt::Unchecked);
    };
    const auto unchanged = [&] { return Retail("A1") == 12000 && Retail("A2") == 9000 && Retail("B1") == 3000; };
    // -150 % of every sales price: each goes below 0; the first listed is named.
    ui::Find<QRadioButton>(&f, "optJual")->setChecked(true);
    run("optPersen", "-150");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const std::string first = list->topLevelItem(0)->text(0).toStdString();
    const std::string firstPrice = list->topLevelItem(0)->text(4).toStdString();
    EXPECT_EQ(proses(), "Harga Jual " + first + " menjadi minus (" + firstPrice + "): tidak ada harga yang diubah.");
    EXPECT_TRUE(unchanged());
    // A nominal -2,500 on the purchase price: only B1 (cost 2,000) goes below 0.
    ui::Find<QRadioButton>(&f, "optBeli")->setChecked(true);
    run("optNominal", "-2500");
    EXPECT_EQ(proses(), "Harga Jual B1 menjadi minus (-500.00): tidak ada harga yang diubah.");
    EXPECT_TRUE(unchanged());
    untick("B1");
    EXPECT_EQ(proses(), "Data sudah diupdate!");
    EXPECT_DOUBLE_EQ(Retail("A1"), 7500);
    EXPECT_DOUBLE_EQ(Retail("A2"), 5500);
    EXPECT_DOUBLE_EQ(Retail("B1"), 3000);
    // Nothing ticked, or no list: nothing is written, and no word of an update.
    run("optNominal", "100");
    for (const char* code : {"A1", "A2", "B1"}) untick(code);
    EXPECT_EQ(proses(), "Tidak ada harga yang diubah.");
    list->clear();
    EXPECT_EQ(proses(), "Tidak ada harga yang diubah.");
    EXPECT_DOUBLE_EQ(Retail("A1"), 7500);
}

// The percent is applied as typed: 1.23456 % on 100,000 lists and writes
// 101,234.56 (a rate rounded to 0.012346 gave 101,234.60); a percent past
// what is kept exactly is refused, nothing listed.
TEST_F(PriceMgrTest, APercentIsAppliedExactlyAsTyped) {
    Exec("UPDATE Inventory SET Retail=100000 WHERE [Item Number]='A1'");
    frmPriceMgr f;
    Show(f);
    auto* list = ui::Find<QTreeWidget>(&f, "ListView1");
    ui::Find<QRadioButton>(&f, "optJual")->setChecked(true);
    formkeys::Retype(&f, "txtSetting", "1.23456");
    formkeys::Press(&f, "cmdPreview");
    QTreeWidgetItem* a1 = list->findItems("A1", Qt::MatchExactly).value(0);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->text(4), "101,234.56");
    rec_->Clear();
    formkeys::Press(&f, "cmdProses");
    EXPECT_EQ(rec_->Last().prompt, "Data sudah diupdate!");
    EXPECT_EQ(rt::CStr(Value("SELECT Retail FROM Inventory WHERE [Item Number]='A1'")), "101234.56");
    rec_->Clear();
    formkeys::Retype(&f, "txtSetting", "1.2345678");
    formkeys::Press(&f, "cmdPreview");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("tidak bisa disimpan setepat itu"), std::string::npos) << rec_->Last().prompt;
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

// The new price is rounded once, from the exact price to the unit of the
// rounding level: -3.590656 % of 54.9376 is 52.96497996..., 52.96 to the cent
// (first rounded to 52.965 at the fourth place, it went on to 52.97); the
// same for Markup and Margin, and for whole numbers (51.499998 is 51, to the
// nearest, up or down, where 51.5 gave 52). The list shows the price the run writes.
TEST_F(PriceMgrTest, TheNewPriceIsRoundedOnce) {
    struct Case {
        const char* method;
        const char* base;
        const char* typed;
        int tingkat, bulat;
        const char* cost;
        const char* retail;
        const char* listed;
        const char* stored;
    } cases[] = {
        {"optPersen", "optJual", "-3.590656", 0, None, "0", "54.9376", "52.96", "52.96"},
        {"optPersen", "optBeli", "-3.590656", 0, Up, "54.9376", "0", "52.96", "52.96"},
        {"optMarkup", "optBeli", "-3.590656", 0, None, "54.9376", "0", "52.96", "52.96"},
        {"optMargin", "optBeli", "0.2444", 0, None, "100", "0", "100.24", "100.24"},
        {"optPersen", "optJual", "-47.9798", 1, None, "0", "99", "51.00", "51"},
        {"optPersen", "optJual", "-47.9798", 1, Up, "0", "99", "51.00", "51"},
        {"optMarkup", "optBeli", "-47.9798", 1, Down, "99", "0", "51.00", "51"},
    };
    std::vector<std::string> failures;
    for (const Case& c : cases) {
        Exec(std::string("UPDATE Inventory SET Cost=") + c.cost + ", Retail=" + c.retail + " WHERE [Item Number]='A1'");
        rec_->Clear();
        frmPriceMgr f;
        Show(f);
        QTest::mouseClick(ui::Find<QRadioButton>(&f, c.method), Qt::LeftButton);
        QTest::mouseClick(ui::Find<QRadioButton>(&f, c.base), Qt::LeftButton);
        ui::Find<QComboBox>(&f, "cboTingkat")->setCurrentIndex(c.tingkat);
        ui::Find<QComboBox>(&f, "cboBulat")->setCurrentIndex(c.bulat);
        formkeys::Retype(&f, "txtSetting", c.typed);
        formkeys::Press(&f, "cmdPreview");
        QTreeWidgetItem* a1 = ui::Find<QTreeWidget>(&f, "ListView1")->findItems("A1", Qt::MatchExactly).value(0);
        const std::string listed = a1 ? a1->text(4).toStdString() : "<not listed>";
        formkeys::Press(&f, "cmdProses");
        const std::string stored = rt::CStr(Value("SELECT Retail FROM Inventory WHERE [Item Number]='A1'"));
        const std::string said = rec_->Count() ? rec_->Last().prompt : "<no message>";
        if (listed != c.listed || stored != c.stored || said != "Data sudah diupdate!")
            failures.push_back(std::string(c.method) + " " + c.typed + " level " + std::to_string(c.tingkat) + ": " +
                               listed + " | " + stored + " | " + said);
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

// The run writes what the list showed: an item added to the category after
// the list was made refuses the run, and nothing is written.
TEST_F(PriceMgrTest, AnItemAddedAfterTheListRefusesTheRun) {
    frmPriceMgr f;
    ui::Find<QComboBox>(&f, "cboKategori")->setCurrentIndex(1);
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("10");
    f.cmdPreview_Click();
    ASSERT_EQ(ui::Find<QTreeWidget>(&f, "ListView1")->topLevelItemCount(), 2);
    AddItem("A3", "Soto", 5000, 7000, 0, "MKN");
    f.cmdProses_Click();
    EXPECT_NE(rec_->Last().prompt.find("Data barang sudah berubah, hitung ulang harga !"), std::string::npos);
    EXPECT_DOUBLE_EQ(Retail("A1"), 12000);
    EXPECT_DOUBLE_EQ(Retail("A3"), 7000);
    f.cmdPreview_Click();
    f.cmdProses_Click();
    EXPECT_EQ(rec_->Last().prompt, "Data sudah diupdate!");
    EXPECT_DOUBLE_EQ(Retail("A3"), 5500);
}

// The write works every price out in the database: on each engine it gives
// the very price the list shows, for halves, prices near the largest amount a
// column holds, Null, zero and negative prices, negative and zero rates and
// every rounding level; skipped codes (in any letter case) and other
// categories keep theirs.
// The value box of the percent and the nominal method, in the window opened
// from the sale screen's menu: a number is taken as typed (a minus lowers
// the prices, an empty box is 0); letters, "1,5" and a number past what is
// stored are refused with the reason, the box keeps the text and nothing is
// listed.
TEST_F(PriceMgrTest, TheValueBoxTakesItsNumberOrSaysWhyNot) {
    const std::string unclear =
        "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    struct Case {
        const char* method;
        const char* typed;
        std::string shown;  // A1's new price (cost 10,000), or the refusal
    };
    const Case cases[] = {
        {"optPersen", "abc", "\"abc\" bukan angka."},
        {"optPersen", "1,5", unclear},
        {"optPersen", "99999999999999", "Angka terlalu besar."},
        {"optPersen", "-10", "9,000.00"},
        {"optPersen", "1.5", "10,150.00"},
        {"optPersen", "", "10,000.00"},
        {"optNominal", "abc", "\"abc\" bukan angka."},
        {"optNominal", "1,5", unclear},
        {"optNominal", "99999999999999", "Angka terlalu besar untuk disimpan."},
        {"optNominal", "-10", "9,990.00"},
        {"optNominal", "1.5", "10,001.50"},
        {"optNominal", "", "10,000.00"},
    };
    std::vector<std::string> failures;
    FormDriver drive;
    drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    drive.When("frmPriceMgr", [&](QWidget* form) {
        auto* setting = ui::Find<QLineEdit>(form, "txtSetting");
        auto* list = ui::Find<QTreeWidget>(form, "ListView1");
        for (const Case& c : cases) {
            rec_->Clear();
            auto* method = ui::Find<QRadioButton>(form, c.method);
            method->setFocus();
            QTest::keyClick(method, Qt::Key_Space);
            formkeys::Retype(form, "txtSetting", c.typed);
            formkeys::Press(form, "cmdPreview");
            QTreeWidgetItem* a1 = list->findItems("A1", Qt::MatchExactly).value(0);
            const std::string shown = rec_->Count() ? rec_->Last().prompt
                                      : a1          ? a1->text(4).toStdString()
                                                    : std::string("<none>");
            const bool refused = rec_->Count() > 0;
            if (shown != c.shown || setting->text() != c.typed || (refused && list->topLevelItemCount() != 0) ||
                (refused && form->focusWidget() != setting))
                failures.push_back(std::string(c.method) + " \"" + c.typed + "\": " + shown);
        }
        formkeys::Press(form, "cmdClose");
    });
    frmPos pos;
    pos.show();
    QAction* action = pos.Menu("mnSet2")->findChild<QAction*>("mnPriceMan");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_TRUE(drive.Done());
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(Retail("A1"), 12000);  // nothing written
}

class PriceMgrWriteTest : public StockFixture {
protected:
    struct Item {
        const char* code;
        const char* cost;
        const char* retail;
    };
    static constexpr Item kItems[] = {
        {"H1", "1001", "1001"},
        {"H2", "12345.67", "12345.67"},
        {"H3", "0.5", "2.5"},
        {"H4", "1006.0049", "2.4999"},
        {"Z0", "0", "0"},
        {"N0", "NULL", "NULL"},
        {"L1", "99999999999", "99999999999.9999"},
        {"L2", "480000000000.005", "480000000000.0051"},
        {"M1", "-12345.5", "-1000.25"},
        {"D1", "54.9376", "54.9376"},
        {"D2", "100", "100"},
        {"D3", "99", "99"},
        {"SKIP1", "100", "200"},
    };
    void SetUp() override {
        StockFixture::SetUp();
        AddCategory("PR", "Harga");
        AddItem("OTHER", "Lain", 100, 200, 0, "LAIN");
        for (const Item& it : kItems) AddItem(it.code, "Barang", 0, 0, 0, "PR");
        Reset();
    }
    void Reset() {
        for (const Item& it : kItems)
            Exec(std::string("UPDATE Inventory SET Cost = ") + it.cost + ", Retail = " + it.retail +
                 " WHERE [Item Number] = '" + it.code + "'");
    }
    rt::Currency Field(const std::string& code, const char* column) {
        return rt::CCur(
            rt::Nz(Value(std::string("SELECT ") + column + " FROM Inventory WHERE [Item Number]='" + code + "'"),
                   rt::Variant(0)));
    }
};
constexpr PriceMgrWriteTest::Item PriceMgrWriteTest::kItems[];

TEST_F(PriceMgrWriteTest, WrittenPricesAreTheListedOnes) {
    struct Case {
        Method m;
        Base base;
        double s;
        int tingkat, bulat;
    } cases[] = {
        {Persen, HargaJual, 0.5, 0, None},      {Persen, HargaBeli, 7.5, 0, Up},
        {Persen, HargaJual, -10, 3, None},      {Persen, HargaJual, 0, 0, None},
        {Persen, HargaJual, 10, 3, Up},         {Persen, HargaBeli, 12.5, 1, Down},
        {Nominal, HargaBeli, 500.005, 2, Up},   {Nominal, HargaJual, -9000.5, 1, Down},
        {Nominal, HargaJual, 0.00005, 0, None}, {Markup, HargaJual, 12.5, 4, Up},
        {Markup, HargaBeli, -33, 5, None},      {Margin, HargaJual, 12, 5, Down},
        {Margin, HargaBeli, -10, 3, None},      {Margin, HargaBeli, 0, 2, None},
        {Persen, HargaJual, 1.23456, 0, None},  {Markup, HargaBeli, 9.99999, 0, None},
        {Margin, HargaBeli, 3.33333, 0, None},  {Persen, HargaJual, -3.590656, 0, None},
        {Margin, HargaBeli, 0.2444, 0, None},   {Persen, HargaJual, -47.9798, 1, Up},
        {Markup, HargaBeli, -47.9798, 1, None},
    };
    for (const Case& c : cases) {
        Reset();
        const Rule rule{c.m, c.base, X(c.s), c.tingkat, c.bulat};
        std::vector<rt::Currency> want;
        for (const Item& it : kItems) want.push_back(ListPrice(rule, Field(it.code, "Cost"), Field(it.code, "Retail")));
        WriteNewPrices(*gAdoConnection, rule, "PR", {"skip1"}, std::size(kItems) - 1);
        for (size_t i = 0; i < std::size(kItems); ++i) {
            const std::string code = kItems[i].code;
            EXPECT_EQ(Field(code, "Retail"), code == "SKIP1" ? rt::Currency::fromInt(200) : want[i])
                << code << " method " << c.m << " s " << c.s << " level " << c.tingkat << " dir " << c.bulat;
        }
        EXPECT_EQ(Field("OTHER", "Retail"), rt::Currency::fromInt(200));
    }
    EXPECT_EQ(ListPrice({Persen, HargaJual, X(0.5), 0, None}, {}, C(1001)), C(1006.01));
}

// A price past the largest amount a column holds fails the UPDATE, and a list
// that no longer matches the items refuses it: either way no price changes,
// and nothing of the run is left to hinder the next one.
TEST_F(PriceMgrWriteTest, AFailedRunWritesNothing) {
    const Rule past{Persen, HargaJual, X(20), 0, None};  // L2 goes past 549,755,813,888
    EXPECT_THROW(WriteNewPrices(*gAdoConnection, past, "PR", {"SKIP1"}, std::size(kItems) - 1), std::exception);
    const Rule ten{Persen, HargaJual, X(10), 0, None};
    EXPECT_THROW(WriteNewPrices(*gAdoConnection, ten, "PR", {"SKIP1"}, std::size(kItems)), rt::Error);
    EXPECT_EQ(Field("H1", "Retail"), rt::Currency::fromInt(1001));
    EXPECT_EQ(Field("L1", "Retail"), C(99999999999.9999));
    EXPECT_EQ(Field("SKIP1", "Retail"), rt::Currency::fromInt(200));
    WriteNewPrices(*gAdoConnection, ten, "", {"SKIP1", "OTHER"}, std::size(kItems) - 1);
    EXPECT_EQ(Field("H1", "Retail"), C(1101.1));
}

// Many items, some left unticked among them (the first, one past a hundred,
// the last, and one in another letter case): every other item gets its new
// price, the unticked ones keep theirs, and an item added since the list was
// made refuses the run whole.
TEST_F(PriceMgrWriteTest, AWriteOfManyItemsLeavesEveryUntickedOneAsItWas) {
    AddCategory("BNY", "Banyak");
    constexpr int kMany = 250;
    auto code = [](int i) { return "B" + std::to_string(1000 + i); };
    for (int i = 0; i < kMany; ++i) AddItem(code(i), "Barang", 100, 1000, 0, "BNY");
    const std::vector<std::string> skipped = {code(0), code(101), code(kMany - 1), "b" + std::to_string(1000 + 150)};
    const Rule ten{Persen, HargaJual, X(10), 0, None};
    WriteNewPrices(*gAdoConnection, ten, "BNY", skipped, kMany - static_cast<long>(skipped.size()));
    for (int i = 0; i < kMany; ++i) {
        const bool left = i == 0 || i == 101 || i == 150 || i == kMany - 1;
        EXPECT_EQ(Field(code(i), "Retail"), rt::Currency::fromInt(left ? 1000 : 1100)) << code(i);
    }
    AddItem("B9999", "Baru", 100, 1000, 0, "BNY");
    EXPECT_THROW(WriteNewPrices(*gAdoConnection, ten, "BNY", skipped, kMany - static_cast<long>(skipped.size())),
                 rt::Error);
    EXPECT_EQ(Field(code(1), "Retail"), rt::Currency::fromInt(1100));  // not written again
    EXPECT_EQ(Field("B9999", "Retail"), rt::Currency::fromInt(1000));
}
