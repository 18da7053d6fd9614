#include "pos/shell/reports/ReportNumbers.h"

#include <cmath>
#include <cstdint>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Variant.h"

namespace rpt {

namespace {

// The whole units of a (>= 0) by the runtime's rule, half away from zero, or
// -1 where the digits must decide. Amounts worked out from money often end
// in exactly one half (a 5 % discount of 25): below 10^14 such a double holds
// exactly the digits the runtime would round, so the half goes up here too.
int64_t WholeUnits(double a) {
    if (a < 1e14 && a - std::floor(a) == 0.5) return static_cast<int64_t>(std::floor(a)) + 1;
    return rt::detail::ClearWhole(a);
}

// n (>= 0) with its thousands grouped, "-" before it when negative is set and n is not 0.
std::string GroupedUnits(uint64_t n, bool negative) {
    char digits[24];
    int len = 0;
    for (uint64_t rest = n; len == 0 || rest > 0; rest /= 10) digits[len++] = static_cast<char>('0' + rest % 10);
    std::string out;
    out.reserve(static_cast<size_t>(len + len / 3 + 1));
    if (negative && n > 0) out += '-';
    const char grouping = rt::Regional().grouping;
    for (int i = len - 1; i >= 0; --i) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += grouping;
    }
    return out;
}

}  // namespace

std::string WholeAmount(double v) {
    const int64_t n = std::isfinite(v) ? WholeUnits(std::fabs(v)) : -1;
    if (n < 0) return rt::Format(rt::Variant(v), "###,###,##0");
    return GroupedUnits(static_cast<uint64_t>(n), v < 0);
}

std::string WholeAmount(rt::Currency v) {
    // Whole units, an exact half away from zero, as the runtime formats an amount.
    const uint64_t magnitude = v.raw < 0 ? 0 - static_cast<uint64_t>(v.raw) : static_cast<uint64_t>(v.raw);
    const uint64_t scale = static_cast<uint64_t>(rt::Currency::Scale);
    const uint64_t units = magnitude / scale + (magnitude % scale >= scale / 2 ? 1 : 0);
    return GroupedUnits(units, v.raw < 0);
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
