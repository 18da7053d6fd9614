#include "pos/shell/common/FilterRow.h"

#include "platform/runtime/Conversions.h"

namespace FilterRow {

namespace {

// The typed text as a literal of the filter: quotes doubled.
std::string QuotedText(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r;
}

// The typed text as the beginning of a LIKE pattern: each pattern character
// in brackets, so that it matches itself.
std::string LikeLiteral(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '*' || c == '?' || c == '#' || c == '[' || c == '%' || c == '_')
            r += std::string("[") + c + "]";
        else
            r += c;
    }
    return QuotedText(r);
}

}  // namespace

std::string BuildFilter(const std::vector<std::string>& fieldNames, const std::vector<std::string>& texts) {
    std::string filter;
    for (size_t c = 0; c < fieldNames.size() && c < texts.size(); ++c) {
        const std::string& text = texts[c];
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        std::string condition = "[" + fieldNames[c] + "]";
        if (rt::IsNumeric(rt::Variant(text)))
            condition += ">=" + rt::CStr(rt::Variant(rt::Val(text)));
        else if (rt::IsDate(rt::Variant(text)))
            condition += ">'" + QuotedText(text) + "'";
        else
            condition += " LIKE '" + LikeLiteral(text) + "*'";
        if (!filter.empty()) filter += " AND ";
        filter += condition;
    }
    return filter;
}

}  // namespace FilterRow
