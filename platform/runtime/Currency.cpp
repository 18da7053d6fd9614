#include "platform/runtime/Currency.h"

#include <cmath>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"

namespace rt {

namespace {

Currency checked(__int128 raw) {
    if (raw > INT64_MAX || raw < INT64_MIN) Raise(errOverflow);
    return Currency::fromRaw(static_cast<int64_t>(raw));
}

// The amount of d's first `significant` digits, rounded half to even at four places.
Currency fromDigits(double d, int significant) {
    if (!std::isfinite(d)) Raise(errOverflow);
    int64_t raw = 0;
    if (!detail::ToScaledInt(detail::ToDecimal(d, significant), 4, raw)) Raise(errOverflow);
    return Currency::fromRaw(raw);
}

}  // namespace

void RaiseOverflow() { Raise(errOverflow); }

bool Currency::parse(const std::string& text, Currency& out) {
    detail::Decimal d;
    int64_t raw = 0;
    if (!detail::ParseText(text, d) || !detail::ToScaledInt(d, 4, raw)) return false;
    out = fromRaw(raw);
    return true;
}

Currency Currency::val(const std::string& text) {
    detail::Decimal d;
    int64_t raw = 0;
    if (detail::ValText(text, d) && !detail::ToScaledInt(d, 4, raw)) Raise(errOverflow);
    return fromRaw(raw);
}

Currency Currency::fromDouble(double d) { return fromDigits(d, 15); }

Currency Currency::nearest(double d) {
    // A stored amount lies within a hair of its whole number of ten-thousandths:
    // when d x 10^4 is clearly off a half from the whole number n, its 17 digits
    // round to n too (they lie within 0.05 of a unit below 10^15), and n is the
    // answer without writing the digits out. Near a half, or larger, the digits decide.
    // Plain arithmetic, no call into the maths library: a list of 100,000
    // prices reads each one through here.
    constexpr double kQuickLimit = 1e15;
    constexpr double kClear = 0.4;
    const double scaled = d * Scale;
    if (std::fabs(scaled) < kQuickLimit) {
        // The nearest whole number (halves to even): below 2^52, adding and
        // taking away 2^52 leaves no fraction.
        constexpr double kTwo52 = 4503599627370496.0;
        const double n = scaled < 0 ? (scaled - kTwo52) + kTwo52 : (scaled + kTwo52) - kTwo52;
        // d x 10^4 - n with one rounding (what a fused multiply-add gives):
        // d split into a high half of 26 bits and the rest, each times 10^4
        // exact; the high product lies so near n that taking n away is exact.
        constexpr double kSplit = 134217729.0;  // 2^27 + 1
        const double c = d * kSplit;
        const double hi = c - (c - d);
        const double lo = d - hi;
        const double off = (hi * Scale - n) + lo * Scale;
        if (std::fabs(off) < kClear) return fromRaw(static_cast<int64_t>(n));
    }
    return fromDigits(d, 17);
}

Currency Currency::operator*(Currency o) const {
    return checked(detail::DivideHalfEven(static_cast<__int128>(raw) * o.raw, Scale));
}

Currency Currency::operator/(Currency o) const {
    if (o.raw == 0) Raise(errDivByZero);
    return checked(detail::DivideHalfEven(static_cast<__int128>(raw) * Scale, o.raw));
}

namespace {

// t / u (u > 0) as a whole number, rounded as `how` says.
__int128 RoundedQuotient(__int128 t, __int128 u, Rounding how) {
    __int128 q = t / u;
    const __int128 r = t % u;  // carries t's sign
    if (r != 0) {
        const int sign = t < 0 ? -1 : 1;
        const __int128 twice = (r < 0 ? -r : r) * 2;
        bool away = false;
        switch (how) {
        case Rounding::Up: away = true; break;
        case Rounding::Down: away = false; break;
        case Rounding::HalfAway: away = twice >= u; break;
        case Rounding::HalfEven: away = twice > u || (twice == u && q % 2 != 0); break;
        }
        if (away) q += sign;
    }
    return q;
}

}  // namespace

Currency RoundToUnit(Currency a, Currency unit, Rounding how) {
    if (unit.raw <= 0) Raise(errInvalidProcCall);
    return checked(RoundedQuotient(a.raw, unit.raw, how) * unit.raw);
}

Currency ScaleToUnit(Currency a, int64_t n, int64_t d, Currency b, Currency unit, Rounding how) {
    if (unit.raw <= 0) Raise(errInvalidProcCall);
    if (d == 0) Raise(errDivByZero);
    // In ten-thousandths times d: a x n + b x d over d x unit, whole.
    __int128 t = static_cast<__int128>(a.raw) * n + static_cast<__int128>(b.raw) * d;
    __int128 u = static_cast<__int128>(d) * unit.raw;
    if (u < 0) {
        t = -t;
        u = -u;
    }
    return checked(RoundedQuotient(t, u, how) * unit.raw);
}

Currency ScaleBy(Currency a, int64_t n, int64_t d) {
    if (d == 0) Raise(errDivByZero);
    return checked(detail::DivideHalfEven(static_cast<__int128>(a.raw) * n, d));
}

}  // namespace rt
