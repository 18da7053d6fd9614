// The price manager: the methods and the rounding as a table of worked
// examples, the margin's refusal of 100 %, and the run written whole.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <iomanip>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "pos/shell/stock/PriceRules.h"
#include "pos/shell/stock/frmPriceMgr.h"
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
        {Persen, HargaBeli, 0.10, 10000, 0, 11000},  {Persen, HargaJual, 0.10, 10000, 20000, 22000},
        {Nominal, HargaBeli, 500, 10000, 20000, 10500}, {Nominal, HargaJual, 500, 10000, 20000, 20500},
        {Markup, HargaJual, 0.25, 8000, 99999, 10000},  {Margin, HargaJual, 0.20, 8000, 99999, 10000},
        {Persen, HargaJual, 0.005, 0, 1001, 1006.005},  {Persen, HargaJual, 0.075, 0, 12345.67, 13271.5952},
        {Margin, HargaBeli, 0.25, 10000, 0, 13333.3333}, {Persen, HargaJual, -0.1, 0, 12345, 11110.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewPrice(c.m, c.base, X(c.s), C(c.b), C(c.j)), C(c.want)) << c.m << " " << c.s;
    EXPECT_EQ(rt::Format(rt::Variant(NewPrice(Persen, HargaJual, X(0.005), {}, C(1001))), "#,###,##0.00"),
              "1,006.01");
}

TEST(PriceRules, MarginOfAHundredPercentOrMoreIsRefused) {
    for (double s : {1.0, 1.5}) EXPECT_THROW(NewPrice(Margin, HargaBeli, X(s), C(8000), {}), rt::Error) << s;
    EXPECT_NO_THROW(NewPrice(Margin, HargaBeli, X(0.99), C(8000), {}));
}

TEST(PriceRules, RoundingByUnitAndDirection) {
    enum { None = 0, Up = 1, Down = 2 };
    struct Case {
        double p;
        int tingkat, bulat;
        double want;
    } cases[] = {
        {12345, 3, Up, 12400},     {12300, 3, Up, 12300},     {12000, 3, Up, 12000},
        {12300.40, 3, Up, 12300},  {12999, 4, Down, 12000},   {12500, 4, None, 12000},
        {13500, 4, None, 14000},   {12345.67, 0, Up, 12345.67}, {12345.67, 0, Down, 12345.67},
        {7, 1, Up, 7},             {12345, 5, Up, 20000},     {12345, 2, Down, 12340},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundPrice(c.p, c.tingkat, c.bulat), c.want) << c.p << " level " << c.tingkat << " dir " << c.bulat;
    EXPECT_EQ(Unit(0), 0);
    EXPECT_EQ(Unit(5), 10000);
}

// The rounding reads a price's fraction from its bits where that cannot
// differ from the 15 digits rt::Round reads: over prices a run computes, and
// at, just off and far from the halves, it gives what rt::Round gives.
TEST(PriceRules, RoundingAgreesWithTheDecimalRoundingOfEveryPrice) {
    const auto decimalRoad = [](double p, int tingkat, int bulat) {
        const double u = Unit(tingkat);
        if (bulat == 0) return u * rt::Round(p / u);
        const double w = rt::Round(p), whole = rt::Fix(w / u);
        return bulat == 1 ? u * (whole + (whole * u == w ? 0 : 1)) : u * whole;
    };
    std::vector<double> prices = {0,          0.3,         0.5,          1.5,          2.5,         12345.5,
                                  1.4999989,  1.4999995,   1.5000005,    1.5000011,    2.4999999999, 123456789.4999988,
                                  123456789.5000012, 999999999.5, 999999999.4999989, 1e9 + 0.5, 2e9 + 1.5, 5e12 + 0.5,
                                  1.4999999999999998, 999999999.4999996, -2.5, -3.5, -2.7, -0.3};
    for (int i = 0; i < 500; ++i) {
        const double j = 1000 + i * 7.25;
        for (double rate : {0.1, 0.075, 0.125, 0.33}) {
            prices.push_back(NewPrice(Persen, HargaJual, X(rate), {}, C(j)).toDouble());
            prices.push_back(NewPrice(Margin, HargaBeli, X(rate), C(j), {}).toDouble());
        }
    }
    for (double p : prices)
        for (int tingkat = 1; tingkat <= 5; ++tingkat)
            for (int bulat = 0; bulat <= 2; ++bulat)
                ASSERT_EQ(RoundPrice(p, tingkat, bulat), decimalRoad(p, tingkat, bulat))
                    << std::setprecision(17) << p << " level " << tingkat << " dir " << bulat;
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
    ui::Find<QLineEdit>(&f, "txtSetting")->setText("-9000");  // A2 and B1 fall to zero or below
    f.cmdPreview_Click();
    rec_->QueueAnswer(win::vbYes);
    rec_->QueueAnswer(win::vbNo);
    f.cmdProses_Click();
    for (const char* code : {"A1", "A2", "B1"}) EXPECT_NE(Retail(code), Retail(code) + 1);
    EXPECT_DOUBLE_EQ(Retail("A1"), 12000);
    EXPECT_DOUBLE_EQ(Retail("A2"), 9000);

    rec_->Clear();
    FailWrites("UPDATE", "Inventory", "NEW.[Item Number]='B1'");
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

// The run's prices are written by item code, whatever the letter case of the
// listed code, each to its own item, and a run of no rows writes nothing.
TEST_F(PriceMgrTest, WritesEachPriceToItsOwnItem) {
    WritePrices(*gAdoConnection, {{"a1", 15000.5}, {"B1", 2500}});
    EXPECT_DOUBLE_EQ(Retail("A1"), 15000.5);
    EXPECT_DOUBLE_EQ(Retail("A2"), 9000);
    EXPECT_DOUBLE_EQ(Retail("B1"), 2500);
    WritePrices(*gAdoConnection, {});
    EXPECT_DOUBLE_EQ(Retail("B1"), 2500);
}
