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

std::string SqlLiteral(const rt::Variant& value, ColType type) { return FactsOf(type).literal(value); }

std::string KeyTextOf(const rt::Variant& value) { return rt::CStr(value); }

}  // namespace tol
