#include "platform/ado/PostgresValues.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Conversions.h"

namespace ado {

namespace {

// "-123.4500" as an amount, exactly; false when it is no decimal number.
bool pgAmount(const char* s, rt::Currency& out) {
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    __int128 whole = 0;
    int places = 0;
    bool point = false, digits = false;
    for (; *s; ++s) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        if (*s < '0' || *s > '9') return false;
        digits = true;
        if (point && places == 4) continue;  // the column keeps four places; more are never stored
        whole = whole * 10 + (*s - '0');
        if (point) ++places;
        if (whole > static_cast<__int128>(INT64_MAX) * 10) rt::Raise(rt::errOverflow);
    }
    for (; places < 4; ++places) whole *= 10;
    if (whole > INT64_MAX) rt::Raise(rt::errOverflow);
    out = rt::Currency::fromRaw(static_cast<int64_t>(negative ? -whole : whole));
    return digits;
}

rt::Variant pgWhole(const char* s) {
    if (std::strpbrk(s, ".eE")) return rt::Variant(std::strtod(s, nullptr));
    return rt::Variant(static_cast<int64_t>(std::strtoll(s, nullptr, 10)));
}

// The shortest text that reads back as the same double (1.1, not 1.1000000000000001).
// (The text of printf's %.15g, %.16g or %.17g, made without its locale and stream work.)
std::string pgDecimal(double d) {
    char buf[40];
    char* end = buf;
    for (int digits = 15; digits <= 17; ++digits) {
        end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, digits).ptr;
        double back = 0;
        std::from_chars(buf, end, back);
        if (back == d) break;
    }
    return std::string(buf, end);
}

// "-12.3400": an amount with its four places, exactly.
std::string pgAmountText(rt::Currency c) {
    const int64_t r = c.raw;
    const bool negative = r < 0;
    const uint64_t u = negative ? 0 - static_cast<uint64_t>(r) : static_cast<uint64_t>(r);
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, u / 10000).ptr;
    const uint64_t places = u % 10000;
    *end++ = '.';
    for (uint64_t unit = 1000; unit > 0; unit /= 10) *end++ = static_cast<char>('0' + places / unit % 10);
    std::string out;
    out.reserve(static_cast<size_t>(end - buf) + 1);
    if (negative) out += '-';
    out.append(buf, end);
    return out;
}

// bytea's text form ("\x6279746573") as the bytes it holds: a string of
// bytes, as SQLite gives a BLOB. Another form (the old escape form) stays text.
rt::Variant pgBytes(const char* s, int length) {
    if (length < 2 || s[0] != '\\' || s[1] != 'x') return rt::Variant(std::string(s, static_cast<size_t>(length)));
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string bytes;
    bytes.reserve(static_cast<size_t>(length - 2) / 2);
    for (int i = 2; i + 1 < length; i += 2) bytes += static_cast<char>(nibble(s[i]) << 4 | nibble(s[i + 1]));
    return rt::Variant(std::move(bytes));
}

