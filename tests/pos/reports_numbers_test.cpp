// The reports' quick rounding and amount text give the runtime's answers.
#include "pos/shell/reports/ReportNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Variant.h"

namespace {

// Halves, near-halves, sums that miss their decimal by an ulp, negatives,
// zeros, the largest amounts and the values the quick path hands back.
std::vector<double> Values() {
    std::vector<double> v{0.0, -0.0, 0.5, 1.5, 2.5, -2.5, -0.5, -0.4, -0.49, 0.125, 0.375, 2.675, 1.005, 1.015,
                          0.1 + 0.2, 301.5, 0.1 * 3015, 0.1 * 30150, 0.05 * 1234.5, 999999.5, 1234567.5, -1234567.5,
                          0.285, 1.255, 4.4999999999999, 4.5000000000001, 123456789012.345, 999999999999999.0,
                          1e15, 1e15 + 0.5, 1e16, -1e17, 5e-324, std::nextafter(2.5, 3.0),
                          std::nextafter(2.5, 2.0), std::nextafter(0.125, 1.0)};
    // Bill-line discounts: rate times price times quantity, as the reports work them.
    const double rates[] = {0.1, 0.05, 0.15, 0.125, 0.075, 0.333};
    for (double rate : rates)
        for (int price = 1; price < 20000; price += 37)
            for (double qty : {1.0, 3.0, 0.5, 1.25, 7.0}) v.push_back(rate * (price * 1.5 * qty));
    for (int k = -3000; k <= 3000; ++k) v.push_back(k / 8.0 + k * 0.001);
    return v;
}

TEST(ReportNumbers, RoundAmountIsTheRuntimesRound) {
    for (double v : Values())
        for (int places = 0; places <= 4; ++places)
            ASSERT_EQ(rpt::RoundAmount(v, places), rt::Round(v, places)) << v << " to " << places;
}

TEST(ReportNumbers, WholeAmountIsTheRuntimesFormat) {
    for (double v : Values()) ASSERT_EQ(rpt::WholeAmount(v), rt::Format(rt::Variant(v), "###,###,##0")) << v;
}

TEST(ReportNumbers, WholeAmountGroupsWithTheRegionalSeparator) {
    rt::RegionalScope keep;
    rt::Regional().grouping = '.';
    EXPECT_EQ(rpt::WholeAmount(-1234567.6), "-1.234.568");
    EXPECT_EQ(rpt::WholeAmount(-1234567.6), rt::Format(rt::Variant(-1234567.6), "###,###,##0"));
}

TEST(ReportNumbers, WhatTheRuntimeRefusesIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(rpt::RoundAmount(nan, 2), rt::Error);
    EXPECT_THROW(rpt::RoundAmount(1.5, -1), rt::Error);
    EXPECT_EQ(rpt::RoundAmount(1.23456789, 6), rt::Round(1.23456789, 6));
}

}  // namespace

namespace {

TEST(ReportNumbers, RowDateIsTheRuntimesShortDate) {
    const rt::DateTime dates[] = {rt::DateTime::fromParts(2026, 11, 5, 9, 7, 0),
                                  rt::DateTime::fromParts(2026, 12, 31, 0, 0, 0),
                                  rt::DateTime::fromParts(1999, 1, 1, 23, 59, 59),
                                  rt::DateTime::fromParts(2000, 2, 29, 0, 0, 30),
                                  rt::DateTime::fromParts(1899, 12, 30, 0, 0, 0),
                                  rt::DateTime::fromParts(1850, 6, 15, 12, 30, 0),
                                  rt::DateTime::fromParts(100, 1, 1, 0, 1, 0),
                                  rt::DateTime::fromParts(9999, 12, 31, 23, 59, 0)};
    for (const rt::DateTime& d : dates)
        EXPECT_EQ(rpt::RowDate(d), rt::Format(rt::Variant(d), d.SecondsOfDay() == 0 ? "mm/dd/yy" : "mm/dd/yy hh:nn"))
            << d.toIso();
}

}  // namespace
