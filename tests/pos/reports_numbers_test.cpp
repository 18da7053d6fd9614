// The reports' quick amount and date texts give the runtime's answers; a
// rate's part of an amount is exact.
#include "pos/shell/reports/ReportNumbers.h"
#include "pos/shell/reports/SalesData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Variant.h"
#include "tests/support/RoundingCases.h"

namespace {

using testsupport::RoundingCases;

TEST(ReportNumbers, WholeAmountIsTheRuntimesFormat) {
    for (double v : RoundingCases()) ASSERT_EQ(rpt::WholeAmount(v), rt::Format(rt::Variant(v), "###,###,##0")) << v;
    // Exact halves, as amounts worked out from money give them, up to where a
    // double holds no half any more.
    for (double v : {0.5, 1.5, 2.5, -2.5, 940.5, -17869.5, 1234567.5, 99999999999998.5, 99999999999999.5,
                     100000000000000.5, 999999999999999.5, 1125899906842623.5})
        ASSERT_EQ(rpt::WholeAmount(v), rt::Format(rt::Variant(v), "###,###,##0")) << v;
}

TEST(ReportNumbers, WholeAmountGroupsWithTheRegionalSeparator) {
    rt::RegionalScope keep;
    rt::Regional().grouping = '.';
    EXPECT_EQ(rpt::WholeAmount(-1234567.6), "-1.234.568");
    EXPECT_EQ(rpt::WholeAmount(-1234567.6), rt::Format(rt::Variant(-1234567.6), "###,###,##0"));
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

// A rate read from a single-precision column is the decimal it was typed as,
// and its part of an amount is rounded once, half to even.
TEST(ReportNumbers, RatePartIsExactAndRoundsHalfToEven) {
    struct Case {
        float rate;  // as the column holds it
        int64_t amountRaw;
        int places;
        int64_t wantRaw;
    } cases[] = {
        {0.05f, 188100000, 0, 9400000},     // 940.5 -> 940 (0.05f is 0.0500000007)
        {0.05f, 188300000, 0, 9420000},     // 941.5 -> 942
        {-0.05f, 188100000, 0, -9400000},   // -940.5 -> -940
        {0.1f, 1000000000, 2, 100000000},   // 10,000: 0.1f is not a hair over
        {0.1f, 30150000, 2, 3015000},       // 301.5 stays
        {0.15f, 123456700, 2, 18518500},    // 1,851.8505 -> 1,851.85
        {0.333f, 10000500, 4, 3330166},     // 333.01665 -> 333.0166
        {0.125f, 100000, 1, 12000},         // 1.25 -> 1.2
        {0.0f, 123456700, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rpt::RatePart(rt::ExactOf(rt::Variant(c.rate)), rt::Currency::fromRaw(c.amountRaw), c.places).raw,
                  c.wantRaw)
            << c.rate << " x " << c.amountRaw << " to " << c.places;
    // A line: 3 x 1,005 less 0.1 at 2 places, and 0.1 (a Single) x 12,345 at whole units.
    const rpt::LineSums a = rpt::LineAmounts(rt::ExactOf(rt::Variant(3.0f)), rt::Currency::fromInt(1005),
                                             rt::ExactOf(rt::Variant(0.1f)), 2);
    EXPECT_EQ(a.gross, rt::Currency::fromInt(3015));
    EXPECT_EQ(a.discount, rt::Currency::fromRaw(3015000));
    const rpt::LineSums b = rpt::LineAmounts(rt::ExactOf(rt::Variant(1.0f)), rt::Currency::fromInt(12345),
                                             rt::ExactOf(rt::Variant(0.1f)), 0);
    EXPECT_EQ(b.discount, rt::Currency::fromInt(1234));  // 1,234.5 -> 1,234
    EXPECT_EQ(b.net(), rt::Currency::fromInt(11111));
}

// A quantity or rate field's quick path for whole numbers gives what the
// runtime's reading gives, and leaves everything else to it.
TEST(ReportNumbers, ExactFieldIsTheRuntimesReading) {
    std::vector<float> singles{0.0f, -0.0f, 1.0f, -1.0f, 3.0f, 0.05f, 0.1f, 1.5f, -2.5f, 9999999.0f, 10000000.0f,
                               16777216.0f, 123456.7f, 1e-7f, 0.333f};
    for (int i = -2000; i <= 2000; i += 7) singles.push_back(static_cast<float>(i) / 4);
    for (float f : singles) EXPECT_EQ(rpt::ExactField(rt::Variant(f)), rt::ExactOf(rt::Variant(f))) << f;
    for (const rt::Variant& v : {rt::Variant::Null(), rt::Variant(2.5), rt::Variant(int16_t(4)),
                                 rt::Variant(rt::Currency::fromRaw(12345))})
        EXPECT_EQ(rpt::ExactField(v), rt::ExactOf(v));
}

}  // namespace
