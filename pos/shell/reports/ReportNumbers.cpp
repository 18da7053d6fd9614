#include "pos/shell/reports/ReportNumbers.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    // Written from the right into a buffer: 20 digits, 6 separators and a sign at most.
    char out[32];
    char* p = out + sizeof out;
    const char grouping = rt::Regional().grouping;
    int written = 0;
    uint64_t rest = n;
    do {
        if (written > 0 && written % 3 == 0) *--p = grouping;
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++written;
    } while (rest > 0);
    if (negative && n > 0) *--p = '-';
    return std::string(p, static_cast<size_t>(out + sizeof out - p));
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
    auto two = [](char* at, int v) {
        at[0] = static_cast<char>('0' + v / 10 % 10);
        at[1] = static_cast<char>('0' + v % 10);
    };
    // A report's rows come day by day: the day's text is worked out once.
    thread_local long lastDay = LONG_MIN;
    thread_local char dayText[8];
    const long day = d.DayNumber();
    if (day != lastDay) {
        const rt::DateTime midnight = rt::DateTime::fromDaySeconds(day, 0);
        two(dayText, midnight.Month());
        dayText[2] = '/';
        two(dayText + 3, midnight.Day());
        dayText[5] = '/';
        two(dayText + 6, midnight.Year() % 100);
        lastDay = day;
    }
    char out[14];
    std::memcpy(out, dayText, sizeof dayText);
    const int seconds = d.SecondsOfDay();
    if (seconds == 0) return std::string(out, sizeof dayText);
    out[8] = ' ';
    two(out + 9, seconds / 3600);
    out[11] = ':';
    two(out + 12, seconds / 60 % 60);
    return std::string(out, sizeof out);
}

}  // namespace rpt
