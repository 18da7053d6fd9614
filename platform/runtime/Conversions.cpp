#include "platform/runtime/Conversions.h"

#include <cfloat>
#include <cmath>
#include <ostream>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Strings.h"

namespace rt {

namespace {

[[noreturn]] void mismatch() { Raise(errTypeMismatch); }
[[noreturn]] void nullUse() { Raise(errInvalidUseOfNull); }

// The original's text for a floating-point number: up to `precision`
// significant digits, exponent form ("1E+16", "1.5E-05") outside the plain range.
// It is C's "%.*G", written from the value's rounded digits (which come
// without printing for whole numbers and amounts of a few places).
std::string floatText(double d, int precision) {
    if (!std::isfinite(d)) Raise(errOverflow);
    if (d == 0.0) return "0";
    const detail::Decimal dec = detail::ToDecimal(d, precision);
    if (dec.isZero()) return "0";
    const std::string& digits = dec.digits;  // no trailing zeros
    const int power = dec.exponent - 1;      // of the first digit
    const char point = Regional().decimal;
    std::string s = dec.negative ? "-" : "";
    if (power < -4 || power >= precision) {
        s += digits[0];
        if (digits.size() > 1) {
            s += point;
            s.append(digits, 1, std::string::npos);
        }
        s += power < 0 ? "E-" : "E+";
        const std::string e = std::to_string(power < 0 ? -power : power);
        if (e.size() < 2) s += '0';
        s += e;
    } else if (power < 0) {
        s += '0';
        s += point;
        s.append(static_cast<size_t>(-power - 1), '0');
        s += digits;
    } else {
        const size_t whole = static_cast<size_t>(power) + 1;
        if (digits.size() <= whole) {
            s += digits;
            s.append(whole - digits.size(), '0');
        } else {
            s.append(digits, 0, whole);
            s += point;
            s.append(digits, whole, std::string::npos);
        }
    }
    return s;
}

// The scaled integer's digits with the point put in four places from the
// right, trailing zeros of the fraction dropped.
std::string currencyText(Currency c) {
    const bool neg = c.raw < 0;
    uint64_t mag = neg ? 0 - static_cast<uint64_t>(c.raw) : static_cast<uint64_t>(c.raw);
    char buf[32];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned places = 4;
    while (places > 0 && mag % 10 == 0) {  // fraction digits that are zeros are not written
        mag /= 10;
        --places;
    }
    for (; places > 0; --places, mag /= 10) *--p = static_cast<char>('0' + mag % 10);
    if (p != end) *--p = Regional().decimal;
    do {
        *--p = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag);
    if (neg) *--p = '-';
    return std::string(p, end);
}

double textToDouble(const std::string& s) {
    double d;
    if (!ParseNumber(s, d)) mismatch();
    return d;
}

// Whole number, half to even, as CInt and CLng round.
double roundHalfEven(double d) {
    double f = std::floor(d);
    double diff = d - f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
    return f;
}

int64_t toWhole(const Variant& v, int64_t lo, int64_t hi) {
    int64_t r;
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Null: nullUse();
    case VarType::Integer: r = v.asInteger(); break;
    case VarType::Long: r = v.asLong(); break;
    case VarType::Boolean: return v.asBoolean() ? -1 : 0;
    case VarType::Currency: r = Round(v.asCurrency(), 0).raw / Currency::Scale; break;
    default: {
        double d = roundHalfEven(CDbl(v));
        if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) Raise(errOverflow);
        return static_cast<int64_t>(d);
    }
    }
    if (r < lo || r > hi) Raise(errOverflow);
    return r;
}

bool numericEqual(const Variant& a, const Variant& b) {
    if (a.type() == VarType::Currency && b.type() == VarType::Currency) return a.asCurrency() == b.asCurrency();
    return CDbl(a) == CDbl(b);
}

bool numericLike(const Variant& v) { return v.isNumeric() || v.type() == VarType::Date; }

}  // namespace

