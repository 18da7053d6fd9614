#pragma once
// The two number routines the sales reports run for every bill line and
// every amount cell, with the answers of rt::Round and rt::Format but without
// writing each number out in decimal digits first: where the double leaves no
// doubt about the side a half falls on they work on it directly, and
// otherwise they ask the runtime.
#include <string>

namespace rpt {

// rt::Round(v, places): half to even on the value's 15 significant digits.
double RoundAmount(double v, int places);
// rt::Format(v, "###,###,##0"): whole units, half away from zero, thousands
// grouped with the regional separator, "-" unless it rounds to 0.
std::string WholeAmount(double v);

}  // namespace rpt
