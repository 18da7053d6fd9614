#pragma once
// The routines the reports run for every cell, with the answers of rt::Format
// but quicker. The amount is not written out in decimal digits first: where
// the double leaves no doubt about the side a half falls on it is worked on
// directly, and otherwise the runtime formats it.
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"

namespace rpt {

// rt::Format(v, "###,###,##0"): whole units, half away from zero, thousands
// grouped with the regional separator, "-" unless it rounds to 0.
std::string WholeAmount(double v);
std::string WholeAmount(rt::Currency v);
// rt::Format(d, "mm/dd/yy"), or "mm/dd/yy hh:nn" when the time is not midnight.
std::string RowDate(const rt::DateTime& d);

}  // namespace rpt
