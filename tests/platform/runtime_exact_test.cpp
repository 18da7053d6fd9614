/*
 * Checks a fixed-point decimal, held as a 64-bit count of millionths, and its products with
 * Currency amounts, held as ten-thousandths. Tables of hand-worked values pass through readers for
 * Single, Double, text, Currency and Variant, then through the arithmetic, and the raw counts are
 * compared, so no tolerance is involved. Ties go to the even neighbour. Calls that must fail go
 * through errorOf, which gives the error number: 6 where a result leaves the range, 11 for a zero
 * divisor.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Variant.h"
#include "tests/platform/ErrorOf.h"

using rt::Currency;
using rt::Exact;
using rt::test::errorOf;

namespace {
// Takes the raw count of millionths, not a whole number: ex(50000) is 0.05, while
// Exact::fromInt(50000) is fifty thousand.
Exact ex(int64_t raw) { return Exact::fromRaw(raw); }
// Counts ten-thousandths, so money(62700000) is 6,270. The same raw number means a hundred times
// less in ex().
Currency money(int64_t raw) { return Currency::fromRaw(raw); }
}  // namespace

// A Single or Double is taken as the decimal it shows, not as its binary value.
TEST(Exact, FloatingPointIsTakenAsItsDigits) {
    // A Single yields seven significant digits, which are then rounded to six places. So 12345678
    // becomes 12345680, and 0.0000015, a tie between one and two millionths, goes to the even 2,
    // while 0.0000005 goes to 0.
    const struct {
        float single;
        int64_t raw;
    } singles[] = {
        {0.05f, 50000},     {0.1f, 100000},       {0.11f, 110000},
        {10.0f, 10000000},  {0.0001f, 100},       {1.5f, 1500000},
        {-2.25f, -2250000}, {0.3333333f, 333333}, {12345.67f, 12345670000},
        {0.0000005f, 0},    {0.0000015f, 2},      {12345678.0f, 12345680000000},
        {0.0f, 0},
    };
    for (const auto& c : singles) EXPECT_EQ(Exact::fromSingle(c.single).raw, c.raw) << c.single;
    // A Double keeps the digits a Single loses: 12345678 stays whole here.
    const struct {
        double value;
        int64_t raw;
    } doubles[] = {
        {0.05, 50000},
        {0.0500000007450581, 50000},  // a Single's 0.05 read as a Double
        {1.0 / 3, 333333},
        {2.0 / 3, 666667},
        {12345678.0, 12345678000000},
        {99999999999.0, 99999999999000000},
        {-1234.5678, -1234567800},
    };
    for (const auto& c : doubles) EXPECT_EQ(Exact::fromDouble(c.value).raw, c.raw) << c.value;
    // The largest value is 9,223,372,036,854.775807. 1e13 would need a raw count of 1e19, past the
    // 64-bit limit of about 9.22e18.
    EXPECT_EQ(errorOf([] { Exact::fromDouble(1e13); }), 6);
    EXPECT_EQ(errorOf([] { Exact::fromSingle(1e20f); }), 6);
}

TEST(Exact, ReadsTextAsTyped) {
    // The whole text must be a number; outer blanks, a sign, grouping commas and an exponent are
    // accepted. A value out of range is answered with false here, where fromDouble raises error 6.
    const struct {
        const char* text;
        bool ok;
        int64_t raw;
    } cases[] = {
        {"0.05", true, 50000},
        {" 12.5 ", true, 12500000},
        {"-3", true, -3000000},
        {"+.5", true, 500000},
        {"1,000.25", true, 1000250000},
        {"2.", true, 2000000},
        {"1e3", true, 1000000000},
        {"2.5E-2", true, 25000},
        {"0.0000015", true, 2},
        {"0.0000025", true, 2},
        {"-0", true, 0},
        {"99999999999", true, 99999999999000000},
        {"23,456,789", true, 23456789000000},
        {"10000000000000", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"1.2.3", false, 0},
        {"12x", false, 0},
        {",5", false, 0},
        {".", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that is no row's result, so a parse that returns true without storing
        // anything is noticed, even for "-0", whose result is 0.
        Exact e = ex(-7);
        EXPECT_EQ(Exact::parse(c.text, e), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(e.raw, c.raw) << c.text;
        }
    }
    // Val's reading: the leading number, "." as the point, no groups.
    const struct {
        const char* text;
        int64_t raw;
    } leading[] = {
        {"3 kg", 3000000}, {" 1 2", 12000000},           {"1,5", 1000000}, {"x", 0}, {"-0.25abc", -250000},
        {"", 0},           {"12345678", 12345678000000},
    };
    // Blanks inside the number are skipped, so " 1 2" is 12, but a comma ends it, so "1,5" is 1.
    // Text with no leading number gives 0 instead of an error.
    for (const auto& c : leading) EXPECT_EQ(Exact::val(c.text).raw, c.raw) << c.text;
}

TEST(Exact, WritesPlainText) {
    const struct {
        int64_t raw;
        const char* text;
    } cases[] = {
        {50000, "0.05"}, {-12500000, "-12.5"}, {3000000, "3"},
        {0, "0"},        {1, "0.000001"},      {9223372036854775807, "9223372036854.775807"},
    };
    // Each text is also read back and must give the same raw count, so writing loses nothing, even
    // at the largest value.
    for (const auto& c : cases) {
        EXPECT_EQ(ex(c.raw).text(), c.text);
        Exact back;
        ASSERT_TRUE(Exact::parse(c.text, back)) << c.text;
        EXPECT_EQ(back.raw, c.raw) << c.text;
    }
}

// Rate or quantity times an amount: the exact product, half to even at four places.
TEST(Exact, TimesCurrencyRoundsHalfToEven) {
    // The product column is a raw Currency count, and whole is in whole units. For 0.00015 x 1 the
    // raw counts give 150 x 10000 / 1000000 = 1.5, a tie that goes to 2.
    const struct {
        const char* factor;
        int64_t amount;
        int64_t product;
        int64_t whole;
    } cases[] = {
        // 0.05 x 18,810 = 940.5, whole Rupiah half to even: 940
        {"0.05", 18810, 9405000, 940},
        {"0.05", 18830, 9415000, 942},  // 941.5 -> 942
        {"0.1", 100000, 100000000, 10000},
        {"0.09", 100000, 90000000, 9000},  // a line's tax: 9,000, not 9000.0001
        {"0.11", 123456789, 135802467900, 13580247},
        {"1.5", 3, 45000, 4},  // 4.5 -> 4
        {"2.5", 1, 25000, 2},
        {"-0.05", 18810, -9405000, -940},
        {"3", 99999999999, 2999999999970000, 299999999997},
        {"1", 12345678, 123456780000, 12345678},
        {"2", 23456789, 469135780000, 46913578},
        {"0.00005", 1, 0, 0},  // 0.00005 -> 0 at four places
        {"0.00015", 1, 2, 0},  // 0.00015 -> 0.0002
        {"0.333333", 10, 33333, 3},
    };
    for (const auto& c : cases) {
        Exact f;
        ASSERT_TRUE(Exact::parse(c.factor, f)) << c.factor;
        const Currency p = f * Currency::fromInt(c.amount);
        EXPECT_EQ(p.raw, c.product) << c.factor << " x " << c.amount;
        // Round still returns a Currency, so 940 whole units are compared as 940 x 10000. This
        // rounds the product a second time, after the four-place rounding above.
        EXPECT_EQ(rt::Round(p, 0).raw, c.whole * Currency::Scale) << c.factor << " x " << c.amount;
        // The factor may stand on either side, and both orders must give the same product.
        EXPECT_EQ((Currency::fromInt(c.amount) * f).raw, c.product);
    }
    // A rate times a quantity times a price, rounded once.
    const struct {
        // The raw counts multiply to the product times 1e12. In the first row that is 50000 x
        // 3000000 x 62700000 = 9.405e18, already past a signed 64-bit integer although the result,
        // 9405000, is small.
        int64_t rate, qty, price, product;
    } triples[] = {
        {50000, 3000000, 62700000, 9405000},           // 0.05 x 3 x 6,270 = 940.5
        {333333, 3000000, 10000, 10000},               // 0.333333 x 3 x 1 = 0.999999 -> 1.0000
        {100000, 1500000, 123456780000, 18518517000},  // 0.1 x 1.5 x 12,345,678 = 1,851,851.7
        {-70000, 1000000, 150000000, -10500000},       // -0.07 x 1 x 15,000
    };
    for (const auto& c : triples)
        EXPECT_EQ(rt::ExactProduct(ex(c.rate), ex(c.qty), money(c.price), 4).raw, c.product) << c.rate;
    // Rounded once to the whole unit, never at the fourth place first.
    const struct {
        // The first two rows tell one rounding from two. 10,754.50005 would become 10,754.5000 at
        // four places and then 10,754, but rounded once it is 10,755. Likewise 9,503.49995 would
        // go through 9,503.5000 to 9,504 instead of 9,503.
        int64_t rate, qty, price, whole;
    } wholes[] = {
        {150000, 799000, 897330000, 10755},    // 0.15 x 0.799 x 89,733 = 10,754.50005
        {175000, 1702000, 319070000, 9503},    // 0.175 x 1.702 x 31,907 = 9,503.49995
        {50000, 3000000, 62700000, 940},       // 940.5: to even
        {50000, 3000000, 62900000, 944},       // 943.5: to even
        {-150000, 799000, 897330000, -10755},  // a quantity returned
    };
    for (const auto& c : wholes)
        EXPECT_EQ(rt::ExactProduct(ex(c.rate), ex(c.qty), money(c.price), 0), Currency::fromInt(c.whole)) << c.rate;
    // The amount fits, but at zero places its .5807 rounds up to a whole unit that no longer does.
    EXPECT_EQ(errorOf([] { rt::ExactProduct(Exact::fromInt(1), Exact::fromInt(1), money(INT64_MAX), 0); }), 6);
    EXPECT_EQ(errorOf([] { rt::ExactProduct(Exact::fromInt(1000000), Exact::fromInt(1000000), money(INT64_MAX), 4); }),
              6);
    // The largest amounts: once, and no further.
    EXPECT_EQ(rt::ExactProduct(Exact::fromInt(1), Exact::fromInt(1), money(INT64_MAX), 4), money(INT64_MAX));
    EXPECT_EQ(rt::ExactProduct(Exact::fromInt(1), Exact::fromInt(-1), money(INT64_MAX), 4), money(-INT64_MAX));
    EXPECT_EQ(rt::ExactProduct(Exact::fromInt(1), Exact::fromInt(1), money(INT64_MIN), 4), money(INT64_MIN));
    // The lowest raw count has no positive counterpart: its negation is one more than INT64_MAX.
    // The line above shows that the value itself passes.
    EXPECT_EQ(errorOf([] { rt::ExactProduct(Exact::fromInt(1), Exact::fromInt(-1), money(INT64_MIN), 4); }), 6);
    EXPECT_EQ(errorOf([] { rt::ExactProduct(ex(INT64_MAX), ex(INT64_MAX), money(INT64_MAX), 4); }), 6);
    // The full product is 2 to the power 189 in size, with all its low bits zero. If it wrapped in
    // 64 or 128 bits it would come out as 0 and look in range.
    EXPECT_EQ(errorOf([] { rt::ExactProduct(ex(INT64_MIN), ex(INT64_MIN), money(INT64_MIN), 4); }), 6);
    // The rate a Single column holds gives the same product as the rate typed.
    EXPECT_EQ((Exact::fromSingle(0.05f) * Currency::fromInt(18810)).raw, 9405000);
    EXPECT_EQ(errorOf([] { Exact::fromInt(1000) * money(INT64_MAX / 10); }), 6);
}

TEST(Exact, ArithmeticAndColumnValues) {
    EXPECT_EQ((ex(100000) + ex(50000)).raw, 150000);
    EXPECT_EQ((ex(100000) - ex(150000)).raw, -50000);
    // The quotient is scaled up again by a million: 10000000 x 1000000 / 100000000 = 100000.
    EXPECT_EQ((Exact::fromInt(10) / Exact::fromInt(100)).raw, 100000);  // a percent as a fraction
    EXPECT_EQ((Exact::fromInt(2) / Exact::fromInt(3)).raw, 666667);
    // Two raw counts multiplied carry twelve places, so one scale is divided out: 2.25e12 /
    // 1000000 = 2250000.
    EXPECT_EQ((ex(1500000) * ex(1500000)).raw, 2250000);
    EXPECT_EQ((ex(1) * ex(500000)).raw, 0);  // half of the last place, to even
    EXPECT_EQ((ex(3) * ex(500000)).raw, 2);
    EXPECT_LT(ex(1), ex(2));
    // Sums, differences and negation check their range as products do.
    EXPECT_EQ(errorOf([] { (void)(ex(INT64_MAX) + ex(1)); }), 6);
    EXPECT_EQ(errorOf([] { (void)(ex(INT64_MIN) - ex(1)); }), 6);
    EXPECT_EQ(errorOf([] { (void)(-ex(INT64_MIN)); }), 6);
    // The compound operator is checked separately from the plain sum.
    EXPECT_EQ(errorOf([] {
                  Exact e = ex(INT64_MAX);
                  e += ex(1);
              }),
              6);
    // INT64_MAX / 1000000 is 9223372036854, the largest whole number that fits; one more is the
    // first that does not.
    EXPECT_EQ(errorOf([] { (void)Exact::fromInt(INT64_MAX / 1000000 + 1); }), 6);
    EXPECT_EQ(ex(INT64_MAX) - ex(1) + ex(1), ex(INT64_MAX));
    EXPECT_EQ(errorOf([] { Exact::fromInt(1) / Exact(); }), 11);
    EXPECT_EQ(errorOf([] { Exact::fromInt(10000000) * Exact::fromInt(10000000); }), 6);
    // To and from amounts: 4 places kept, the fifth and sixth rounded half to even.
    EXPECT_EQ(Exact::fromCurrency(money(999999999990000)).raw, 99999999999000000);
    // Dropping two places divides by 100: 1234550 gives 12345.5 and goes to 12346, while 1234450
    // gives 12344.5 and goes to 12344. Negative amounts mirror this.
    EXPECT_EQ(ex(1234550).toCurrency().raw, 12346);
    EXPECT_EQ(ex(1234450).toCurrency().raw, 12344);
    EXPECT_EQ(ex(-1234550).toCurrency().raw, -12346);
    // Currency reaches a hundred times further than Exact, so a large amount may have no Exact
    // value.
    EXPECT_EQ(errorOf([] { Exact::fromCurrency(money(INT64_MAX)); }), 6);

    // Text that is no number, Null and an empty Variant all count as 0 here, without an error.
    const struct {
        rt::Variant v;
        int64_t raw;
    } columns[] = {
        {rt::Variant(0.05f), 50000},
        {rt::Variant(0.05), 50000},
        {rt::Variant(static_cast<int16_t>(3)), 3000000},
        {rt::Variant(static_cast<int32_t>(-7)), -7000000},
        {rt::Variant(money(12345)), 1234500},
        {rt::Variant(std::string("2.5")), 2500000},
        {rt::Variant(std::string("x")), 0},
        {rt::Variant(rt::NullTag{}), 0},
        {rt::Variant(), 0},
    };
    for (const auto& c : columns) EXPECT_EQ(rt::ExactOf(c.v).raw, c.raw) << rt::TextOf(c.v);
}
