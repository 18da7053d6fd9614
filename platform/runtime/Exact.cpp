#include "platform/runtime/Exact.h"

#include <cmath>
#include <ostream>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"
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

Exact exactFromDigits(double d, int significant) {
    Exact out;
    if (!std::isfinite(d) || !exactFromDecimal(detail::ToDecimal(d, significant), out)) Raise(errOverflow);
    return out;
}

bool isExactDigit(char c) { return c >= '0' && c <= '9'; }
bool isExactBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads [digits][.digits][e[+-]digits] from t at i into a Decimal (its sign
// left alone): `groups` allows the group separator between integer digits.
// False when no digit turns up; i is left after what was read.
bool readExactDecimal(const std::string& t, size_t& i, bool groups, char point, detail::Decimal& d) {
    std::string digits;
    int intDigits = 0;
    bool any = false;
    while (i < t.size() && (isExactDigit(t[i]) || (groups && any && t[i] == Regional().grouping))) {
        if (isExactDigit(t[i])) {
            digits += t[i];
            ++intDigits;
            any = true;
        }
        ++i;
    }
    if (i < t.size() && t[i] == point) {
        size_t j = i + 1;
        std::string frac;
        while (j < t.size() && isExactDigit(t[j])) frac += t[j++];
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
        while (j < t.size() && isExactDigit(t[j]) && exponent < 1000) exponent = exponent * 10 + (t[j++] - '0');
        while (j < t.size() && isExactDigit(t[j])) ++j;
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

Exact Exact::fromSingle(float f) { return exactFromDigits(f, 7); }

Exact Exact::fromDouble(double d) { return exactFromDigits(d, 15); }

Exact Exact::fromCurrency(Currency c) { return exactChecked(static_cast<__int128>(c.raw) * (Scale / Currency::Scale)); }

Currency Exact::toCurrency() const {
    return Currency::fromRaw(static_cast<int64_t>(detail::DivideHalfEven(raw, Scale / Currency::Scale)));
}

bool Exact::parse(const std::string& text, Exact& out) {
    size_t b = 0, e = text.size();
    while (b < e && isExactBlank(text[b])) ++b;
    while (e > b && isExactBlank(text[e - 1])) --e;
    const std::string t = text.substr(b, e - b);
    size_t i = 0;
    detail::Decimal d;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    if (!readExactDecimal(t, i, true, Regional().decimal, d) || i != t.size()) return false;
    if (d.digits.empty()) d.negative = false;
    return exactFromDecimal(d, out);
}

Exact Exact::val(const std::string& text) {
    std::string t;
    for (char c : text)
        if (!isExactBlank(c)) t += c;
    size_t i = 0;
    detail::Decimal d;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    if (!readExactDecimal(t, i, false, '.', d)) return Exact();
    Exact out;
    if (!exactFromDecimal(d, out)) Raise(errOverflow);
    return out;
}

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
    return exactChecked(detail::DivideHalfEven(static_cast<__int128>(raw) * Scale, o.raw));
}

Currency Exact::operator*(Currency c) const {
    const __int128 r = detail::DivideHalfEven(static_cast<__int128>(raw) * c.raw, Scale);
    if (r > INT64_MAX || r < INT64_MIN) Raise(errOverflow);
    return Currency::fromRaw(static_cast<int64_t>(r));
}

Currency ExactProduct(Exact a, Exact b, Currency c) {
    const __int128 ab = static_cast<__int128>(a.raw) * b.raw;  // scaled by 10^12
    const __int128 limit =
        (~static_cast<unsigned __int128>(0) >> 1) / (c.raw < 0 ? -static_cast<__int128>(c.raw) : c.raw + 1);
    if ((ab < 0 ? -ab : ab) > limit) Raise(errOverflow);
    const __int128 r = detail::DivideHalfEven(ab * c.raw, static_cast<__int128>(Exact::Scale) * Exact::Scale);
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
    case VarType::String: {
        Exact out;
        return Exact::parse(v.asString(), out) ? out : Exact();
    }
    default: return Exact();
    }
}

void PrintTo(const Exact& e, std::ostream* os) { *os << e.text(); }

}  // namespace rt
