#include "platform/runtime/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt::detail {

Decimal ToDecimal(double d, int significant) {
    Decimal r;
    if (d == 0.0 || !std::isfinite(d)) return r;
    r.negative = d < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(d));
    // buf: d.ddddde[+-]xx
    std::string mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mant += *p;
    int e = std::atoi(p + 1);
    size_t first = mant.find_first_not_of('0');
    if (first == std::string::npos) return Decimal{};
    size_t last = mant.find_last_not_of('0');
    r.digits = mant.substr(first, last - first + 1);
    r.exponent = e + 1 - static_cast<int>(first);
    return r;
}

void RoundDecimal(Decimal& d, int places, bool halfEven) {
    if (d.isZero()) return;
    int keep = d.exponent + places;  // digits that stay
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) { d = Decimal{}; return; }
    char next = d.digits[keep];
    bool restZero = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
    bool up;
    if (next > '5') up = true;
    else if (next < '5') up = false;
    else if (!restZero) up = true;
    else if (!halfEven) up = true;
    else up = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
    std::string kept = d.digits.substr(0, keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') { kept[i] = '0'; --i; }
        if (i < 0) { kept.insert(kept.begin(), '1'); d.exponent += 1; }
        else kept[i] += 1;
    }
    size_t last = kept.find_last_not_of('0');
    if (last == std::string::npos) { d = Decimal{}; return; }
    d.digits = kept.substr(0, last + 1);
}

std::string Decimal::integerPart() const {
    if (isZero() || exponent <= 0) return "0";
    std::string s = digits.substr(0, std::min<size_t>(digits.size(), exponent));
    s.append(exponent - s.size(), '0');
    return s;
}

std::string Decimal::fractionPart(int places) const {
    std::string s;
    for (int i = 0; i < places; ++i) {
        int idx = exponent + i;  // digit index of 10^-(i+1)
        s += (idx >= 0 && idx < static_cast<int>(digits.size())) ? digits[idx] : '0';
    }
    return s;
}

Decimal FromScaled(int64_t value, int places) {
    Decimal r;
    if (value == 0) return r;
    r.negative = value < 0;
    uint64_t mag = r.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(mag);
    r.exponent = static_cast<int>(digits.size()) - places;
    digits.erase(digits.find_last_not_of('0') + 1);
    r.digits = digits;
    return r;
}

double ToDouble(const Decimal& d) {
    if (d.isZero()) return 0.0;
    std::string s = std::string(d.negative ? "-" : "") + "0." + d.digits + "e" + std::to_string(d.exponent);
    return std::strtod(s.c_str(), nullptr);
}

bool ToScaledInt(const Decimal& d, int places, int64_t& out) {
    Decimal r = d;
    RoundDecimal(r, places, true);
    if (r.isZero()) { out = 0; return true; }
    int intDigits = r.exponent + places;
    if (intDigits > 19) return false;
    unsigned __int128 v = 0;
    for (int i = 0; i < intDigits; ++i)
        v = v * 10 + (i < static_cast<int>(r.digits.size()) ? r.digits[i] - '0' : 0);
    if (v > static_cast<unsigned __int128>(INT64_MAX) + (r.negative ? 1 : 0)) return false;
    out = r.negative ? static_cast<int64_t>(-static_cast<__int128>(v)) : static_cast<int64_t>(v);
    return true;
}

// The digits lie within 5e-15 of the value (relative); with a margin for the
// scaling, a fraction farther than this from one half rounds the same way on
// the double. Whole parts below 10^15 are exact in a double and an int64.
int64_t ClearWhole(double a) {
    constexpr double kDoubt = 2e-14;
    constexpr double kLargest = 1e15;
    if (!(a < kLargest)) return -1;
    const double whole = std::floor(a);
    const double fraction = a - whole;
    if (std::fabs(fraction - 0.5) <= a * kDoubt) return -1;
    return static_cast<int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

double RoundDigits(double d, int places) {
    Decimal dec = ToDecimal(d);
    RoundDecimal(dec, places, true);
    return ToDouble(dec);
}

}  // namespace rt::detail
