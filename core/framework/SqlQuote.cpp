#include "core/framework/SqlQuote.h"

#include <charconv>

#include "platform/runtime/Conversions.h"

namespace tol {

namespace {
// A floating key as the shortest text that reads back as the very number the
// column holds (a Single is stored widened to a double): the ordinary text
// form keeps only seven digits, so 0.1 or 12345678 would never find its row.
// Whole numbers come out as plain digits.
std::string RoundTripText(double d) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    return std::string(buf, end);
}
}  // namespace

std::string SqlQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string SqlLiteral(const rt::Variant& value, ColType type) {
    switch (type) {
    case ColType::Text: return SqlQuote(rt::CStr(value));
    case ColType::Date: return "#" + rt::CStr(rt::Variant(rt::CDate(value))) + "#";
    case ColType::Boolean: return rt::CBool(value) ? "True" : "False";
    case ColType::Single: return RoundTripText(static_cast<double>(rt::CSng(value)));
    case ColType::Double: return RoundTripText(rt::CDbl(value));
    case ColType::Variant:
        if (value.isString()) return SqlQuote(value.asString());
        if (value.type() == rt::VarType::Date) return "#" + rt::CStr(value) + "#";
        if (value.isNull() || value.isEmpty()) return "Null";
        return rt::CStr(value);
    default: return rt::CStr(rt::ConvertTo(value, VarTypeOf(type)));
    }
}

std::string KeyTextOf(const rt::Variant& value) { return rt::CStr(value); }

}  // namespace tol
