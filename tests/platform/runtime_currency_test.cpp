#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "tests/platform/ErrorOf.h"
#include "tests/support/RoundingCases.h"

using namespace rt;
using rt::test::errorOf;

namespace {
Currency cur(int64_t raw) { return Currency::fromRaw(raw); }
}  // namespace

TEST(Currency, ArithmeticIsExactAndRoundsHalfToEven) {
    const struct {
        int64_t a, b, product, quotient;
    } cases[] = {
        // 1.5 x 1.5 = 2.25; 1.5 / 1.5 = 1
        {15000, 15000, 22500, 10000},
        // 0.0001 x 0.5 = 0.00005 -> 0; 0.0003 x 0.5 = 0.00015 -> 0.0002
        {1, 5000, 0, 2},
        {3, 5000, 2, 6},
        // 10 x 3 = 30, 10 / 3 = 3.3333; the same negative
        {100000, 30000, 300000, 33333},
        {-100000, 30000, -300000, -33333},
        // 0.0001 / 3 -> 0; 0.0002 / 0.0004 = 0.5
        {2, 4, 0, 5000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((cur(c.a) * cur(c.b)).raw, c.product) << c.a << " * " << c.b;
        EXPECT_EQ((cur(c.a) / cur(c.b)).raw, c.quotient) << c.a << " / " << c.b;
    }
    EXPECT_EQ((cur(10000) + cur(5)).raw, 10005);
    EXPECT_EQ((-cur(10000)).raw, -10000);
    EXPECT_LT(cur(1), cur(2));
}

TEST(Currency, FromDoubleRoundsTheDecimalValue) {
    EXPECT_EQ(Currency::fromDouble(0.00005).raw, 0);
    EXPECT_EQ(Currency::fromDouble(0.00015).raw, 2);
    EXPECT_EQ(Currency::fromDouble(-1234.56785).raw, -12345678);
    EXPECT_EQ(Currency::fromDouble(940.5).raw, 9405000);
    EXPECT_DOUBLE_EQ(Currency::fromDouble(1234.5).toDouble(), 1234.5);
}

TEST(Currency, ErrorsOnOverflowAndDivisionByZero) {
    EXPECT_EQ(errorOf([] { Currency::fromDouble(1e16); }), 6);
    EXPECT_EQ(errorOf([] { Currency::fromDouble(-1e300); }), 6);
    EXPECT_EQ(errorOf([] { cur(10000) / cur(0); }), 11);
    EXPECT_EQ(errorOf([] { Currency::fromInt(900000000000000) * Currency::fromInt(100); }), 6);
}

namespace {

// Raw amounts that try the text: zero, the limits, negatives, and values
// with one to four places, with and without zeros inside the fraction.
std::vector<int64_t> rawAmounts() {
    std::vector<int64_t> v{0,
                           1,
                           -1,
                           5,
                           10,
                           100,
                           1000,
                           9999,
                           10000,
                           10001,
                           10010,
                           10100,
                           11000,
                           12345678,
                           -12345678,
                           94050000,
                           INT64_MAX,
                           INT64_MIN,
                           INT64_MAX - 9999,
                           INT64_MIN + 10000,
                           5000000000000000,
                           -5000000000000000};
    for (int64_t whole : {0LL, 1LL, 7LL, 940LL, 18810LL, 123456789LL, 500000000000LL})
        for (int64_t frac : {0, 1, 9, 10, 50, 99, 100, 500, 1000, 1234, 5000, 9000, 9999}) {
            v.push_back(whole * 10000 + frac);
            v.push_back(-(whole * 10000 + frac));
        }
    for (int64_t r = -300007; r <= 300007; r += 13) v.push_back(r);
    return v;
}

}  // namespace

// A Currency's text is its scaled integer's digits: the same text as the
// whole part and the printed four places with their trailing zeros dropped.
// An amount to a whole number of units by each way of rounding, and an amount
// times a fraction rounded once: halves at either place, negatives mirrored,
// the largest amounts, and the refusals.
TEST(Currency, RoundToUnitAndScaleBy) {
    const struct {
        int64_t a, unit;
        Rounding how;
        int64_t want;
    } rounds[] = {
        {10060050, 100, Rounding::HalfAway, 10060100},
        {10060050, 100, Rounding::HalfEven, 10060000},
        {10060150, 100, Rounding::HalfEven, 10060200},
        {-10060050, 100, Rounding::HalfAway, -10060100},
        {-10060050, 100, Rounding::HalfEven, -10060000},
        {123500000, 1000000, Rounding::HalfEven, 124000000},
        {122500000, 1000000, Rounding::HalfEven, 122000000},
        {123010000, 1000000, Rounding::Up, 124000000},
        {-123010000, 1000000, Rounding::Up, -124000000},
        {123990000, 1000000, Rounding::Down, 123000000},
        {-123990000, 1000000, Rounding::Down, -123000000},
        {123000000, 1000000, Rounding::Up, 123000000},
        {0, 10000, Rounding::Up, 0},
        {INT64_MAX, 10000, Rounding::Down, INT64_MAX / 10000 * 10000},
    };
    for (const auto& c : rounds)
        EXPECT_EQ(RoundToUnit(cur(c.a), cur(c.unit), c.how), cur(c.want)) << c.a << " to " << c.unit;
    EXPECT_EQ(errorOf([] { RoundToUnit(cur(INT64_MAX), cur(10000), Rounding::Up); }), errOverflow);
    EXPECT_EQ(errorOf([] { RoundToUnit(cur(5), cur(0), Rounding::Up); }), errInvalidProcCall);

    const struct {
        int64_t a, n, d, want;
    } scales[] = {
        {10010000, 1005000, 1000000, 10060050},    // 1,001 x 1.005 = 1,006.005
        {123456700, 1075000, 1000000, 132715952},  // 13,271.59525: half to even
        {123456900, 1075000, 1000000, 132716168},  // 13,271.61675 -> .6168
        {-123456700, 1075000, 1000000, -132715952},
        {100000000, 1000000, 750000, 133333333},  // 10,000 / 0.75
        {1, 1, 2, 0},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, 1, -2, -2},
    };
    for (const auto& c : scales)
        EXPECT_EQ(ScaleBy(cur(c.a), c.n, c.d), cur(c.want)) << c.a << " x " << c.n << " / " << c.d;
    EXPECT_EQ(errorOf([] { ScaleBy(cur(1), 1, 0); }), errDivByZero);
    EXPECT_EQ(errorOf([] { ScaleBy(cur(INT64_MAX), 2, 1); }), errOverflow);
}

