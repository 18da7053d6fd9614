#include "core/framework/SqlQuote.h"

#include "platform/runtime/Conversions.h"

namespace tol {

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
