#include "platform/runtime/Currency.h"

#include <cmath>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"

namespace rt {

namespace {

// Divides with the quotient rounded half to even.
__int128 divideHalfEven(__int128 num, __int128 den) {
    if (den < 0) { num = -num; den = -den; }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r == 0) return q;
    __int128 twice = (r < 0 ? -r : r) * 2;
    int sign = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && (q % 2 != 0))) q += sign;
    return q;
}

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

Currency Currency::fromDouble(double d) { return fromDigits(d, 15); }

Currency Currency::nearest(double d) { return fromDigits(d, 17); }

Currency Currency::operator*(Currency o) const {
    return checked(divideHalfEven(static_cast<__int128>(raw) * o.raw, Scale));
}

Currency Currency::operator/(Currency o) const {
    if (o.raw == 0) Raise(errDivByZero);
    return checked(divideHalfEven(static_cast<__int128>(raw) * Scale, o.raw));
}

}  // namespace rt
