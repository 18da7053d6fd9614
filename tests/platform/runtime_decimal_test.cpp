#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/Decimal.h"
#include "tests/support/RoundingCases.h"

using rt::detail::Decimal;

namespace {

// Values whose digits the quick path could get wrong: 15 significant digits,
// halves and near halves of the 15th or 16th digit, both sides of powers of
// ten, amounts that miss their decimal by an ulp, and the rounding cases.
std::vector<double> digitCases() {
    std::vector<double> v = testsupport::RoundingCases();
    const double more[] = {123456789012345.0,
                           12345678901234.5,
                           1.23456789012345,
                           0.123456789012345,
                           99999999999999.9,
                           999999999999999.4,
                           999999999999999.5,
                           100000000000000.5,
                           1234567890123455.0,
                           9.99999999999999,
                           9.999999999999995,
                           0.99999999999999994,
                           1234.56,
                           99.995,
                           0.000123,
                           1e-7,
                           2.5e-5,
                           1.0 / 3,
                           2.0 / 3,
                           1e22,
                           1e300,
                           1e-300};
    v.insert(v.end(), std::begin(more), std::end(more));
    for (int e = -7; e <= 16; ++e) {
        const double p = std::pow(10.0, e);
        double below = p, above = p;
        for (int i = 0; i < 8; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            v.push_back(below);
            v.push_back(above);
        }
        v.push_back(p * (1 - 5e-16));
        v.push_back(p * (1 - 5e-15));
        v.push_back(p * (1 - 5e-8));
    }
    for (int cents = 1; cents < 200000; cents += 97) v.push_back(cents / 100.0 * 1.1);
    return v;
}

void expectSameDigits(double d, int significant) {
    const Decimal quick = rt::detail::ToDecimal(d, significant);
    const Decimal printed = rt::detail::PrintedDecimal(d, significant);
    ASSERT_EQ(quick.digits, printed.digits) << d << " to " << significant << " digits";
    ASSERT_EQ(quick.exponent, printed.exponent) << d << " to " << significant << " digits";
    ASSERT_EQ(quick.negative, printed.negative) << d << " to " << significant << " digits";
}

}  // namespace

// Whole numbers and amounts with a few places take a quick path to their
// digits; it must give the digits the printed value gives, for a Double's 15
// and for a Single's 7, or leave the value to the printed path.
TEST(ToDecimal, QuickPathGivesThePrintedDigits) {
    for (double d : digitCases()) {
        expectSameDigits(d, 15);
        expectSameDigits(-d, 15);
        const float single = static_cast<float>(d);
        expectSameDigits(single, 7);
        expectSameDigits(std::nextafter(single, 0.0f), 7);
        expectSameDigits(std::nextafter(single, 1e30f), 7);
    }
}
