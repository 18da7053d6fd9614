#pragma once
// The routines the reports run for every bill line and every cell, with the
// answers of rt::Round and rt::Format but quicker. The number routines do not
// write each number out in decimal digits first: where the double leaves no
// doubt about the side a half falls on they work on it directly, and
// otherwise they ask the runtime.
#include <string>

#include "platform/runtime/DateTime.h"

namespace rpt {

// rt::Round(v, places): half to even on the value's 15 significant digits.
double RoundAmount(double v, int places);
// rt::Format(v, "###,###,##0"): whole units, half away from zero, thousands
// grouped with the regional separator, "-" unless it rounds to 0.
std::string WholeAmount(double v);
// rt::Format(d, "mm/dd/yy"), or "mm/dd/yy hh:nn" when the time is not midnight.
std::string RowDate(const rt::DateTime& d);

}  // namespace rpt
