#include "platform/runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace rt {

namespace {

std::optional<DateTime>& fixedClock() {
    static std::optional<DateTime> fixed;
    return fixed;
}

// Local wall-clock time with its fraction of a second.
DateTime systemNow(double& fraction) {
    auto now = std::chrono::system_clock::now();
    auto secs = std::chrono::system_clock::to_time_t(now);
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    fraction = micros / 1e6;
    std::tm tm{};
    localtime_r(&secs, &tm);
    return DateTime::fromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// Seconds counted on one line through the zero date, so that differences of
// times before and after it come out right.
long long linearSeconds(DateTime d) { return d.DayNumber() * 86400LL + d.SecondsOfDay(); }

// The original's calendar: 1 Jan 100 to 31 Dec 9999 as days from the zero date.
constexpr long kFirstDay = -657434, kLastDay = 2958465;

}  // namespace

DateTime Now() {
    if (fixedClock()) return *fixedClock();
    double f;
    return systemNow(f);
}

DateTime Date() { return Now().DatePart(); }

DateTime Time() { return DateTime::fromDaySeconds(0, Now().SecondsOfDay()); }

double Timer() {
    if (fixedClock()) return fixedClock()->SecondsOfDay();
    double f;
    return systemNow(f).SecondsOfDay() + f;
}

void SetClock(std::optional<DateTime> fixed) { fixedClock() = fixed; }

DateTime DateSerial(int year, int month, int day) {
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    DateTime d = DateTime::fromParts(year, month, day);
    if (d.Year() < 100 || d.Year() > 9999) Raise(errInvalidProcCall);
    return d;
}

DateTime TimeSerial(int hour, int minute, int second) {
    // A total past midnight runs into the next days, as the original's does.
    return DateTime(static_cast<double>(hour * 3600L + minute * 60L + second) / 86400.0);
}

DateTime DateAdd(const std::string& interval, double number, DateTime d) {
    std::string i = LCase(interval);
    if (!std::isfinite(number)) Raise(errOverflow);
    // More seconds than the calendar holds lead past it in any unit.
    constexpr double kMaxCount = (kLastDay - kFirstDay + 1) * 86400.0;
    if (std::fabs(number) > kMaxCount) Raise(errInvalidProcCall);
    long n = static_cast<long>(std::trunc(number));
    auto addMonths = [&](long months) {
        long total = d.Year() * 12L + (d.Month() - 1) + months;
        int y = static_cast<int>(FloorDiv(total, 12));
        int m = static_cast<int>(total - FloorDiv(total, 12) * 12) + 1;
        if (y < 100 || y > 9999) Raise(errInvalidProcCall);
        int day = std::min(d.Day(), DaysInMonth(y, m));
        DateTime base = DateTime::fromParts(y, m, day);
        return DateTime::fromDaySeconds(base.DayNumber(), d.SecondsOfDay());
    };
    auto addSeconds = [&](long long secs) {
        long long t = linearSeconds(d) + secs;
        long day = static_cast<long>(FloorDiv(t, 86400));
        if (day < kFirstDay || day > kLastDay) Raise(errInvalidProcCall);
        return DateTime::fromDaySeconds(day, static_cast<long>(t - FloorDiv(t, 86400) * 86400));
    };
    if (i == "yyyy") return addMonths(n * 12);
    if (i == "q") return addMonths(n * 3);
    if (i == "m") return addMonths(n);
    if (i == "d" || i == "y" || i == "w") return addSeconds(n * 86400LL);
    if (i == "ww") return addSeconds(n * 7LL * 86400);
    if (i == "h") return addSeconds(n * 3600LL);
    if (i == "n") return addSeconds(n * 60LL);
    if (i == "s") return addSeconds(n);
    Raise(errInvalidProcCall);
}

long DateDiff(const std::string& interval, DateTime d1, DateTime d2) {
    std::string i = LCase(interval);
    long long s1 = linearSeconds(d1), s2 = linearSeconds(d2);
    // Counts the boundaries of the interval crossed between the two dates.
    if (i == "yyyy") return d2.Year() - d1.Year();
    if (i == "q") return (d2.Year() * 4L + (d2.Month() - 1) / 3) - (d1.Year() * 4L + (d1.Month() - 1) / 3);
    if (i == "m") return (d2.Year() * 12L + d2.Month()) - (d1.Year() * 12L + d1.Month());
    if (i == "d" || i == "y") return d2.DayNumber() - d1.DayNumber();
    if (i == "w") return (d2.DayNumber() - d1.DayNumber()) / 7;
    if (i == "ww") {
        // Sundays crossed: weeks counted from the Sunday on or before each date.
        auto week = [](DateTime d) { return FloorDiv(d.DayNumber() - (d.Weekday() - 1), 7); };
        return static_cast<long>(week(d2) - week(d1));
    }
    if (i == "h") return static_cast<long>(FloorDiv(s2, 3600) - FloorDiv(s1, 3600));
    if (i == "n") return static_cast<long>(FloorDiv(s2, 60) - FloorDiv(s1, 60));
    if (i == "s") return static_cast<long>(s2 - s1);
    Raise(errInvalidProcCall);
}

}  // namespace rt
