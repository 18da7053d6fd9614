/*
 * Turns date serials into calendar parts and back. A serial is a double: its whole part counts
 * days from 30 December 1899, and its fraction is the time of day, also measured forward when the
 * serial is negative. Reading goes through split, which rounds to the second, so the date and time
 * parts of one value agree. Building runs the other way, from fromIso or fromParts to
 * fromDaySeconds.
 */
#include "platform/runtime/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/Error.h"

namespace rt {

namespace {

// Days from 1 January 1970 to the given date. January and February count as months of the year
// before, so the leap day falls at the end and (153 * m + 2) / 5 gives the days before each month,
// counted from March.
constexpr long daysFromCivil(long y, long m, long d) {
    y -= m <= 2;
    // Division truncates, so a negative year is shifted first to land in the 400-year block below
    // it.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil; both must keep the same March-based year and the same offset.
void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of a block, 146096, becomes
    // 145999 and gives year 399, not 400.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long kZeroDay = daysFromCivil(1899, 12, 30);

// The day keeps its sign; the seconds are never negative and run forward from that day's midnight.
struct Split {
    long day;
    long seconds;
};

// Serials further out than this are no dates at all (the calendar of the
// original runs from -657434 to 2958465); they could not even be counted in
// days and years, so reading their parts raises Overflow.
constexpr double kSerialLimit = 1e9;

Split split(double serial) {
    if (!(std::fabs(serial) < kSerialLimit)) Raise(errOverflow);  // NaN too
    double whole = std::trunc(serial);
    // The fraction is taken by magnitude: -1.25 is day -1 at 06:00, not 18:00 of day -2.
    double frac = std::fabs(serial - whole);
    long day = static_cast<long>(whole);
    long secs = std::lround(frac * 86400.0);
    // Rounding can reach a full day: 0.999999 gives 86400 seconds, which becomes day 1 at
    // midnight. Below zero the carry goes away from zero.
    if (secs >= 86400) {
        secs -= 86400;
        day += serial < 0 ? -1 : 1;
    }
    return {day, secs};
}

void civil(const DateTime& t, int& y, int& m, int& d) { civilFromDays(kZeroDay + t.DayNumber(), y, m, d); }

}  // namespace

DateTime DateTime::fromDaySeconds(long day, long seconds) {
    day += FloorDiv(seconds, 86400);
    seconds -= FloorDiv(seconds, 86400) * 86400;
    double frac = seconds / 86400.0;
    // Before day 0 the time is subtracted, to match split: day -1 with 21600 seconds is stored as
    // -1.25.
    return DateTime(day >= 0 ? day + frac : day - frac);
}

// Parts outside their usual range roll over: month 14 of 2023 is February 2024, and day 0 of March
// 2024 is 29 February.
DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
    long y = year + FloorDiv(month - 1, 12);
    long m = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
    long dn = daysFromCivil(y, m, 1) - kZeroDay + day - 1;
    return fromDaySeconds(dn, hour * 3600L + minute * 60L + second);
}

long DateTime::DayNumber() const { return split(serial).day; }
int DateTime::SecondsOfDay() const { return static_cast<int>(split(serial).seconds); }

int DateTime::Year() const {
    int y, m, d;
    civil(*this, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    civil(*this, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    civil(*this, y, m, d);
    return d;
}
int DateTime::Hour() const { return SecondsOfDay() / 3600; }
int DateTime::Minute() const { return SecondsOfDay() / 60 % 60; }
int DateTime::Second() const { return SecondsOfDay() % 60; }
int DateTime::Weekday() const {
    // The zero date was a Saturday.
    long w = (DayNumber() + 6) % 7;
    // The remainder takes the sign of the dividend: day -7 gives -1, which becomes 6 and so
    // Saturday, 7.
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}
DateTime DateTime::DatePart() const { return DateTime(static_cast<double>(DayNumber())); }

std::string DateTime::toIso() const {
    int y, m, d;
    civil(*this, y, m, d);
    int s = SecondsOfDay();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// Returns false on malformed text and leaves out untouched, since it is assigned only after every
// check.
bool DateTime::fromIso(const std::string& s, DateTime& out) {
    int vals[6] = {0, 0, 0, 0, 0, 0};
    size_t pos = 0;
    // Reads exactly the given count of digits, and moves pos only on success.
    auto number = [&](int digits, int& v) {
        if (pos + digits > s.size()) return false;
        v = 0;
        for (int i = 0; i < digits; ++i) {
            char c = s[pos + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos += digits;
        return true;
    };
    auto sep = [&](char c) {
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    if (!number(4, vals[0]) || !sep('-') || !number(2, vals[1]) || !sep('-') || !number(2, vals[2])) return false;
    if (pos < s.size()) {
        if (!sep(' ') && !sep('T')) return false;
        if (!number(2, vals[3]) || !sep(':') || !number(2, vals[4])) return false;
        // Seconds may be left out and stay 0, but a colon must be followed by two digits.
        if (sep(':') && !number(2, vals[5])) return false;
        if (sep('.'))  // fractions of a second are dropped
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
        if (pos != s.size()) return false;
    }
    // The month is tested first because DaysInMonth raises an error for one outside 1 to 12.
    if (vals[1] < 1 || vals[1] > 12 || vals[2] < 1 || vals[2] > DaysInMonth(vals[0], vals[1])) return false;
    if (vals[3] > 23 || vals[4] > 59 || vals[5] > 59) return false;
    out = fromParts(vals[0], vals[1], vals[2], vals[3], vals[4], vals[5]);
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) Raise(errInvalidProcCall);
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::string MonthName(int month, bool abbreviate) {
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) Raise(errInvalidProcCall);
    std::string n = names[month - 1];
    return abbreviate ? n.substr(0, 3) : n;
}

// Takes the numbering of DateTime::Weekday, 1 for Sunday to 7 for Saturday.
std::string WeekdayName(int weekday, bool abbreviate) {
    static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (weekday < 1 || weekday > 7) Raise(errInvalidProcCall);
    std::string n = names[weekday - 1];
    return abbreviate ? n.substr(0, 3) : n;
}

}  // namespace rt
