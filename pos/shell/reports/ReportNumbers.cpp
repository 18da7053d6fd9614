#include "pos/shell/reports/ReportNumbers.h"

#include <cmath>
#include <cstdint>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Variant.h"

namespace rpt {
namespace {

// The runtime rounds the value's 15 significant digits, which lie within
// 5e-15 of the value (relative); with a margin for the scaling, a fraction
// farther than this from one half rounds the same way on the double.
constexpr double kDoubt = 2e-14;
constexpr double kLargest = 1e15;  // whole parts below this are exact in a double and an int64

// The whole number a (>= 0) rounds to, or -1 when its fraction is too near one half to tell.
int64_t RoundedWhole(double a) {
    if (!(a < kLargest)) return -1;
    const double whole = std::floor(a);
    const double fraction = a - whole;
    if (std::fabs(fraction - 0.5) <= a * kDoubt) return -1;
    return static_cast<int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

}  // namespace

double RoundAmount(double v, int places) {
    static const double kScale[] = {1, 10, 100, 1000, 10000};
    if (places < 0 || places > 4 || !std::isfinite(v)) return rt::Round(v, places);
    const double scale = kScale[places];
    const int64_t n = RoundedWhole(std::fabs(v) * scale);
    if (n < 0) return rt::Round(v, places);
    if (n == 0) return 0.0;
    // n and the scale are exact, so the quotient is the double nearest the
    // decimal result, as the runtime's reading of its digits gives.
    const double r = static_cast<double>(n) / scale;
    return v < 0 ? -r : r;
}

std::string WholeAmount(double v) {
    const int64_t n = std::isfinite(v) ? RoundedWhole(std::fabs(v)) : -1;
    if (n < 0) return rt::Format(rt::Variant(v), "###,###,##0");
    char digits[24];
    int len = 0;
    for (int64_t rest = n; len == 0 || rest > 0; rest /= 10) digits[len++] = static_cast<char>('0' + rest % 10);
    std::string out;
    out.reserve(static_cast<size_t>(len + len / 3 + 1));
    if (v < 0 && n > 0) out += '-';
    const char grouping = rt::Regional().grouping;
    for (int i = len - 1; i >= 0; --i) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += grouping;
    }
    return out;
}

std::string RowDate(const rt::DateTime& d) {
    std::string out;
    out.reserve(14);
    auto two = [&](int v) {
        out += static_cast<char>('0' + v / 10 % 10);
        out += static_cast<char>('0' + v % 10);
    };
    two(d.Month());
    out += '/';
    two(d.Day());
    out += '/';
    two(d.Year() % 100);
    if (d.SecondsOfDay() != 0) {
        out += ' ';
        two(d.Hour());
        out += ':';
        two(d.Minute());
    }
    return out;
}

}  // namespace rpt