std::string CStr(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return "";
    case VarType::Null: nullUse();
    case VarType::Integer: return std::to_string(v.asInteger());
    case VarType::Long: return std::to_string(v.asLong());
    case VarType::Single: return floatText(v.asSingle(), 7);
    case VarType::Double: return floatText(v.asDouble(), 15);
    case VarType::Currency: return currencyText(v.asCurrency());
    case VarType::Date: return DateText(v.asDate());
    case VarType::String: return v.asString();
    case VarType::Boolean: return v.asBoolean() ? "True" : "False";
    case VarType::Error: return "Error " + std::to_string(v.asError().number);
    case VarType::Object: mismatch();
    }
    mismatch();
}

int16_t CInt(const Variant& v) { return static_cast<int16_t>(toWhole(v, INT16_MIN, INT16_MAX)); }
int32_t CLng(const Variant& v) { return static_cast<int32_t>(toWhole(v, INT32_MIN, INT32_MAX)); }

double CDbl(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Null: nullUse();
    case VarType::Integer: return v.asInteger();
    case VarType::Long: return v.asLong();
    case VarType::Single: return v.asSingle();
    case VarType::Double: return v.asDouble();
    case VarType::Currency: return v.asCurrency().toDouble();
    case VarType::Date: return v.asDate().serial;
    case VarType::String: return textToDouble(v.asString());
    case VarType::Boolean: return v.asBoolean() ? -1.0 : 0.0;
    default: mismatch();
    }
}

float CSng(const Variant& v) {
    if (v.type() == VarType::Single) return v.asSingle();
    double d = CDbl(v);
    if (!(std::fabs(d) <= FLT_MAX)) Raise(errOverflow);  // NaN too
    return static_cast<float>(d);
}

Currency CCur(const Variant& v) {
    switch (v.type()) {
    case VarType::Currency: return v.asCurrency();
    case VarType::Integer: return Currency::fromInt(v.asInteger());
    case VarType::Long: return Currency::fromInt(v.asLong());
    case VarType::Boolean: return Currency::fromInt(v.asBoolean() ? -1 : 0);
    case VarType::String: {
        // Every digit of the text, up to the range of an amount; the other
        // forms a conversion reads ("$", "(...)", "&H") go by way of a Double.
        Currency c;
        if (Currency::parse(v.asString(), c)) return c;
        return Currency::fromDouble(CDbl(v));
    }
    default: return Currency::fromDouble(CDbl(v));
    }
}

DateTime CDate(const Variant& v) {
    switch (v.type()) {
    case VarType::Date: return v.asDate();
    case VarType::Null: nullUse();
    case VarType::String: {
        DateTime d;
        if (!ParseDate(v.asString(), d)) mismatch();
        return d;
    }
    default: {
        double d = CDbl(v);
        // 1 Jan 100 to 31 Dec 9999, the original's range of dates (NaN is outside).
        if (!(d >= -657434.0 && d < 2958466.0)) Raise(errOverflow);
        return DateTime(d);
    }
    }
}

bool CBool(const Variant& v) {
    switch (v.type()) {
    case VarType::Boolean: return v.asBoolean();
    case VarType::String: {
        std::string t = Trim(v.asString());
        if (EqualsNoCase(t, "True")) return true;
        if (EqualsNoCase(t, "False")) return false;
        return textToDouble(t) != 0.0;
    }
    case VarType::Currency: return v.asCurrency().raw != 0;
    default: return CDbl(v) != 0.0;
    }
}

bool IsNumeric(const Variant& v) {
    if (v.isNumeric()) return true;
    if (v.isString()) {
        double d;
        return ParseNumber(v.asString(), d);
    }
    return false;
}

bool IsDate(const Variant& v) {
    if (v.type() == VarType::Date) return true;
    if (v.isString()) {
        DateTime d;
        return ParseDate(v.asString(), d);
    }
    return false;
}

bool IsNull(const Variant& v) { return v.isNull(); }
bool IsEmpty(const Variant& v) { return v.isEmpty(); }

std::string TextOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

Variant Nz(const Variant& v, const Variant& fallback) {
    if (!v.isNull() && !v.isEmpty()) return v;
    return fallback.isEmpty() ? Variant(std::string()) : fallback;
}

