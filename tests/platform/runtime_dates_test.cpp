/*
 * Checks a date type that stores a moment as a count of days from 30 December 1899, with the time
 * of day as the fraction. The tests build expected values from calendar parts and compare them
 * with what ISO text, free-form text, interval arithmetic and the clock functions produce. Refused
 * input is checked by error number, which errorOf takes from the call. The clock is shared state:
 * tests that need a known "now" pin it through a fixture, which releases it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

namespace {

// GoogleTest calls TearDown even when an assertion ends the test early, so the pinned time doesn't
// leak into later tests.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override { SetClock(DateTime::fromParts(2026, 12, 14, 9, 30, 15)); }
    void TearDown() override { SetClock(std::nullopt); }
};

}  // namespace

TEST(DateTimeParts, SerialsAndCalendar) {
    EXPECT_EQ(DateTime::fromParts(1899, 12, 30).serial, 0.0);
    EXPECT_EQ(DateTime::fromParts(1900, 1, 1).serial, 2.0);
    EXPECT_EQ(DateTime::fromParts(2000, 1, 1).serial, 36526.0);
    // January's 31 days and 28 more of February lead from 36526 to 36585; noon adds the half.
    EXPECT_EQ(DateTime::fromParts(2000, 2, 29, 12).serial, 36585.5);
    DateTime d = DateTime::fromParts(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 59);
    EXPECT_EQ(d.Weekday(), 5);              // Thursday
    EXPECT_EQ(DateTime(0.0).Weekday(), 7);  // Saturday
    EXPECT_EQ(DateTime(1.0).Weekday(), 1);  // Sunday
    // Month and day beyond their range carry over.
    EXPECT_EQ(DateTime::fromParts(2006, 13, 1), DateTime::fromParts(2007, 1, 1));
    // Day 0 is the day before the 1st, here the last of February in a common year.
    EXPECT_EQ(DateTime::fromParts(2006, 3, 0), DateTime::fromParts(2006, 2, 28));
}

TEST(DateTimeParts, BeforeTheZeroDateTheTimeCountsForward) {
    DateTime d = DateTime::fromParts(1899, 12, 29, 6, 0, 0);
    // Below zero the whole part counts days back, but the size of the fraction still counts hours
    // forward: 29 December is -1 and 6:00 is a quarter day, giving -1.25 and not -0.75.
    EXPECT_DOUBLE_EQ(d.serial, -1.25);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 6);
    // With no whole part, -0.5 is noon on the zero date itself, not on the day before.
    EXPECT_EQ(DateTime(-0.5).Hour(), 12);
    EXPECT_EQ(DateTime(-0.5).Day(), 30);
    EXPECT_EQ(DateTime::fromParts(1800, 1, 1).Year(), 1800);
    EXPECT_EQ(DateTime::fromParts(1800, 1, 1).Weekday(), 4);  // Wednesday
    // The fraction is cut towards zero; rounding down would give -2, a day too early.
    EXPECT_EQ(DateTime(-1.25).DatePart().serial, -1.0);
}

TEST(DateTimeParts, TimeRoundsToTheSecond) {
    // 86399.6 seconds round to 86400, a full day, so the carry must reach the date: 1 January
    // becomes 2 January at hour 0.
    DateTime d(36526.0 + 86399.6 / 86400.0);
    EXPECT_EQ(d.Day(), 2);
    EXPECT_EQ(d.Hour(), 0);
    EXPECT_EQ(DateTime(36526.0 + 10.4 / 86400.0).Second(), 10);
}

TEST(DateTimeIso, RoundTrips) {
    DateTime d = DateTime::fromParts(2006, 12, 5, 14, 7, 0);
    EXPECT_EQ(d.toIso(), "2006-12-05 14:07:00");
    EXPECT_EQ(DateTime().toIso(), "1899-12-30 00:00:00");
    DateTime back;
    ASSERT_TRUE(DateTime::fromIso("2006-12-05 14:07:00", back));
    EXPECT_EQ(back, d);
    ASSERT_TRUE(DateTime::fromIso("2006-12-05", back));
    EXPECT_EQ(back, DateTime::fromParts(2006, 12, 5));
    // The T separator is accepted, and the .123 leaves no trace in the result.
    ASSERT_TRUE(DateTime::fromIso("2006-12-05T14:07:00.123", back));
    EXPECT_EQ(back, d);
    for (const char* bad : {"2006-13-01", "2006-02-30", "06-12-05", "2006-12-05 25:00:00", "2006-12-05x", ""})
        EXPECT_FALSE(DateTime::fromIso(bad, back)) << bad;
}

TEST_F(FixedClock, CDateReadsTheOriginalsForms) {
    const struct {
        const char* in;
        DateTime out;
    } cases[] = {
        {"12/25/2006", DateTime::fromParts(2006, 12, 25)},
        {"1/5/06", DateTime::fromParts(2006, 1, 5)},
        {"1/5/30", DateTime::fromParts(1930, 1, 5)},
        {"1/5/29", DateTime::fromParts(2029, 1, 5)},
        {"13/1/2006", DateTime::fromParts(2006, 1, 13)},
        {"2006-12-25", DateTime::fromParts(2006, 12, 25)},
        {"2006-12-25 14:07:00", DateTime::fromParts(2006, 12, 25, 14, 7, 0)},
        {"05-Dec-2026 14:07:00", DateTime::fromParts(2026, 12, 5, 14, 7, 0)},
        {"05-dec-26", DateTime::fromParts(2026, 12, 5)},
        {"December 25, 2006", DateTime::fromParts(2006, 12, 25)},
        {"Monday, December 25, 2006", DateTime::fromParts(2006, 12, 25)},
        {"12/25/2006 2:30:05 PM", DateTime::fromParts(2006, 12, 25, 14, 30, 5)},
        {"12/25/2006 12:15 AM", DateTime::fromParts(2006, 12, 25, 0, 15, 0)},
        {"1:30:00 PM", DateTime::fromParts(1899, 12, 30, 13, 30, 0)},
        {"13:30", DateTime::fromParts(1899, 12, 30, 13, 30, 0)},
        {"3 pm", DateTime::fromParts(1899, 12, 30, 15, 0, 0)},
        {"12/25", DateTime::fromParts(2026, 12, 25)},
        {" 12/25/2006 ", DateTime::fromParts(2006, 12, 25)},
    };
    // Two-digit years split between 29 (2029) and 30 (1930). The month comes first unless that
    // number can't be one, as in 13/1/2006. A date without a year takes the pinned clock's 2026,
    // and a time alone falls on the zero date.
    for (const auto& c : cases) EXPECT_EQ(CDate(Variant(c.in)), c.out) << c.in;
    for (const char* bad : {"2/29/2005", "abc", "25:00", "13/13/2006", "1/2/3/4", "", "12", "1.5"})
        EXPECT_EQ(errorOf([&] { CDate(Variant(bad)); }), 13) << bad;
    // A number is taken as a serial, although the text "1.5" is refused above. 3e6 days lies
    // beyond the year 9999 and overflows.
    EXPECT_EQ(CDate(Variant(36526.5)), DateTime(36526.5));
    EXPECT_EQ(errorOf([] { CDate(Variant(3e6)); }), 6);
    EXPECT_EQ(errorOf([] { CDate(Variant::Null()); }), 94);
}

TEST_F(FixedClock, NowDateTimeFollowTheFixedClock) {
    EXPECT_EQ(Now(), DateTime::fromParts(2026, 12, 14, 9, 30, 15));
    EXPECT_EQ(Date(), DateTime::fromParts(2026, 12, 14));
    EXPECT_EQ(Time(), DateTime::fromParts(1899, 12, 30, 9, 30, 15));
    EXPECT_DOUBLE_EQ(Timer(), 9 * 3600 + 30 * 60 + 15);
}

TEST(Clock, SystemClockRunsWhenNotFixed) {
    // Clearing the clock here keeps the test independent of whatever ran before it.
    SetClock(std::nullopt);
    DateTime n = Now();
    EXPECT_GT(n.Year(), 2000);
    EXPECT_GE(Timer(), 0.0);
    EXPECT_LT(Timer(), 86400.0);
}

TEST(DateArithmetic, AddAndDiff) {
    DateTime jan31 = DateTime::fromParts(2006, 1, 31, 10, 0, 0);
    // A day the target month lacks becomes that month's last day, and the time of day is kept.
    EXPECT_EQ(DateAdd("m", 1, jan31), DateTime::fromParts(2006, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateAdd("yyyy", 1, DateTime::fromParts(2024, 2, 29)), DateTime::fromParts(2025, 2, 28));
    EXPECT_EQ(DateAdd("d", -31, jan31), DateTime::fromParts(2005, 12, 31, 10, 0, 0));
    EXPECT_EQ(DateAdd("h", 15, jan31), DateTime::fromParts(2006, 2, 1, 1, 0, 0));
    EXPECT_EQ(DateAdd("n", -1, DateTime::fromParts(2006, 1, 1)), DateTime::fromParts(2005, 12, 31, 23, 59, 0));
    EXPECT_EQ(DateAdd("ww", 2, jan31), DateTime::fromParts(2006, 2, 14, 10, 0, 0));
    // The interval letter may be upper case, and the step crosses the zero date, where the
    // serial's fraction changes direction.
    EXPECT_EQ(DateAdd("D", 1, DateTime::fromParts(1899, 12, 29, 6, 0, 0)), DateTime::fromParts(1899, 12, 30, 6, 0, 0));
    EXPECT_EQ(errorOf([] { DateAdd("x", 1, DateTime()); }), 5);
    // A count that is no number overflows; one that leads past the calendar
    // (1 Jan 100 to 31 Dec 9999) is an invalid argument, whatever the unit.
    const struct {
        const char* interval;
        double number;
        long error;
    } bad[] = {
        {"d", std::nan(""), 6}, {"s", HUGE_VAL, 6}, {"m", -HUGE_VAL, 6}, {"d", 1e18, 5},  {"s", -9.3e18, 5},
        {"d", 3e6, 5},          {"h", -1e9, 5},     {"yyyy", 1e15, 5},   {"ww", 1e17, 5}, {"n", 9e17, 5},
    };
    // The count -9.3e18 doesn't fit a 64-bit integer yet must give 5, not 6, so the range has to
    // be settled before any narrowing from double.
    for (const auto& c : bad)
        EXPECT_EQ(errorOf([&] { DateAdd(c.interval, c.number, jan31); }), c.error) << c.interval << " " << c.number;
    EXPECT_EQ(DateAdd("d", 1, DateTime::fromParts(9999, 12, 30)), DateTime::fromParts(9999, 12, 31));

    // DateDiff counts boundaries crossed, not time elapsed: two hours over midnight make one day,
    // and one second over the minute makes one minute.
    EXPECT_EQ(DateDiff("d", DateTime::fromParts(2006, 1, 1, 23, 0, 0), DateTime::fromParts(2006, 1, 2, 1, 0, 0)), 1);
    EXPECT_EQ(DateDiff("m", DateTime::fromParts(2006, 1, 31), DateTime::fromParts(2006, 2, 1)), 1);
    EXPECT_EQ(DateDiff("yyyy", DateTime::fromParts(2006, 12, 31), DateTime::fromParts(2007, 1, 1)), 1);
    EXPECT_EQ(DateDiff("n", DateTime::fromParts(2006, 1, 1, 10, 0, 59), DateTime::fromParts(2006, 1, 1, 10, 1, 0)), 1);
    EXPECT_EQ(DateDiff("s", DateTime::fromParts(2006, 1, 1), DateTime::fromParts(2005, 12, 31, 23, 59, 0)), -60);
    // Subtracting the serials directly would give about 2 days, or 48 hours, because the earlier
    // one is -1 - 23/24.
    EXPECT_EQ(DateDiff("h", DateTime::fromParts(1899, 12, 29, 23, 0, 0), DateTime::fromParts(1899, 12, 30, 1, 0, 0)),
              2);
    // Sunday 7 Jan 2007 lies between these two.
    EXPECT_EQ(DateDiff("ww", DateTime::fromParts(2007, 1, 6), DateTime::fromParts(2007, 1, 7)), 1);
    // Unlike "ww", "w" counts full seven-day spans, and these dates are six days apart.
    EXPECT_EQ(DateDiff("w", DateTime::fromParts(2007, 1, 6), DateTime::fromParts(2007, 1, 12)), 0);
}

TEST(DateArithmetic, SerialConstructors) {
    EXPECT_EQ(DateSerial(2006, 14, 1), DateTime::fromParts(2007, 2, 1));
    // Years 6 and 99 get their century as in two-digit text: 2006 and 1999.
    EXPECT_EQ(DateSerial(6, 1, 1), DateTime::fromParts(2006, 1, 1));
    EXPECT_EQ(DateSerial(99, 1, 1), DateTime::fromParts(1999, 1, 1));
    EXPECT_EQ(DateSerial(2006, 3, 0), DateTime::fromParts(2006, 2, 28));
    EXPECT_EQ(TimeSerial(13, 30, 0), DateTime::fromParts(1899, 12, 30, 13, 30, 0));
    // Hours past 24 carry into the day after the zero date.
    EXPECT_EQ(TimeSerial(25, 0, 0), DateTime::fromParts(1899, 12, 31, 1, 0, 0));
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), 5);
}

TEST(DateNames, English) {
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(9, true), "Sep");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(7, true), "Sat");
    EXPECT_EQ(errorOf([] { MonthName(13); }), 5);
    // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is one.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
}
