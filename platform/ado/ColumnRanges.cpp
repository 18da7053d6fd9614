#include "platform/ado/ColumnRanges.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ado/JetTypes.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Conversions.h"

namespace ado {

namespace {

struct WholeRange {
    DataTypeEnum type;
    int64_t lo, hi;
};

// Byte, Integer and Long, as Jet holds them.
const WholeRange kWhole[] = {
    {adUnsignedTinyInt, 0, 255},
    {adSmallInt, INT16_MIN, INT16_MAX},
    {adInteger, INT32_MIN, INT32_MAX},
};

// The checked types other than text, in the order CheckFailure tries them.
const DataTypeEnum kRanged[] = {adUnsignedTinyInt, adSmallInt, adInteger, adCurrency};

const char kCheckFailed[] = "CHECK constraint failed: ";

const WholeRange* wholeRange(DataTypeEnum type) {
    for (const WholeRange& r : kWhole)
        if (r.type == type) return &r;
    return nullptr;
}

std::string decimalText(double d, int places) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", places, d);
    return buf;
}

// " (whole numbers from -32768 to 32767)": what the type holds, for a message.
std::string rangeText(DataTypeEnum type) {
    if (const WholeRange* r = wholeRange(type))
        return " (whole numbers from " + std::to_string(r->lo) + " to " + std::to_string(r->hi) + ")";
    if (type == adCurrency)
        return " (amounts from -" + decimalText(kExactAmountLimit, 0) + " to " + decimalText(kExactAmountLimit, 0) +
               ", what the database stores exactly)";
    return "";
}

// The name in double quotes that starts at `at` (a doubled quote inside is one).
bool quotedName(const std::string& s, size_t at, std::string& name) {
    if (at >= s.size() || s[at] != '"') return false;
    name.clear();
    for (size_t i = at + 1; i < s.size(); ++i) {
        if (s[i] != '"') {
            name += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == '"') {
            name += '"';
            ++i;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ExactlyStorable(rt::Currency amount) {
    const int64_t limit = static_cast<int64_t>(kExactAmountLimit) * rt::Currency::Scale;
    return amount.raw >= -limit && amount.raw <= limit;
}

std::string ColumnCheck(const std::string& column, DataTypeEnum type, long width) {
    const std::string name = QuoteSqlName(column);
    if (IsTextType(type)) return width > 0 ? "CHECK(length(" + name + ")<=" + std::to_string(width) + ")" : "";
    // The clause starts with its bound: SQLite names a failed CHECK by its
    // text, and a text starting with a quoted name would be cut to that name.
    if (type == adCurrency) {
        const std::string limit = decimalText(kExactAmountLimit, 0);
        return "CHECK(-" + limit + "<=" + name + " AND " + name + "<=" + limit + ")";
    }
    // A fraction is read rounded half to even, so the bounds lie half a unit
    // outside the range: -32768.5 reads as -32768, 32767.5 as 32768.
    if (const WholeRange* r = wholeRange(type))
        return "CHECK(" + decimalText(static_cast<double>(r->lo) - 0.5, 1) + "<=" + name + " AND " + name + "<" +
               decimalText(static_cast<double>(r->hi) + 0.5, 1) + ")";
    return "";
}

rt::Variant WholeFieldValue(const rt::Variant& value, DataTypeEnum type) {
    const WholeRange* r = wholeRange(type);
    if (!r) rt::Raise(rt::errTypeMismatch);
    if (type == adInteger) return rt::Variant(rt::CLng(value));
    int16_t v = rt::CInt(value);
    if (v < r->lo || v > r->hi) rt::Raise(rt::errOverflow);
    return rt::Variant(v);
}

std::optional<Error> CheckFailure(const std::string& message) {
    const size_t prefix = std::strlen(kCheckFailed);
    if (message.compare(0, prefix, kCheckFailed) != 0) return std::nullopt;
    const std::string clause = "CHECK(" + message.substr(prefix) + ")";
    std::string column;
    if (!quotedName(clause, clause.find('"'), column)) return std::nullopt;
    size_t le = clause.rfind("<=");
    long width = le == std::string::npos ? 0 : std::strtol(clause.c_str() + le + 2, nullptr, 10);
    if (width > 0 && clause == ColumnCheck(column, adVarWChar, width))
        return Error(dbErrFail,
                     "The field '" + column +
                         "' is too small to accept the amount of data you attempted to add "
                         "(at most " +
                         std::to_string(width) + " characters).",
                     "SQLite");
    for (DataTypeEnum type : kRanged)
        if (clause == ColumnCheck(column, type, 0)) return WriteOverflow(column, type);
    return std::nullopt;
}

Error WriteOverflow(const std::string& column, DataTypeEnum type) {
    const std::string field = column.empty() ? "the field" : "field '" + column + "'";
    return Error(rt::errOverflow,
                 "Overflow: the value for " + field + " is out of its type's range" + rangeText(type) + ".", "SQLite");
}

Error FieldReadError(const rt::Error& conversion, const std::string& field, DataTypeEnum type) {
    if (conversion.Number == rt::errOverflow)
        return Error(rt::errOverflow,
                     "Overflow: the value stored in field '" + field + "' is out of its type's range" +
                         (wholeRange(type) ? rangeText(type) : "") + ".",
                     "Field");
    return Error(dbErrTypeMismatch, "Type mismatch: the value stored in field '" + field + "' is no number.", "Field");
}

}  // namespace ado
