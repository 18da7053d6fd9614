#include <gtest/gtest.h>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Error.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

namespace {
Currency cur(int64_t raw) { return Currency::fromRaw(raw); }
}  // namespace

TEST(Currency, ArithmeticIsExactAndRoundsHalfToEven) {
    const struct { int64_t a, b, product, quotient; } cases[] = {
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
