#include "core/framework/ColTypes.h"

#include <cassert>
#include <charconv>

#include "core/framework/SqlQuote.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"

namespace tol {

namespace {

// A floating value as the shortest text that reads back as the very number
// the column holds (a Single is stored widened to a double): the ordinary
// text form keeps only seven digits, so a key of 0.1 or 12345678 would never
// find its row. Whole numbers come out as plain digits.
std::string RoundTripText(double d) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    return std::string(buf, end);
}

std::string TextLiteral(const rt::Variant& v) { return SqlQuote(rt::CStr(v)); }
std::string DateLiteral(const rt::Variant& v) { return "#" + JetDateText(rt::CDate(v)) + "#"; }
std::string BooleanLiteral(const rt::Variant& v) { return rt::CBool(v) ? "True" : "False"; }
std::string SingleLiteral(const rt::Variant& v) { return RoundTripText(static_cast<double>(rt::CSng(v))); }
std::string DoubleLiteral(const rt::Variant& v) { return RoundTripText(rt::CDbl(v)); }
std::string IntegerLiteral(const rt::Variant& v) { return rt::CStr(rt::Variant(rt::CInt(v))); }
std::string LongLiteral(const rt::Variant& v) { return rt::CStr(rt::Variant(rt::CLng(v))); }
// An amount with a point before its fraction, whatever the user's decimal
// symbol: the database reads a number so (its ordinary text groups no digits).
std::string CurrencyLiteral(const rt::Variant& v) {
    std::string s = rt::CStr(rt::Variant(rt::CCur(v)));
    size_t symbol = s.rfind(rt::Regional().decimal);
    if (symbol != std::string::npos && symbol > 0) s[symbol] = '.';
    return s;
}
// A Variant column's value keeps its own type and is written as a literal of
// that type: a fraction with its point and every digit, whatever the
// regional settings, as a column of that type writes it.
std::string VariantLiteral(const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::String: return TextLiteral(v);
    case rt::VarType::Date: return DateLiteral(v);
    case rt::VarType::Single: return SingleLiteral(v);
    case rt::VarType::Double: return DoubleLiteral(v);
    case rt::VarType::Currency: return CurrencyLiteral(v);
    case rt::VarType::Boolean: return BooleanLiteral(v);
    case rt::VarType::Empty:
    case rt::VarType::Null: return "Null";
    default: return rt::CStr(v);
    }
}

using Fill = ColTypeFacts::Fill;

const ColTypeFacts kFacts[] = {
    {ColType::Text, "Text", rt::VarType::String, "TEXT", Fill::Empty, Fill::Empty, Fill::Empty, TextLiteral},
    {ColType::Integer, "Integer", rt::VarType::Integer, "SHORT", Fill::Empty, Fill::Empty, Fill::Empty, IntegerLiteral},
    {ColType::Long, "Long", rt::VarType::Long, "LONG", Fill::Empty, Fill::Empty, Fill::Empty, LongLiteral},
    {ColType::Single, "Single", rt::VarType::Single, "SINGLE", Fill::Empty, Fill::Empty, Fill::Empty, SingleLiteral},
    {ColType::Double, "Double", rt::VarType::Double, "DOUBLE", Fill::Empty, Fill::Empty, Fill::Empty, DoubleLiteral},
    {ColType::Currency, "Currency", rt::VarType::Currency, "CURRENCY", Fill::Empty, Fill::Empty, Fill::Empty,
     CurrencyLiteral},
    {ColType::Boolean, "Boolean", rt::VarType::Boolean, "YESNO", Fill::Empty, Fill::Empty, Fill::Empty, BooleanLiteral},
    // A cleared date is today; a Null date is today through Load and the
    // zero date (30 Dec 1899) through LoadList.
    {ColType::Date, "Date", rt::VarType::Date, "DATETIME", Fill::Today, Fill::Today, Fill::ZeroDate, DateLiteral},
    {ColType::Variant, "Variant", rt::VarType::Empty, "VARIANT", Fill::Empty, Fill::Empty, Fill::Empty, VariantLiteral},
};

}  // namespace

const ColTypeFacts& FactsOf(ColType t) {
    const ColTypeFacts& f = kFacts[static_cast<size_t>(t)];
    assert(f.type == t && "the facts table follows the order of ColType");
    return f;
}

rt::VarType VarTypeOf(ColType t) { return FactsOf(t).varType; }

int TextWidth(ColType t, int width) {
    if (t != ColType::Text || width == memo) return 0;
    return width > 0 ? width : 255;
}

std::string JetTypeWord(ColType t, int width) {
    if (t != ColType::Text) return FactsOf(t).jetWord;
    if (width == memo) return "MEMO";
    return "TEXT(" + std::to_string(TextWidth(t, width)) + ")";
}

rt::Variant EmptyValueOf(ColType t) {
    switch (t) {
    case ColType::Text: return rt::Variant(std::string());
    case ColType::Integer: return rt::Variant(int16_t(0));
    case ColType::Long: return rt::Variant(int32_t(0));
    case ColType::Single: return rt::Variant(0.0f);
    case ColType::Double: return rt::Variant(0.0);
    case ColType::Currency: return rt::Variant(rt::Currency());
    case ColType::Boolean: return rt::Variant(false);
    case ColType::Date: return rt::Variant(rt::DateTime());
    case ColType::Variant: return rt::Variant(int16_t(0));
    }
    return rt::Variant();
}

rt::Variant FillValue(ColType t, ColTypeFacts::Fill fill) {
    switch (fill) {
    case Fill::Today: return rt::Variant(rt::Date());
    case Fill::ZeroDate: return rt::Variant(rt::DateTime());
    case Fill::Empty: break;
    }
    return EmptyValueOf(t);
}

rt::Variant CoerceTo(const rt::Variant& v, ColType t) {
    rt::VarType want = VarTypeOf(t);
    if (want == rt::VarType::Empty || v.type() == want) return v;
    return rt::ConvertTo(v, want);
}

}  // namespace tol
