/*
 * Derives day names and month lengths from a date. LastDayOfMonth takes its day from DaysInMonth,
 * and both show an rt::Error and then answer with a fallback value instead of raising.
 */
#include "pos/shell/common/modDateTime.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modError.h"

namespace modDateTime {

std::string DayName(rt::DateTime date) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Weekday counts from 1 for Sunday, so 1 reads entry 0.
    return names[(date.Weekday() - 1) % 7];
}

int DaysInMonth(rt::DateTime date) {
    static const int table[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    try {
        const int month = date.Month();
        if (month < 1 || month > 12) rt::Raise(rt::errSubscriptOutOfRange);
        const int entry = table[month - 1];
        // The table's 29 February holds only in a leap year.
        const int y = date.Year();
        // 2000 is a leap year and 1900 is not; February 2023 gives 29 - 1 = 28.
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return (month == 2 && !leap) ? entry - 1 : entry;
    } catch (const rt::Error&) {
        modError::ShowError();
        return 30;
    }
}

rt::DateTime LastDayOfMonth(rt::DateTime date) {
    try {
        return rt::DateSerial(date.Year(), date.Month(), DaysInMonth(date));
    } catch (const rt::Error&) {
        modError::ShowError();
        return date;
    }
}

}  // namespace modDateTime
