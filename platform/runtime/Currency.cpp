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

Currency Currency::fromDouble(double d) { return fromDigits(d, 15); }

Currency Currency::nearest(double d) { return fromDigits(d, 17); }

Currency Currency::operator*(Currency o) const {
    return checked(detail::DivideHalfEven(static_cast<__int128>(raw) * o.raw, Scale));
}

Currency Currency::operator/(Currency o) const {
    if (o.raw == 0) Raise(errDivByZero);
    return checked(detail::DivideHalfEven(static_cast<__int128>(raw) * Scale, o.raw));
}

}  // namespace rt
