// The bill as a model of numbers: item prices and promotions at entry, the
// line discount and amount, the totals, and amounts that keep every digit.
#include <gtest/gtest.h>

#include "platform/runtime/Error.h"
#include "pos/till/bill/Bill.h"

using rt::Currency;
using rt::Exact;
using till::Bill;
using till::CalcLine;
using till::CalcTotals;
using till::PriceItem;
using till::Promotion;

namespace {
Promotion Promo(int category, rt::Variant tipe, rt::Variant nilai, rt::Variant qty = rt::Variant()) {
    return Promotion{rt::Variant(int16_t(category)), tipe, nilai, qty, "PR1"};
}
Currency Cur(double v) { return Currency::fromDouble(v); }
Exact PricingExact(const char* text) {
    Exact e;
    EXPECT_TRUE(Exact::parse(text, e)) << text;
    return e;
}
}  // namespace

TEST(TillPricing, ItemPriceByPromotion) {
    struct Case {
        const char* what;
        double retail;
        const char* itemRate;
        std::optional<Promotion> promo;
        const char* rate;
        double price;
        const char* descriptor;
    };
    const rt::Variant none;
    const Case cases[] = {
        {"no promotion", 10000, "0.1", std::nullopt, "0.1", 10000, ""},
        {"regular nominal", 15000, "0.1", Promo(1, int16_t(1), 1000.0), "0.0667", 15000,
         "Category=1;Tipe=1;Nilai=1000"},
        {"regular discount", 10000, "0.1", Promo(1, int16_t(2), 10.0), "10", 10000, "Category=1;Tipe=2;Nilai=10"},
        {"regular discount from a Single column", 10000, "0.1", Promo(1, int16_t(2), 0.05f), "0.05", 10000,
         "Category=1;Tipe=2;Nilai=0.05"},
        {"regular other tipe", 10000, "0.1", Promo(1, int16_t(5), 10.0), "0", 10000, ""},
        {"extra qty", 10000, "0.1", Promo(2, none, 1.0, 3.0), "0.1", 10000, "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1"},
        {"extra qty, no values", 10000, "0.1", Promo(2, none, none, none), "0.1", 10000,
         "Category=2;Qty=;Nilai=;Disc=0.1;PR1"},
        {"range nominal", 10000, "0.1", Promo(3, int16_t(1), 2000.0, 5.0), "0.1", 10000,
         "Category=3;Tipe=1;Qty=5;Nilai=2000"},
        {"range discount", 10000, "0.1", Promo(3, int16_t(2), 0.1, 5.0), "0.1", 10000,
         "Category=3;Tipe=2;Qty=5;Nilai=0.1"},
        {"range other tipe", 10000, "0.1", Promo(3, int16_t(7), 0.1, 5.0), "0", 10000, ""},
        {"regular nominal past the price takes the whole line", 1000, "0.1", Promo(1, int16_t(1), 2000.0), "1", 1000,
         "Category=1;Tipe=1;Nilai=2000"},
        {"set one price", 10000, "0.1", Promo(4, none, 7500.0), "0", 7500, "Category=4;Nilai=7500"},
        {"set one price of eight digits", 10000, "0.1", Promo(4, none, 12345678.0), "0", 12345678,
         "Category=4;Nilai=12345678"},
        // Its rate in units of 10^-4 is past any whole number of 64 bits: shown as the whole line.
        {"regular nominal far past a price below one rupiah", 0.5, "0", Promo(1, int16_t(1), 5e12), "1", 0.5,
         "Category=1;Tipe=1;Nilai=5000000000000"},
        {"unknown category", 10000, "0.1", Promo(9, none, 7500.0), "0", 10000, ""},
    };
    for (const Case& c : cases) {
        const till::ItemPrice p = PriceItem(Cur(c.retail), PricingExact(c.itemRate), c.promo);
        EXPECT_EQ(p.rate, PricingExact(c.rate)) << c.what;
        EXPECT_EQ(p.price, Cur(c.price)) << c.what;
        EXPECT_EQ(p.promo, c.descriptor) << c.what;
    }
}

TEST(TillPricing, PromotionsThatCannotBeAppliedStopTheEntry) {
    EXPECT_THROW(PriceItem(Currency(), Exact(), Promo(1, int16_t(1), 1000.0)), rt::Error);  // nominal on a free item
    EXPECT_THROW(PriceItem(Cur(100), Exact(), Promo(1, int16_t(2), rt::Variant::Null())), rt::Error);
    EXPECT_THROW(PriceItem(Cur(100), Exact(), Promo(4, rt::Variant(), rt::Variant::Null())), rt::Error);
}

