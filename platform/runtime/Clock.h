#pragma once
// Now, Date and Time of the original language, read from a clock that tests
// can fix.
#include <optional>

#include "platform/runtime/DateTime.h"

namespace rt {

DateTime Now();
DateTime Date();  // today at midnight
DateTime Time();  // the time of day on the zero date
double Timer();   // seconds since midnight

// Fixes the clock (tests); std::nullopt returns to the system clock.
void SetClock(std::optional<DateTime> fixed);

DateTime DateAdd(const std::string& interval, double number, DateTime d);  // "d","m","yyyy","h","n","s","ww"
long DateDiff(const std::string& interval, DateTime d1, DateTime d2);
DateTime DateSerial(int year, int month, int day);
DateTime TimeSerial(int hour, int minute, int second);

}  // namespace rt
