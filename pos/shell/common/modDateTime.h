#pragma once
// Calendar routines.
#include <string>

#include "platform/runtime/DateTime.h"

namespace modDateTime {

std::string DayName(rt::DateTime date);          // "Sunday".."Saturday"
int DaysInMonth(rt::DateTime date);              // 30 after an error (error box shown)
rt::DateTime LastDayOfMonth(rt::DateTime date);  // the given date after an error

}  // namespace modDateTime
