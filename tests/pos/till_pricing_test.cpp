// The arithmetic of a bill line and of the bill totals: item prices and
// promotions at entry, the line discount and amount, and the totals.
#include <gtest/gtest.h>

#include "platform/runtime/Error.h"
#include "pos/till/bill/LinePricing.h"

using till::CalcLine;
using till::CalcTotals;
using till::PriceItem;
using till::Promotion;

namespace {
Promotion Promo(int category, rt::Variant tipe, rt::Variant nilai, rt::Variant qty = rt::Variant()) {
    return Promotion{rt::Variant(int16_t(category)), tipe, nilai, qty, "PR1"};
}
rt::Currency Cur(double v) { return rt::Currency::fromDouble(v); }
}  // namespace

TEST(TillPricing, ItemPriceByPromotion) {
    struct Case {
        const char* what;
        double retail;
        double itemRate;
        std::optional<Promotion> promo;
        float rate;
        float price;
        const char* descriptor;
    };
    const rt::Variant none;
    const Case cases[] = {
        {"no promotion", 10000, 0.1, std::nullopt, 0.1f, 10000, ""},
        {"regular nominal", 15000, 0.1, Promo(1, int16_t(1), 1000.0), 0.0667f, 15000, "Category=1;Tipe=1;Nilai=1000"},
        {"regular discount", 10000, 0.1, Promo(1, int16_t(2), 10.0), 10, 10000, "Category=1;Tipe=2;Nilai=10"},
        {"regular other tipe", 10000, 0.1, Promo(1, int16_t(5), 10.0), 0, 10000, ""},
        {"extra qty", 10000, 0.1, Promo(2, none, 1.0, 3.0), 0.1f, 10000, "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1"},
        {"extra qty, no values", 10000, 0.1, Promo(2, none, none, none), 0.1f, 10000, "Category=2;Qty=;Nilai=;Disc=0.1;PR1"},
        {"range nominal", 10000, 0.1, Promo(3, int16_t(1), 2000.0, 5.0), 0.1f, 10000, "Category=3;Tipe=1;Qty=5;Nilai=2000"},
        {"range discount", 10000, 0.1, Promo(3, int16_t(2), 0.1, 5.0), 0.1f, 10000, "Category=3;Tipe=2;Qty=5;Nilai=0.1"},
        {"range other tipe", 10000, 0.1, Promo(3, int16_t(7), 0.1, 5.0), 0, 10000, ""},
        {"set one price", 10000, 0.1, Promo(4, none, 7500.0), 0, 7500, "Category=4;Nilai=7500"},
        {"unknown category", 10000, 0.1, Promo(9, none, 7500.0), 0, 10000, ""},
    };
    for (const Case& c : cases) {
        const till::ItemPrice p = PriceItem(c.retail, c.itemRate, c.promo);
        EXPECT_FLOAT_EQ(p.rate, c.rate) << c.what;
        EXPECT_FLOAT_EQ(p.price, c.price) << c.what;
        EXPECT_EQ(p.promo, c.descriptor) << c.what;
    }
}

TEST(TillPricing, PromotionsThatCannotBeAppliedStopTheEntry) {
    EXPECT_THROW(PriceItem(0, 0, Promo(1, int16_t(1), 1000.0)), rt::Error);       // nominal on a free item
    EXPECT_THROW(PriceItem(100, 0, Promo(1, int16_t(2), rt::Variant::Null())), rt::Error);
    EXPECT_THROW(PriceItem(100, 0, Promo(4, rt::Variant(), rt::Variant::Null())), rt::Error);
}

TEST(TillPricing, LineDiscountAndAmount) {
    struct Case {
        const char* what;
        const char* qty;
        const char* price;
        const char* rate;
        const char* promo;
        double discount;
        float rate_after;
        double amount;
        bool red;
    };
    const Case cases[] = {
        {"rate 0.10, three units", "3", "10000", "0.10", "", 3000, 0.1f, 27000, false},
        {"rate typed as 10", "3", "10000", "10.00", "", 3000, 0.1f, 27000, false},
        {"regular nominal 1000 of 15000 shown as 0.07", "1", "15000", " 0.07", "Category=1;Tipe=1;Nilai=1000", 1050,
         0.07f, 13950, true},
        {"half rounds to even", "1", "25", "0.5", "", 12, 0.5f, 13, false},
        {"extra qty below its quantity", "2", "10000", "0.10", "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 2000, 0.1f,
         18000, true},
        {"extra qty reached", "3", "10000", "0.10", "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 0, 0, 30000, true},
        {"range nominal below", "4", "10000", "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 4000, 0.1f, 36000, true},
        {"range nominal reached", "5", "10000", "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 2000, 0.1f, 48000, true},
        {"range nominal well past", "10", "10000", "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 2000, 0.1f, 98000,
         true},
        {"range discount as a fraction", "5", "10000", "0", "Category=3;Tipe=2;Qty=5;Nilai=0.1", 5000, 0, 45000, true},
        {"range discount typed as a percent", "5", "10000", "0", "Category=3;Tipe=2;Qty=5;Nilai=10", 5000, 0, 45000,
         true},
        {"set one price", "2", "7500", "0", "Category=4;Nilai=7500", 0, 0, 15000, true},
        {"quantity 0 charges one unit", "0", "10000", "0.1", "", 0, 0.1f, 10000, false},
        {"return note", "-1", "10000", "0", "", 0, 0, -10000, false},
        {"descriptor stored padded", "3", "10000", "0.10",
         "                      Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 0, 0, 30000, true},
        {"descriptor too long", "3", "10000", "0.10", "**************************************************", 3000,
         0.1f, 27000, false},
        {"promotion with an empty value counts as none", "3", "10000", "0.10", "Category=2;Qty=;Nilai=;Disc=0.1;PR1",
         3000, 0.1f, 27000, false},
    };
    for (const Case& c : cases) {
        const till::LineAmount l = CalcLine(c.qty, c.price, c.rate, c.promo);
        EXPECT_NEAR(l.discount, c.discount, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(l.rate, c.rate_after) << c.what;
        EXPECT_NEAR(l.amount, c.amount, 1e-3) << c.what;
        EXPECT_EQ(l.promotion, c.red) << c.what;
    }
}

TEST(TillPricing, BillTotals) {
    struct Case {
        double sub, disc, srv, ppn;
        double discount, service, tax, total;
    };
    const Case cases[] = {
        {100000, 0.1, 0.05, 0.1, 10000, 4500, 9450, 103950},
        {25, 0.5, 0, 0, 12, 0, 0, 13},
        {27, 0.5, 0, 0, 14, 0, 0, 13},
        {0, 0.1, 0.05, 0.1, 0, 0, 0, 0},
        {1000, 10, 0, 0, 10000, 0, 0, -9000},  // a rate of 10 left unconverted takes ten times the subtotal
        {1000, 0, 10, 0, 0, 10000, 0, 11000},
    };
    for (const Case& c : cases) {
        const till::NotaTotals t = CalcTotals(Cur(c.sub), Cur(c.disc), c.srv, c.ppn);
        EXPECT_EQ(t.discount, Cur(c.discount)) << c.sub;
        EXPECT_EQ(t.service, Cur(c.service)) << c.sub;
        EXPECT_EQ(t.tax, Cur(c.tax)) << c.sub;
        EXPECT_EQ(t.total, Cur(c.total)) << c.sub;
    }
}