Variant ConvertTo(const Variant& v, VarType t) {
    if (t == VarType::Empty) return Variant();
    if (t == VarType::Null) return Variant::Null();
    switch (t) {
    case VarType::Integer: return Variant(CInt(v));
    case VarType::Long: return Variant(CLng(v));
    case VarType::Single: return Variant(CSng(v));
    case VarType::Double: return Variant(CDbl(v));
    case VarType::Currency: return Variant(CCur(v));
    case VarType::Date: return Variant(CDate(v));
    case VarType::String: return Variant(CStr(v));
    case VarType::Boolean: return Variant(CBool(v));
    case VarType::Object:
        if (v.isObject()) return v;
        Raise(errObjectRequired);
    default: mismatch();
    }
}

double Round(double d, int places) {
    if (places < 0) Raise(errInvalidProcCall);
    if (!std::isfinite(d)) Raise(errOverflow);
    // Amounts are rounded for every bill line and report cell: where the
    // double leaves no doubt about the side of the half, the answer comes
    // from it directly, without writing out the digits.
    static const double kScale[] = {1, 10, 100, 1000, 10000};
    if (places <= 4) {
        const double scale = kScale[places];
        const int64_t n = detail::ClearWhole(std::fabs(d) * scale);
        if (n == 0) return 0.0;  // as the digits give it, whatever the sign
        // n and the scale are exact, so the quotient is the double nearest
        // the decimal result, as reading the rounded digits gives.
        if (n > 0) return (d < 0 ? -1.0 : 1.0) * (static_cast<double>(n) / scale);
    }
    return detail::RoundDigits(d, places);
}

Currency Round(Currency c, int places) {
    if (places < 0) Raise(errInvalidProcCall);
    if (places >= 4) return c;
    int64_t unit = 1;
    for (int i = places; i < 4; ++i) unit *= 10;
    int64_t q = c.raw / unit, rem = c.raw % unit;
    if (rem * 2 > unit || (rem * 2 == unit && q % 2 != 0)) ++q;
    if (rem * 2 < -unit || (rem * 2 == -unit && q % 2 != 0)) --q;
    int64_t raw = 0;
    if (__builtin_mul_overflow(q, unit, &raw)) Raise(errOverflow);
    return Currency::fromRaw(raw);
}

double Int(double d) { return std::floor(d); }
double Fix(double d) { return std::trunc(d); }

void PrintTo(const Variant& v, std::ostream* os) {
    *os << TypeName(v);
    if (v.isEmpty() || v.isNull()) return;
    if (v.isObject()) {
        *os << " " << (v.asObject() ? v.asObject()->TypeName() : "Nothing");
        return;
    }
    try {
        *os << " \"" << CStr(v) << "\"";
    } catch (const Error&) {
        *os << " " << CDbl(v);  // NaN or infinite: no text of its own
    }
}

void PrintTo(const Currency& c, std::ostream* os) { *os << CStr(Variant(c)); }

void PrintTo(const DateTime& d, std::ostream* os) { *os << d.toIso() << " (" << d.serial << ")"; }

bool Variant::operator==(const Variant& o) const {
    if (isNull() || o.isNull()) return false;
    if (isEmpty() && o.isEmpty()) return true;
    if (isObject() || o.isObject()) return isObject() && o.isObject() && asObject() == o.asObject();
    if (type() == VarType::Error || o.type() == VarType::Error) return type() == o.type() && asError() == o.asError();
    if (isString() && o.isString()) return asString() == o.asString();
    if (isString() || o.isString()) {
        // Empty against text is the empty text; a number against text compares
        // the text's number, and text that is no number equals no number.
        const Variant& text = isString() ? *this : o;
        const Variant& other = isString() ? o : *this;
        if (other.isEmpty()) return text.asString().empty();
        double d;
        if (!ParseNumber(text.asString(), d)) return CStr(other) == text.asString();
        return CDbl(other) == d;
    }
    if (numericLike(*this) && numericLike(o)) return numericEqual(*this, o);
    return false;
}

}  // namespace rt
