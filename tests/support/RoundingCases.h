#pragma once
// Values that try a quick rounding against rounding on the decimal digits:
// halves, near-halves, sums that miss their decimal by an ulp, negatives,
// zeros, the largest amounts, and bill-line discounts as the reports and the
// price manager work them.
#include <cmath>
#include <vector>

namespace testsupport {

inline std::vector<double> RoundingCases() {
    std::vector<double> v{0.0,
                          -0.0,
                          0.5,
                          1.5,
                          2.5,
                          -2.5,
                          -0.5,
                          -0.4,
                          -0.49,
                          0.125,
                          0.375,
                          2.675,
                          1.005,
                          1.015,
                          0.1 + 0.2,
                          301.5,
                          0.1 * 3015,
                          0.1 * 30150,
                          0.05 * 1234.5,
                          999999.5,
                          1234567.5,
                          -1234567.5,
                          0.285,
                          1.255,
                          4.4999999999999,
                          4.5000000000001,
                          123456789012.345,
                          999999999999999.0,
                          1e15,
                          1e15 + 0.5,
                          1e16,
                          -1e17,
                          5e-324,
                          std::nextafter(2.5, 3.0),
                          std::nextafter(2.5, 2.0),
                          std::nextafter(0.125, 1.0)};
    const double rates[] = {0.1, 0.05, 0.15, 0.125, 0.075, 0.333};
    for (double rate : rates)
        for (int price = 1; price < 20000; price += 37)
            for (double qty : {1.0, 3.0, 0.5, 1.25, 7.0}) v.push_back(rate * (price * 1.5 * qty));
    for (int k = -3000; k <= 3000; ++k) v.push_back(k / 8.0 + k * 0.001);
    return v;
}

}  // namespace testsupport
