/*
 * Turns values into the text of Jet statements: SqlLiteral leaves the form to the column type's
 * own facts, and the date and key texts differ in whose regional settings they follow.
 */
#include "core/framework/SqlQuote.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"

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

std::string KeyTextOf(const rt::Variant& value) {
    // A date's text follows the regional settings as they are now.
    if (value.type() == rt::VarType::Date) return rt::DateText(value.asDate());
    return rt::CStr(value);
}

std::string JetDateText(const rt::DateTime& d) {
    // Built once, at the first call, and only read afterwards.
    static const rt::RegionalSettings us = rt::UnitedStates();
    return rt::DateText(d, us);
}

}  // namespace tol
