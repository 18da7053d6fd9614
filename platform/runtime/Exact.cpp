/*
 * Fixed-point arithmetic on a 64-bit whole number scaled by 10^6. Floating-point values and text
 * come in through their decimal digits; products and quotients are formed in 128 bits and rounded
 * half to even by one division. Results are checked against 64 bits before they are stored, and
 * overflow is raised, not wrapped.
 */
#include "platform/runtime/Exact.h"

#include <cmath>
#include <ostream>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"

namespace rt {

namespace {

Exact exactChecked(__int128 raw) {
    if (raw > INT64_MAX || raw < INT64_MIN) Raise(errOverflow);
    return Exact::fromRaw(static_cast<int64_t>(raw));
}

bool exactFromDecimal(const detail::Decimal& d, Exact& out) {
    int64_t raw = 0;
    if (!detail::ToScaledInt(d, Exact::Places, raw)) return false;
    out = Exact::fromRaw(raw);
    return true;
}

// The digit count matters: 100.1 held as a Single is about 100.0999985, which 7 digits read as
// 100.1 but 15 would turn into 100.099998.
Exact exactFromDigits(double d, int significant) {
    Exact out;
    if (!std::isfinite(d) || !exactFromDecimal(detail::ToDecimal(d, significant), out)) Raise(errOverflow);
    return out;
}

}  // namespace

Exact Exact::fromSingle(float f) { return exactFromDigits(f, 7); }

Exact Exact::fromDouble(double d) { return exactFromDigits(d, 15); }

Exact Exact::fromCurrency(Currency c) { return exactChecked(static_cast<__int128>(c.raw) * (Scale / Currency::Scale)); }

// Dividing only shrinks raw, so the cast needs no range check. 1.23455 is an exact half and
// becomes 1.2346, the even neighbour.
Currency Exact::toCurrency() const {
    return Currency::fromRaw(static_cast<int64_t>(detail::DivideHalfEven(raw, Scale / Currency::Scale)));
}

bool Exact::parse(const std::string& text, Exact& out) {
    detail::Decimal d;
    return detail::ParseText(text, d) && exactFromDecimal(d, out);
}

// Text that starts with no number gives zero, but a number too large raises overflow, where parse
// returns false.
Exact Exact::val(const std::string& text) {
    detail::Decimal d;
    if (!detail::ValText(text, d)) return Exact();
    Exact out;
    if (!exactFromDecimal(d, out)) Raise(errOverflow);
    return out;
}

// The point is '.' whatever the regional settings, as val reads it; parse expects the regional
// one.
std::string Exact::text() const {
    const detail::Decimal d = detail::FromScaled(raw, Places);
    if (d.isZero()) return "0";
    std::string s = d.negative ? "-" : "";
    s += d.integerPart();
    std::string frac = d.fractionPart(Places);
    frac.erase(frac.find_last_not_of('0') + 1);
    if (!frac.empty()) s += "." + frac;
    return s;
}

Exact Exact::operator*(Exact o) const {
    return exactChecked(detail::DivideHalfEven(static_cast<__int128>(raw) * o.raw, Scale));
}

Exact Exact::operator/(Exact o) const {
    if (o.raw == 0) Raise(errDivByZero);
    // Scaling before the division keeps the places: 1 / 3 gives raw 333333.
    return exactChecked(detail::DivideHalfEven(static_cast<__int128>(raw) * Scale, o.raw));
}

Currency Exact::operator*(Currency c) const {
    const __int128 r = detail::DivideHalfEven(static_cast<__int128>(raw) * c.raw, Scale);
    if (r > INT64_MAX || r < INT64_MIN) Raise(errOverflow);
    return Currency::fromRaw(static_cast<int64_t>(r));
}

Currency ExactProduct(Exact a, Exact b, Currency c, int places) {
    if (places < 0 || places > 4) Raise(errInvalidProcCall);
    // |a x b| < 2^126; its product with c is checked, never wrapped.
    const __int128 ab = static_cast<__int128>(a.raw) * b.raw;  // scaled by 10^12
    __int128 abc = 0;
    if (__builtin_mul_overflow(ab, static_cast<__int128>(c.raw), &abc)) Raise(errOverflow);
    // The places of the amount left out, each a factor of ten of the one division.
    __int128 dropped = 1;
    for (int p = places; p < 4; ++p) dropped *= 10;
    // One division does all the rounding, so nothing is rounded twice. For 1.5 x 1 x 2.35 at 2
    // places, dropped is 100: the quotient 352.5 goes to 352, and multiplying back gives raw
    // 35200, or 3.52.
    const __int128 r =
        detail::DivideHalfEven(abc, static_cast<__int128>(Exact::Scale) * Exact::Scale * dropped) * dropped;
    if (r > INT64_MAX || r < INT64_MIN) Raise(errOverflow);
    return Currency::fromRaw(static_cast<int64_t>(r));
}

Exact ExactOf(const Variant& v) {
    switch (v.type()) {
    case VarType::Integer: return Exact::fromInt(v.asInteger());
    case VarType::Long: return Exact::fromInt(v.asLong());
    case VarType::Boolean: return Exact::fromInt(v.asBoolean() ? -1 : 0);
    case VarType::Single: return Exact::fromSingle(v.asSingle());
    case VarType::Double: return Exact::fromDouble(v.asDouble());
    case VarType::Currency: return Exact::fromCurrency(v.asCurrency());
    // Text that does not parse or does not fit counts as zero, while a Double out of range raises
    // overflow.
    case VarType::String: {
        Exact out;
        return Exact::parse(v.asString(), out) ? out : Exact();
    }
    default: return Exact();
    }
}

void PrintTo(const Exact& e, std::ostream* os) { *os << e.text(); }

}  // namespace rt
