// The reports' quick amount and date texts give the runtime's answers; a
// rate's part of an amount is exact.
#include "pos/shell/reports/ReportNumbers.h"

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
    const rt::DateTime dates[] = {
        rt::DateTime::fromParts(2026, 11, 5, 9, 7, 0),   rt::DateTime::fromParts(2026, 12, 31, 0, 0, 0),
        rt::DateTime::fromParts(1999, 1, 1, 23, 59, 59), rt::DateTime::fromParts(2000, 2, 29, 0, 0, 30),
        rt::DateTime::fromParts(1899, 12, 30, 0, 0, 0),  rt::DateTime::fromParts(1850, 6, 15, 12, 30, 0),
        rt::DateTime::fromParts(100, 1, 1, 0, 1, 0),     rt::DateTime::fromParts(9999, 12, 31, 23, 59, 0)};
    for (const rt::DateTime& d : dates)
        EXPECT_EQ(rpt::RowDate(d), rt::Format(rt::Variant(d), d.SecondsOfDay() == 0 ? "mm/dd/yy" : "mm/dd/yy hh:nn"))
            << d.toIso();
}

// An amount's whole units are the runtime's format of it, an exact half away
// from zero, up to the largest amount.
TEST(ReportNumbers, WholeAmountOfACurrencyIsTheRuntimesFormat) {
    const int64_t raws[] = {0,
                            1,
                            4999,
                            5000,
                            -5000,
                            15000,
                            25000,
                            -25000,
                            9405000,
                            12345678901234,
                            -12345678901234,
                            INT64_MAX,
                            INT64_MIN + 1,
                            -1,
                            -4999};
    for (int64_t raw : raws) {
        const rt::Currency c = rt::Currency::fromRaw(raw);
        EXPECT_EQ(rpt::WholeAmount(c), rt::Format(rt::Variant(c), "###,###,##0")) << raw;
    }
    for (double v : RoundingCases()) {
        if (!(std::fabs(v) < 9e14)) continue;
        const rt::Currency c = rt::Currency::nearest(v);
        ASSERT_EQ(rpt::WholeAmount(c), rt::Format(rt::Variant(c), "###,###,##0")) << v;
    }
}

}  // namespace