TEST(TillPricing, LineDiscountAndAmount) {
    struct Case {
        const char* what;
        const char* qty;
        double price;
        const char* rate;
        const char* promo;
        double discount;
        const char* rate_after;
        double amount;
        bool red;
    };
    const Case cases[] = {
        {"rate 0.10, three units", "3", 10000, "0.10", "", 3000, "0.1", 27000, false},
        {"rate typed as 10", "3", 10000, "10.00", "", 3000, "0.1", 27000, false},
        {"regular nominal 1000 of 15000 at its rate 0.0667", "1", 15000, "0.0667", "Category=1;Tipe=1;Nilai=1000", 1000,
         "0.0667", 14000, true},
        // A Regular Nominal promotion takes its amount off each unit, never
        // through the rate it shows (0.0667 of 10 x 15,000 would be 10,005).
        {"regular nominal, ten units", "10", 15000, "0.0667", "Category=1;Tipe=1;Nilai=1000", 10000, "0.0667", 140000,
         true},
        {"regular nominal on a price changed since", "3", 20000, "0.0667", "Category=1;Tipe=1;Nilai=1000", 3000, "0.05",
         57000, true},
        {"regular nominal past the price", "3", 1000, "1", "Category=1;Tipe=1;Nilai=2000", 3000, "1", 0, true},
        {"regular nominal with a fraction", "0.5", 30000, "0.0417", "Category=1;Tipe=1;Nilai=1250.5", 625.25, "0.0417",
         14374.75, true},
        {"regular nominal on a negative price", "1", -15000, "0.0667", "Category=1;Tipe=1;Nilai=1000", -1000, "0.0667",
         -14000, true},
        {"regular nominal returned", "-2", 15000, "0.0667", "Category=1;Tipe=1;Nilai=1000", -2000, "0.0667", -28000,
         true},
        {"regular discount keeps its rate", "3", 10000, "0.1", "Category=1;Tipe=2;Nilai=0.1", 3000, "0.1", 27000, true},
        {"half rounds to even", "1", 25, "0.5", "", 12, "0.5", 13, false},
        {"a rate of a Single column, at a half", "1", 18810, "0.05", "", 940, "0.05", 17870, false},
        {"extra qty below its quantity", "2", 10000, "0.10", "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 2000, "0.1",
         18000, true},
        {"extra qty reached", "3", 10000, "0.10", "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 0, "0", 30000, true},
        {"range nominal below", "4", 10000, "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 4000, "0.1", 36000, true},
        {"range nominal reached", "5", 10000, "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 2000, "0.1", 48000, true},
        {"range nominal well past", "10", 10000, "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", 2000, "0.1", 98000,
         true},
        // No amount takes more than the line: 5,000 off 4,000 leaves 0.
        {"range nominal past the line", "1", 4000, "0", "Category=3;Tipe=1;Qty=1;Nilai=5000", 4000, "0", 0, true},
        // A quantity returned takes the promotion the same quantity sold takes.
        {"range nominal returned", "-5", 10000, "0.10", "Category=3;Tipe=1;Qty=5;Nilai=2000", -2000, "0.1", -48000,
         true},
        {"range nominal past the line returned", "-1", 4000, "0", "Category=3;Tipe=1;Qty=1;Nilai=5000", -4000, "0", 0,
         true},
        {"range discount returned", "-5", 10000, "0", "Category=3;Tipe=2;Qty=5;Nilai=0.1", -5000, "0", -45000, true},
        {"extra qty reached, returned", "-3", 10000, "0.10", "Category=2;Qty=3;Nilai=1;Disc=0.1;PR1", 0, "0", -30000,
         true},
        {"range discount as a fraction", "5", 10000, "0", "Category=3;Tipe=2;Qty=5;Nilai=0.1", 5000, "0", 45000, true},
        {"range discount typed as a percent", "5", 10000, "0", "Category=3;Tipe=2;Qty=5;Nilai=10", 5000, "0", 45000,
         true},
        {"set one price", "2", 7500, "0", "Category=4;Nilai=7500", 0, "0", 15000, true},
        {"quantity 0 charges one unit", "0", 10000, "0.1", "", 0, "0.1", 10000, false},
        {"return note", "-1", 10000, "0", "", 0, "0", -10000, false},
        {"a part of a unit", "0.333", 12345678, "0", "", 0, "0", 4111110.774, false},
        {"descriptor stored padded", "3", 10000, "0.10", "                      Category=2;Qty=3;Nilai=1;Disc=0.1;PR1",
         0, "0", 30000, true},
        {"descriptor too long", "3", 10000, "0.10", "**************************************************", 3000, "0.1",
         27000, false},
        {"promotion with an empty value counts as none", "3", 10000, "0.10", "Category=2;Qty=;Nilai=;Disc=0.1;PR1",
         3000, "0.1", 27000, false},
        // No discount takes more than the line: 150 % is the whole line, once.
        {"rate of 150 %", "2", 10000, "150", "", 20000, "1", 0, false},
        {"rate of 100 %", "2", 10000, "100", "", 20000, "1", 0, false},
        {"rate of 1.5 as a fraction", "2", 10000, "1.5", "", 300, "0.015", 19700, false},
        {"range discount of 150 %", "5", 10000, "0", "Category=3;Tipe=2;Qty=5;Nilai=150", 50000, "0", 0, true},
        {"regular nominal far past a price below one rupiah", "1", 0.5, "1", "Category=1;Tipe=1;Nilai=5000000000000",
         0.5, "1", 0, true},
        {"regular nominal far past a negative price below one rupiah", "2", -0.5, "1",
         "Category=1;Tipe=1;Nilai=5000000000000", -1, "1", 0, true},
    };
    for (const Case& c : cases) {
        const till::LineAmount l = CalcLine(PricingExact(c.qty), Cur(c.price), PricingExact(c.rate), c.promo);
        EXPECT_EQ(l.discount, Cur(c.discount)) << c.what;
        EXPECT_EQ(l.rate, PricingExact(c.rate_after)) << c.what;
        EXPECT_EQ(l.amount, Cur(c.amount)) << c.what;
        EXPECT_EQ(l.promotion, c.red) << c.what;
    }
}

// A percent line's discount is the exact product of quantity, price and rate
// rounded once to the Rupiah, half to even: never rounded at the fourth
// place first (10,754.50005 is 10,755, not 10,754.5 and then 10,754).
// Weighed quantities near a half Rupiah, exact halves either way, and the
// same quantities returned; the rate the line's own, or an Extra Qty's or a
// Range Qty's (as a fraction or a percent).
TEST(TillPricing, APercentLinesDiscountIsRoundedOnceFromTheExactProduct) {
    const struct {
        const char* qty;
        double price;
        const char* rate;  // as typed: 15 is 15 %
        const char* promo;
        double discount;
        double amount;
    } cases[] = {
        {"0.799", 89733, "15", "", 10755, 60941.667},     // 10,754.50005
        {"1.702", 31907, "17.5", "", 9503, 44802.714},    // 9,503.49995
        {"0.25", 12100, "10", "", 302, 2723},             // 302.5: to the even 302
        {"0.25", 12140, "10", "", 304, 2731},             // 303.5: to the even 304
        {"-0.799", 89733, "15", "", -10755, -60941.667},  // returned
        {"-1.702", 31907, "17.5", "", -9503, -44802.714},
        {"-0.25", 12100, "10", "", -302, -2723},
        {"-0.25", 12140, "10", "", -304, -2731},
        {"0.799", 89733, "0.15", "Category=2;Qty=5;Nilai=1;Disc=0.15;PX", 10755, 60941.667},
        {"1.702", 31907, "0.175", "Category=2;Qty=5;Nilai=1;Disc=0.175;PX", 9503, 44802.714},
        {"-0.799", 89733, "0.15", "Category=2;Qty=5;Nilai=1;Disc=0.15;PX", -10755, -60941.667},
        {"0.25", 12100, "0.1", "Category=2;Qty=5;Nilai=1;Disc=0.1;PX", 302, 2723},
        {"0.799", 89733, "0.15", "Category=2;Qty=5;Nilai=1;Disc=15;PX", 10755, 60941.667},  // a percent
        {"0.799", 89733, "0", "Category=3;Tipe=2;Qty=0.5;Nilai=0.15", 10755, 60941.667},
        {"0.799", 89733, "0", "Category=3;Tipe=2;Qty=0.5;Nilai=15", 10755, 60941.667},
        {"1.702", 31907, "0", "Category=3;Tipe=2;Qty=1;Nilai=0.175", 9503, 44802.714},
        {"0.25", 12140, "0", "Category=3;Tipe=2;Qty=0.25;Nilai=10", 304, 2731},
    };
    for (const auto& c : cases) {
        const till::LineAmount l = CalcLine(PricingExact(c.qty), Cur(c.price), PricingExact(c.rate), c.promo);
        EXPECT_EQ(l.discount, Cur(c.discount)) << c.qty << " x " << c.price << " x " << c.rate << " " << c.promo;
        EXPECT_EQ(l.amount, Cur(c.amount)) << c.qty << " x " << c.price << " x " << c.rate << " " << c.promo;
    }
}

// An item's and its promotion's stored rates at entry: each kept exactly as
// the fraction it stores (above 1 a percent); one below 0, past 100 %, past
// any number or of more than four places of a percent counts 0 and is told
// naming the item. So does a promotion's amount below 0 (off each unit or
// off the line); a set price below 0 is no price: the item keeps its own
// price and rate. Each line keeps its item's retail price.
TEST(TillPricing, StoredRatesAtEntry) {
    const auto told = [](const std::string& refusals) { return refusals + "\nBarang X dijual tanpa discount itu."; };
    const struct {
        const char* what;
        rt::Variant itemRate;
        std::optional<Promotion> promo;
        const char* rate;
        const char* descriptor;
        std::string refusal;
    } cases[] = {
        {"a fraction of a Single column", 0.005f, std::nullopt, "0.005", "", ""},
        {"a percent of four places", 12.3456f, std::nullopt, "0.123456", "", ""},
        {"1 is the whole line", 1.0f, std::nullopt, "1", "", ""},
        {"none", rt::Variant::Null(), std::nullopt, "0", "", ""},
        {"below 0", -1.0f, std::nullopt, "0", "", told("Discount barang X tidak boleh kurang dari 0.")},
        {"past 100 %", 150.0f, std::nullopt, "0", "", told("Discount barang X paling besar 100 %.")},
        {"past any number", 1e20f, std::nullopt, "0", "", told("Discount barang X paling besar 100 %.")},
        {"a percent of five places", 9.99999, std::nullopt, "0", "",
         told("Discount barang X tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.")},
        {"a promotion's percent", 0.1f, Promo(1, int16_t(2), 1.5), "1.5", "Category=1;Tipe=2;Nilai=1.5", ""},
        {"a promotion past 100 %", 0.1f, Promo(1, int16_t(2), 150.0), "0", "Category=1;Tipe=2;Nilai=0",
         told("Discount promosi PR1 barang X paling besar 100 %.")},
        {"a range promotion below 0, the item's own rate below its quantity", 0.1f, Promo(3, int16_t(2), -1.0, 5.0),
         "0.1", "Category=3;Tipe=2;Qty=5;Nilai=0", told("Discount promosi PR1 barang X tidak boleh kurang dari 0.")},
        {"both", 150.0f, Promo(1, int16_t(2), 150.0), "0", "Category=1;Tipe=2;Nilai=0",
         told("Discount barang X paling besar 100 %.\nDiscount promosi PR1 barang X paling besar 100 %.")},
        {"an extra qty promotion with the item's refused rate", -1.0f, Promo(2, rt::Variant(), 1.0, 3.0), "0",
         "Category=2;Qty=3;Nilai=1;Disc=0;PR1", told("Discount barang X tidak boleh kurang dari 0.")},
        {"a regular nominal below 0", 0.1f, Promo(1, int16_t(1), -1000.0), "0", "Category=1;Tipe=1;Nilai=0",
         told("Discount promosi PR1 barang X tidak boleh kurang dari 0.")},
        {"a range amount below 0, the item's own rate below its quantity", 0.1f, Promo(3, int16_t(1), -5000.0, 1.0),
         "0.1", "Category=3;Tipe=1;Qty=1;Nilai=0", told("Discount promosi PR1 barang X tidak boleh kurang dari 0.")},
        {"a set price below 0", 0.1f, Promo(4, rt::Variant(), -7500.0), "0.1", "",
         told("Harga promosi PR1 barang X tidak boleh kurang dari 0.")},
    };
    for (const auto& c : cases) {
        const till::ItemPrice p = till::PriceStoredItem("X", Cur(1000), c.itemRate, c.promo);
        EXPECT_EQ(p.rate, PricingExact(c.rate)) << c.what;
        EXPECT_EQ(p.promo, c.descriptor) << c.what;
        EXPECT_EQ(p.refusal, c.refusal) << c.what;
        EXPECT_EQ(p.price, Cur(1000)) << c.what;
    }
}

TEST(TillPricing, BillTotals) {
    struct Case {
        double sub;
        const char *disc, *srv, *ppn;
        double discount, service, tax, total;
    };
    const Case cases[] = {
        {100000, "0.1", "0.05", "0.1", 10000, 4500, 9450, 103950},
        {25, "0.5", "0", "0", 12, 0, 0, 13},
        {27, "0.5", "0", "0", 14, 0, 0, 13},
        {0, "0.1", "0.05", "0.1", 0, 0, 0, 0},
        {1000, "10", "0", "0", 10000, 0, 0, -9000},  // a rate of 10 left unconverted takes ten times the subtotal
        {1000, "0", "10", "0", 0, 10000, 0, 11000},
        {18810, "0", "0.05", "0", 0, 940, 0, 19750},  // 940.5: half to even
        {18830, "0", "0.05", "0", 0, 942, 0, 19772},  // 941.5
        // Rounded once from the exact product, never at the fourth place first.
        {100010.001, "0", "0.05", "0", 0, 5001, 0, 105011.001},  // 5,000.50005
        {100010.001, "0.05", "0", "0", 5001, 0, 0, 95009.001},   // the same discount
        {100029.999, "0", "0", "0.05", 0, 0, 5001, 105030.999},  // 5,001.49995
        {100000, "0", "0", "0.1", 0, 0, 10000, 110000},
        {99999999999, "0", "0", "0", 0, 0, 0, 99999999999},
    };
    for (const Case& c : cases) {
        const till::NotaTotals t =
            CalcTotals(Cur(c.sub), PricingExact(c.disc), PricingExact(c.srv), PricingExact(c.ppn));
        EXPECT_EQ(t.discount, Cur(c.discount)) << c.sub;
        EXPECT_EQ(t.service, Cur(c.service)) << c.sub;
        EXPECT_EQ(t.tax, Cur(c.tax)) << c.sub;
        EXPECT_EQ(t.total, Cur(c.total)) << c.sub;
    }
    // A service rate read from a Single column is the 0.05 it was typed as.
    EXPECT_EQ(CalcTotals(Cur(18810), Exact(), Exact::fromSingle(0.05f), Exact()).service, Cur(940));
}

// ---- the model's operations, without a window ---------------------------------------

TEST(TillBill, EnteringItemsAndTheirQuantities) {
    Bill b;
    b.SetQuantity(0, PricingExact("2.6"));  // typed before the item: made whole at entry
    b.EnterItem(0, "KOPI", "Kopi\tSusu", "PCS",
                PriceItem(Cur(15000), PricingExact("0.1"), Promo(1, int16_t(1), 1000.0)), false);
    const till::BillLine& l = b.Line(0);
    EXPECT_EQ(l.description, "KopiSusu");
    EXPECT_EQ(l.qty, PricingExact("3"));
    EXPECT_EQ(l.rate, PricingExact("0.0667"));  // shown only
    EXPECT_EQ(l.discount, Cur(3000));           // 1,000 off each unit
    EXPECT_EQ(l.amount, Cur(42000));
    EXPECT_TRUE(l.promotion);
    EXPECT_EQ(l.promo.size(), 50u);  // stored right-aligned in 50

    b.EnterItem(1, "TEH", "Teh", "GLS", PriceItem(Cur(5000), Exact(), std::nullopt), true);
    EXPECT_EQ(b.Line(1).qty, PricingExact("-1"));  // a return note starts at -1
    b.EnterItem(2, "AIR", "Air", "BTL", PriceItem(Cur(3000), Exact(), std::nullopt), false);
    EXPECT_EQ(b.Count(), 3);

    b.SetQuantity(2, PricingExact("4"));
    b.SetRate(2, PricingExact("10"));  // typed as a percent
    b.Recompute(2);
    EXPECT_EQ(b.Line(2).rate, PricingExact("0.1"));
    EXPECT_EQ(b.Line(2).amount, Cur(10800));

    b.Remove(1);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Line(1).item, "AIR");
    b.discountRate = PricingExact("0.1");
    b.serviceRate = Exact::fromSingle(0.05f);
    b.taxRate = PricingExact("0.1");
    const till::BillTotals t = b.Totals();
    EXPECT_EQ(t.qty, PricingExact("7"));
    EXPECT_EQ(t.subTotal, Cur(52800));
    EXPECT_EQ(t.discount, Cur(5280));
    EXPECT_EQ(t.service, Cur(2376));
    EXPECT_EQ(t.tax, Cur(4990));  // 4989.6
    EXPECT_EQ(t.total, Cur(54886));

    EXPECT_THROW(b.SetQuantity(b.Count() + 1, PricingExact("1")), rt::Error);  // no line past the waiting one
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.Totals().total, Currency());
}

TEST(TillBill, TheFirstLineWithoutAnItemEndsTheBill) {
    Bill b;
    b.EnterItem(0, "KOPI", "Kopi", "PCS", PriceItem(Cur(10000), Exact(), std::nullopt), false);
    b.SetQuantity(1, PricingExact("5"));  // waiting for its item
    b.SetPrice(1, Cur(999));
    b.Recompute(1);
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(b.Totals().subTotal, Cur(10000));
    EXPECT_EQ(b.Totals().qty, PricingExact("1"));
    // Nothing is entered below the line that waits: every line held is charged.
    EXPECT_THROW(b.EnterItem(2, "TEH", "Teh", "GLS", PriceItem(Cur(5000), Exact(), std::nullopt), false), rt::Error);
    EXPECT_THROW(b.SetQuantity(2, PricingExact("1")), rt::Error);
    EXPECT_EQ(b.Lines().size(), 2u);
}

// A quantity, price or rate whose line or totals would pass the range of an
// amount is not taken at all: the line, its amount and the totals stay.
TEST(TillBill, AChangeThatOverflowsLeavesTheBillAsItWas) {
    Bill b;
    b.EnterItem(0, "A", "A", "PCS", PriceItem(Cur(1000), Exact(), std::nullopt), false);
    b.EnterItem(1, "B", "B", "PCS", PriceItem(Cur(5000), Exact(), std::nullopt), false);
    const auto unchanged = [&](const char* what) {
        EXPECT_EQ(b.Line(0).qty, PricingExact("1")) << what;
        EXPECT_EQ(b.Line(0).amount, Cur(1000)) << what;
        EXPECT_EQ(b.Line(1).qty, PricingExact("1")) << what;
        EXPECT_EQ(b.Line(1).price, Cur(5000)) << what;
        EXPECT_EQ(b.Line(1).amount, Cur(5000)) << what;
        EXPECT_EQ(b.Totals().qty, PricingExact("2")) << what;
        EXPECT_EQ(b.Totals().total, Cur(6000)) << what;
    };
    EXPECT_THROW(b.SetQuantity(0, PricingExact("1000000000000")), rt::Error);  // 10^15 on the line
    unchanged("quantity");
    EXPECT_THROW(b.SetPrice(1, Currency::fromRaw(INT64_MAX)), rt::Error);  // the line holds, the total not
    unchanged("price");
    b.SetQuantity(1, PricingExact("5000"));
    b.SetPrice(0, Cur(99999999999));
    b.SetQuantity(0, PricingExact("5000"));                    // 499,999,999,995,000 alone holds
    EXPECT_THROW(b.SetPrice(1, Cur(99999999999)), rt::Error);  // two such lines do not
    EXPECT_EQ(b.Line(1).price, Cur(5000));
    EXPECT_EQ(b.Totals().subTotal, Cur(499999999995000 + 25000000));
    EXPECT_THROW(b.EnterItem(2, "C", "C", "PCS", PriceItem(Cur(500000000000000), Exact(), std::nullopt), false),
                 rt::Error);
    EXPECT_EQ(b.Count(), 2);  // the entry is not half made
    EXPECT_EQ(b.Line(2).item, "");
}

// Prices keep every digit up to the largest amount the till takes.
TEST(TillBill, PricesKeepEveryDigit) {
    const double prices[] = {1,        999,      1000000,   9999999,    12345678,
                             23456789, 99999999, 123456789, 9876543210, 99999999999};
    for (const double price : prices) {
        Bill b;
        b.EnterItem(0, "X", "X", "PCS", PriceItem(Cur(price), Exact(), std::nullopt), false);
        b.EnterItem(1, "Y", "Y", "PCS", PriceItem(Cur(1), Exact(), std::nullopt), false);
        b.SetQuantity(1, PricingExact("2"));
        b.Recompute(1);
        EXPECT_EQ(b.Line(0).price, Cur(price));
        EXPECT_EQ(b.Line(0).amount, Cur(price));
        EXPECT_EQ(b.Totals().total, Cur(price + 2)) << price;
    }
}