TEST(Currency, TextIsTheScaledDigits) {
    auto printed = [](int64_t raw) {
        const bool neg = raw < 0;
        const uint64_t mag = neg ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
        std::string s = std::to_string(mag / 10000);
        if (const uint64_t frac = mag % 10000) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%04u", static_cast<unsigned>(frac));
            std::string f = buf;
            f.erase(f.find_last_not_of('0') + 1);
            s += "." + f;
        }
        return neg ? "-" + s : s;
    };
    for (int64_t raw : rawAmounts()) ASSERT_EQ(CStr(Variant(cur(raw))), printed(raw)) << raw;
}

// A REAL read as an amount: the quick path gives the amount its 17 digits
// round to, over stored amounts, their neighbours a few ulps off, halves of
// the fourth place, the largest storable amounts and spread values.
TEST(Currency, NearestIsTheAmountOfAllDigits) {
    auto byDigits = [](double d) {
        int64_t raw = 0;
        if (!rt::detail::ToScaledInt(rt::detail::PrintedDecimal(d, 17), 4, raw)) return INT64_MIN;
        return raw;
    };
    std::vector<double> values = testsupport::RoundingCases();
    for (int64_t raw : rawAmounts())
        if (raw > -5000000000000000 && raw < 5000000000000000) values.push_back(static_cast<double>(raw) / 10000);
    for (double d : {0.00005, 0.00015, 0.00025, 1.23455, 940.50005, 549755813887.9999, 549755813888.0001,
                     499999999999.99995, 99999999999.99995, 1e11 + 0.00005, 0.1 + 0.2, 1.0 / 3})
        values.push_back(d);
    // Spread over every size an amount takes, on and off its ten-thousandths.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const double size = std::pow(10.0, std::uniform_real_distribution<double>(-6, 11.5)(random));
        const double d = std::uniform_real_distribution<double>(0, size)(random);
        values.push_back(d);
        values.push_back(std::nearbyint(d * 10000) / 10000);
        values.push_back((std::floor(d * 10000) + 0.5) / 10000);
    }
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) {
        double down = values[i], up = values[i];
        for (int k = 0; k < 3; ++k) {
            down = std::nextafter(down, -1e300);
            up = std::nextafter(up, 1e300);
            values.push_back(down);
            values.push_back(up);
        }
    }
    for (double d : values) {
        for (double v : {d, -d}) {
            const int64_t expected = byDigits(v);
            if (expected == INT64_MIN) {
                EXPECT_EQ(errorOf([&] { Currency::nearest(v); }), 6) << v;
                continue;
            }
            ASSERT_EQ(Currency::nearest(v).raw, expected) << std::hexfloat << v;
        }
    }
}