// A VARIANT column's value: the server keeps any value there as its text.
// It reads back as SQLite gives it from a column of that type (numeric
// affinity): a text that is a number in decimal form ("503", " 007", "1.",
// "12.5", "1e3") as that number, a whole one as a whole number; a stored
// date as a date; anything else as the text.
rt::Variant pgStored(const char* s, int length) {
    const std::string text(s, static_cast<size_t>(length));
    const size_t b = text.find_first_not_of(' ');
    const size_t e = text.find_last_not_of(' ');
    size_t i = b;
    bool whole = true;
    if (i != std::string::npos && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = 0;
    auto run = [&] {
        size_t n = 0;
        while (i <= e && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++n;
        return n;
    };
    if (b != std::string::npos) {
        digits = run();
        if (i <= e && text[i] == '.') {
            ++i;
            whole = false;
            digits += run();
        }
        if (digits && i <= e && (text[i] == 'e' || text[i] == 'E')) {
            ++i;
            whole = false;
            if (i <= e && (text[i] == '-' || text[i] == '+')) ++i;
            if (!run()) digits = 0;
        }
    }
    if (digits && i == e + 1) {
        const std::string number = text.substr(b, e - b + 1);
        if (whole) {
            errno = 0;
            const long long n = std::strtoll(number.c_str(), nullptr, 10);
            if (errno != ERANGE) return rt::Variant(static_cast<int64_t>(n));
        }
        const double d = std::strtod(number.c_str(), nullptr);
        if (std::nearbyint(d) == d && std::fabs(d) < 9.2e18) return rt::Variant(static_cast<int64_t>(d));
        return rt::Variant(d);
    }
    rt::DateTime d;
    if (text.size() == 19 && text[4] == '-' && text[10] == ' ' && rt::DateTime::fromIso(text, d)) return rt::Variant(d);
    return rt::Variant(text);
}

}  // namespace

DataTypeEnum PgFieldType(PgOid type, int typmod, bool& typed) {
    typed = true;
    switch (type) {
    case kPgBool: return adBoolean;
    case kPgInt2: return adSmallInt;
    case kPgInt4: return adInteger;
    case kPgInt8: typed = false; return adInteger;
    case kPgFloat4: return adSingle;
    case kPgFloat8: return adDouble;
    case kPgNumeric:
        // NUMERIC(19,4) is the Currency column; a sum or other expression is a Double, as on SQLite.
        return typmod == ((19 << 16) | 4) + 4 ? adCurrency : adDouble;
    case kPgDate:
    case kPgTimestamp: return adDate;
    case kPgBytea: return adLongVarBinary;
    default: return adVarWChar;
    }
}

rt::Variant PgTextVariant(const char* s, int length, DataTypeEnum type, bool typed) {
    if (!typed) return type == adVariant ? pgStored(s, length) : pgWhole(s);
    switch (type) {
    case adBoolean:
        if (*s == 't') return rt::Variant(true);
        if (*s == 'f') return rt::Variant(false);
        return rt::Variant(std::strtod(s, nullptr) != 0);
    case adSmallInt:
    case adUnsignedTinyInt:
    case adInteger: return WholeFieldValue(pgWhole(s), type);
    case adSingle: return rt::Variant(static_cast<float>(std::strtod(s, nullptr)));
    case adDouble:
    case adNumeric: return rt::Variant(std::strtod(s, nullptr));
    case adCurrency: {
        rt::Currency c;
        if (pgAmount(s, c)) return rt::Variant(c);
        return rt::Variant(std::string(s, static_cast<size_t>(length)));
    }
    case adDate: {
        rt::DateTime d;
        std::string iso(s, static_cast<size_t>(length));
        if (iso.size() == 10) iso += " 00:00:00";
        if (rt::DateTime::fromIso(iso.substr(0, 19), d)) return rt::Variant(d);
        return rt::Variant(iso);
    }
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: return pgBytes(s, length);
    default: return rt::Variant(std::string(s, static_cast<size_t>(length)));
    }
}

PgParameter PgBytesParameter(const std::string& bytes) {
    static const char hex[] = "0123456789abcdef";
    PgParameter p;
    p.type = kPgBytea;
    p.text.reserve(2 + bytes.size() * 2);
    p.text = "\\x";
    for (unsigned char c : bytes) {
        p.text += hex[c >> 4];
        p.text += hex[c & 15];
    }
    return p;
}

PgParameter PgVariantParameter(const rt::Variant& v) {
    PgParameter p;
    switch (v.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null: p.null = true; break;
    case rt::VarType::Boolean:
        p.type = kPgInt2;
        p.text = v.asBoolean() ? "-1" : "0";
        break;
    case rt::VarType::Integer:
        p.type = kPgInt8;
        p.text = std::to_string(v.asInteger());
        break;
    case rt::VarType::Long:
        p.type = kPgInt8;
        p.text = std::to_string(v.asLong());
        break;
    case rt::VarType::Single:
        p.type = kPgFloat8;
        p.text = pgDecimal(v.asSingle());
        break;
    case rt::VarType::Double:
        p.type = kPgFloat8;
        p.text = pgDecimal(v.asDouble());
        break;
    case rt::VarType::Currency:
        p.type = kPgNumeric;
        p.text = pgAmountText(v.asCurrency());
        break;
    case rt::VarType::Date:
        p.type = kPgTimestamp;
        p.text = v.asDate().toIso();
        break;
    case rt::VarType::String: p.text = v.asString(); break;  // the server infers it: citext beside a text column
    default: throw Error(dbErrTypeMismatch, "Type mismatch.", "Field");
    }
    return p;
}

PgParameter PgLiteralParameter(const SqlLiteral& lit, bool likePattern) {
    PgParameter p;
    switch (lit.kind) {
    // A whole number takes the type of what it is compared with (a VARIANT
    // column is text): the server infers it.
    case SqlLiteral::Integer: p.text = std::to_string(lit.i); break;
    case SqlLiteral::Real:
        p.type = kPgNumeric;
        p.text = lit.s;
        break;  // every digit as written
    case SqlLiteral::Date:
        p.type = kPgTimestamp;
        p.text = lit.s;
        break;
    case SqlLiteral::Text: p.text = likePattern ? JetLikePattern(lit.s) : lit.s; break;
    }
    return p;
}

PgParameter PgNumberAsText(const SqlLiteral& lit) {
    PgParameter p;
    p.text = pgDecimal(lit.d);
    return p;
}

namespace {

// A real as SQLite writes it as a text: 15 digits, a fraction always shown
// (10.0, 1.0e+20, -1.5).
std::string sqliteRealText(double d) {
    if (!std::isfinite(d)) return d < 0 ? "-Inf" : "Inf";
    if (d == 0) return "0.0";  // -0.0 too
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    std::string text = buf;
    const size_t exponent = std::min(text.find('e'), text.size());
    if (text.find('.') == std::string::npos) text.insert(exponent, ".0");
    return text;
}

}  // namespace

PgParameter PgNumberAsSqliteText(const SqlLiteral& lit) {
    PgParameter p;
    int64_t whole = 0;
    const char* const first = lit.s.data();
    const char* const last = first + lit.s.size();
    const std::from_chars_result read = std::from_chars(first, last, whole);
    if (lit.s.find_first_of(".eE") == std::string::npos && read.ec == std::errc() && read.ptr == last) {
        p.text = std::to_string(whole);  // a whole number SQLite reads as one
    } else {
        p.text = sqliteRealText(lit.d);
    }
    return p;
}

PgParameter PgVariantAsSqliteText(const rt::Variant& v) {
    PgParameter p;
    switch (v.type()) {
    case rt::VarType::Boolean: p.text = v.asBoolean() ? "-1" : "0"; break;
    case rt::VarType::Integer: p.text = std::to_string(v.asInteger()); break;
    case rt::VarType::Long: p.text = std::to_string(v.asLong()); break;
    case rt::VarType::Single: p.text = sqliteRealText(v.asSingle()); break;
    case rt::VarType::Double: p.text = sqliteRealText(v.asDouble()); break;
    case rt::VarType::Currency: p.text = sqliteRealText(v.asCurrency().toDouble()); break;
    case rt::VarType::Date: p.text = v.asDate().toIso(); break;
    default: return PgVariantParameter(v);
    }
    return p;
}

PgParameter PgComparedNumber(const SqlLiteral& lit, Counterpart against) {
    const bool whole = lit.kind == SqlLiteral::Integer;
    switch (against) {
    case Counterpart::Number:
        if (!whole) return PgLiteralParameter(lit, false);
        return {kPgInt8, false, std::to_string(lit.i)};
    case Counterpart::Text: return whole ? PgLiteralParameter(lit, false) : PgNumberAsSqliteText(lit);
    case Counterpart::Variant: return {kPgFloat8, false, whole ? std::to_string(lit.i) : lit.s};
    case Counterpart::Unknown: break;
    }
    return PgLiteralParameter(lit, false);
}

}  // namespace ado
