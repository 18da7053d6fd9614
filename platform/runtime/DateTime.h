#pragma once
// Date values of the original language: days since 30 Dec 1899 (the zero
// date), the fraction of a day being the time.
#include <compare>
#include <iosfwd>
#include <string>

namespace rt {

struct DateTime {
    double serial = 0.0;

    constexpr DateTime() = default;
    explicit constexpr DateTime(double s) : serial(s) {}
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Weekday() const;        // 1 = Sunday, as the original language counts
    DateTime DatePart() const;  // midnight of the same day
    bool isZero() const { return serial == 0.0; }

    // The day (days from the zero date) and the seconds past midnight, the
    // time rounded to the second. Before the zero date the serial's fraction
    // still counts forward in the day: -1.25 is 29 Dec 1899 06:00.
    long DayNumber() const;
    int SecondsOfDay() const;
    static DateTime fromDaySeconds(long day, long seconds);

    // 'YYYY-MM-DD HH:MM:SS', the storage form of date columns.
    std::string toIso() const;
    // Parses the storage form (also 'YYYY-MM-DD' alone); false when it is not one.
    static bool fromIso(const std::string& s, DateTime& out);

    auto operator<=>(const DateTime&) const = default;
};

// Readable values in test failure messages.
void PrintTo(const DateTime& d, std::ostream* os);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// English names: month 1 = January; weekday 1 = Sunday.
std::string MonthName(int month, bool abbreviate = false);
std::string WeekdayName(int weekday, bool abbreviate = false);

// Integer division rounded towards minus infinity (days and months before 1899).
constexpr long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace rt