// Every operation checks its range: a sum, difference or negation past it
// raises Overflow instead of wrapping round to an amount of the other sign.
TEST(Currency, SumsDifferencesAndNegationRaiseOverflowPastTheRange) {
    const Currency top = cur(INT64_MAX), bottom = cur(INT64_MIN);
    // Two lines of 5,000 x 99,999,999,999: each line holds, their sum does not.
    const Currency line = Currency::fromInt(5000) * Currency::fromInt(99999999999);
    EXPECT_EQ(errorOf([&] { (void)(line + line); }), errOverflow);
    EXPECT_EQ(errorOf([&] {
                  Currency total = line;
                  total += line;
              }),
              errOverflow);
    EXPECT_EQ(errorOf([&] { (void)(top + cur(1)); }), errOverflow);
    EXPECT_EQ(errorOf([&] { (void)(bottom - cur(1)); }), errOverflow);
    EXPECT_EQ(errorOf([&] {
                  Currency c = bottom;
                  c -= cur(1);
              }),
              errOverflow);
    EXPECT_EQ(errorOf([&] { (void)(cur(-1) - top - cur(1)); }), errOverflow);
    EXPECT_EQ(errorOf([&] { (void)(-bottom); }), errOverflow);
    EXPECT_EQ(errorOf([] { (void)Currency::fromInt(INT64_MAX / 10000 + 1); }), errOverflow);
    // Up to the limits they are exact.
    EXPECT_EQ(top - cur(1) + cur(1), top);
    EXPECT_EQ(bottom + cur(1) - cur(1), bottom);
    EXPECT_EQ(-top, cur(-INT64_MAX));
    EXPECT_EQ(Currency::fromInt(INT64_MAX / 10000).raw, INT64_MAX / 10000 * 10000);
}

// Text to an amount reads every digit up to the limit (no Double between),
// and rounds once, half to even, at the fourth place.
TEST(Currency, TextKeepsEveryDigitAndRoundsOnce) {
    const struct {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922,337,203,685,477.5807", INT64_MAX},
        {"123456789012345.6789", 1234567890123456789},
        {" 99999999999999.9999 ", 999999999999999999},
        {"1.00014999", 10001},  // 6 places first would give 1.000150 and then 1.0002
        {"1.0000500001", 10001},
        {"1.00005", 10000},  // a half to the even neighbour
        {"1.00015", 10002},
        {"-1.00015", -10002},
        {"2.5e3", 25000000},
        {"0", 0},
    };
    for (const auto& c : cases) {
        Currency parsed;
        ASSERT_TRUE(Currency::parse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.raw, c.raw) << c.text;
        EXPECT_EQ(CCur(Variant(std::string(c.text))).raw, c.raw) << c.text;
    }
    Currency out;
    for (const char* refused : {"922337203685477.5808", "1e20", "abc", "", "1.2.3"})
        EXPECT_FALSE(Currency::parse(refused, out)) << refused;
    EXPECT_EQ(errorOf([] { CCur(Variant(std::string("922337203685478"))); }), errOverflow);
    // Val reads the number the text starts with.
    EXPECT_EQ(Currency::val("123456789012345.6789 Rp").raw, 1234567890123456789);
    EXPECT_EQ(Currency::val("12.34567").raw, 123457);
    EXPECT_EQ(Currency::val("x").raw, 0);
    EXPECT_EQ(errorOf([] { Currency::val("99999999999999999"); }), errOverflow);
    // The forms only a Double reads still convert.
    EXPECT_EQ(CCur(Variant(std::string("($1,234.50)"))).raw, -12345000);
}
