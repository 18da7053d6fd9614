#include "platform/runtime/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Regional.h"

namespace rt::detail {

namespace {

// 10^0 .. 10^15, all exact in a double.
constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Just under half a unit of the last of `significant` digits, on the scale
// of n below (a x 10^k): for n of `significant - j` digits, 0.5 x 10^-j,
// shrunk by a margin that covers the rounding of this constant and of the
// residual that is set against it.
constexpr double kUnderHalf[] = {0.4995,     0.4995e-1,  0.4995e-2,  0.4995e-3,  0.4995e-4,  0.4995e-5,
                                 0.4995e-6,  0.4995e-7,  0.4995e-8,  0.4995e-9,  0.4995e-10, 0.4995e-11,
                                 0.4995e-12, 0.4995e-13, 0.4995e-14, 0.4995e-15, 0.4995e-16};
// Amounts carry at most this many places; past them the quick path gives up.
constexpr int kQuickPlaces = 6;

int digitCount(uint64_t n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The digits of a (> 0) rounded to `significant` digits, found without
// printing it: a lies within half a unit of the last of those digits from
// c = n / 10^k, n a whole number of at most `significant` digits and k a few
// places, so c is the nearest such decimal and its digits are n's. The unit
// is c's; a cannot lie in the decade above c's (c, a multiple of 10^-k, is
// then at least a whole unit away), and lies in the decade below only when c
// is a power of ten, where a's unit is a tenth of c's: the bound is then a
// tenth as wide. False where no such n turns up (too many places, too many
// digits, or too near a half to tell): the printed digits decide.
bool fewPlaces(double a, int significant, Decimal& r) {
    const double limit = kPowers[significant];
    for (int k = 0; k <= kQuickPlaces; ++k) {
        const double scaled = a * kPowers[k];
        if (!(scaled < limit)) return false;  // more places only make it larger
        const double n = std::nearbyint(scaled);
        if (n < 1) continue;
        const uint64_t whole = static_cast<uint64_t>(n);
        const int length = digitCount(whole);
        if (length > significant) return false;
        // a x 10^k - n with one rounding; the margin in kUnderHalf covers it.
        const double residual = std::fabs(std::fma(a, kPowers[k], -n));
        const bool powerOfTen = n == kPowers[length - 1];
        if (!(residual < kUnderHalf[significant - length + (powerOfTen ? 1 : 0)])) continue;
        char buf[24];
        char* end = buf + sizeof buf;
        char* p = end;
        for (uint64_t v = whole; v; v /= 10) *--p = static_cast<char>('0' + v % 10);
        while (end[-1] == '0') --end;
        r.digits.assign(p, end);
        r.exponent = length - k;
        return true;
    }
    return false;
}

bool isTextDigit(char c) { return c >= '0' && c <= '9'; }
bool isTextBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads [digits][.digits][e[+-]digits] from t at i into a Decimal (its sign
// left alone): `groups` allows the group separator between integer digits.
// False when no digit turns up; i is left after what was read.
bool readTextDecimal(const std::string& t, size_t& i, bool groups, char point, detail::Decimal& d) {
    std::string digits;
    int intDigits = 0;
    bool any = false;
    while (i < t.size() && (isTextDigit(t[i]) || (groups && any && t[i] == Regional().grouping))) {
        if (isTextDigit(t[i])) {
            digits += t[i];
            ++intDigits;
            any = true;
        }
        ++i;
    }
    if (i < t.size() && t[i] == point) {
        size_t j = i + 1;
        std::string frac;
        while (j < t.size() && isTextDigit(t[j])) frac += t[j++];
        if (any || !frac.empty()) {
            digits += frac;
            any = true;
            i = j;
        }
    }
    if (!any) return false;
    int exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) negative = t[j++] == '-';
        size_t before = j;
        while (j < t.size() && isTextDigit(t[j]) && exponent < 1000) exponent = exponent * 10 + (t[j++] - '0');
        while (j < t.size() && isTextDigit(t[j])) ++j;
        if (j > before) {
            if (negative) exponent = -exponent;
            i = j;
        }
    }
    // value = 0.<digits> x 10^(intDigits + exponent), leading and trailing zeros dropped
    size_t first = digits.find_first_not_of('0');
    d.digits.clear();
    d.exponent = 0;
    if (first == std::string::npos) return true;
    size_t last = digits.find_last_not_of('0');
    d.digits = digits.substr(first, last - first + 1);
    d.exponent = intDigits - static_cast<int>(first) + exponent;
    return true;
}

}  // namespace

Decimal ToDecimal(double d, int significant) {
    Decimal r;
    if (d == 0.0 || !std::isfinite(d)) return r;
    r.negative = d < 0;
    if (significant >= 1 && significant <= 15 && fewPlaces(std::fabs(d), significant, r)) return r;
    return PrintedDecimal(d, significant);
}

Decimal PrintedDecimal(double d, int significant) {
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
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    char next = d.digits[keep];
    bool restZero = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
    bool up;
    if (next > '5')
        up = true;
    else if (next < '5')
        up = false;
    else if (!restZero)
        up = true;
    else if (!halfEven)
        up = true;
    else
        up = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
    std::string kept = d.digits.substr(0, keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            d.exponent += 1;
        } else
            kept[i] += 1;
    }
    size_t last = kept.find_last_not_of('0');
    if (last == std::string::npos) {
        d = Decimal{};
        return;
    }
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

__int128 DivideHalfEven(__int128 num, __int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num >= INT64_MIN && num <= INT64_MAX && den <= INT64_MAX) {
        // The common case in 64 bits: a 128-bit division costs several times more.
        const int64_t n = static_cast<int64_t>(num), d = static_cast<int64_t>(den);
        int64_t q = n / d;
        const int64_t r = n % d;
        if (r == 0) return q;
        const uint64_t twice = static_cast<uint64_t>(r < 0 ? -r : r) * 2;
        if (twice > static_cast<uint64_t>(d) || (twice == static_cast<uint64_t>(d) && q % 2 != 0)) q += n < 0 ? -1 : 1;
        return q;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r == 0) return q;
    __int128 twice = (r < 0 ? -r : r) * 2;
    int sign = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && (q % 2 != 0))) q += sign;
    return q;
}

bool ToScaledInt(const Decimal& d, int places, int64_t& out) {
    Decimal r = d;
    RoundDecimal(r, places, true);
    if (r.isZero()) {
        out = 0;
        return true;
    }
    int intDigits = r.exponent + places;
    if (intDigits > 19) return false;
    unsigned __int128 v = 0;
    for (int i = 0; i < intDigits; ++i) v = v * 10 + (i < static_cast<int>(r.digits.size()) ? r.digits[i] - '0' : 0);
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

bool ParseText(const std::string& text, Decimal& d) {
    size_t b = 0, e = text.size();
    while (b < e && isTextBlank(text[b])) ++b;
    while (e > b && isTextBlank(text[e - 1])) --e;
    const std::string t = text.substr(b, e - b);
    size_t i = 0;
    d = Decimal();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    if (!readTextDecimal(t, i, true, Regional().decimal, d) || i != t.size()) return false;
    if (d.digits.empty()) d.negative = false;
    return true;
}

bool ValText(const std::string& text, Decimal& d) {
    std::string t;
    for (char c : text)
        if (!isTextBlank(c)) t += c;
    size_t i = 0;
    d = Decimal();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    if (!readTextDecimal(t, i, false, '.', d)) {
        d = Decimal();
        return false;
    }
    if (d.digits.empty()) d.negative = false;
    return true;
}

}  // namespace rt::detail
