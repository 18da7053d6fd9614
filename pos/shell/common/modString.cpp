#include "pos/shell/common/modString.h"

#include <cmath>

#include "platform/runtime/Characters.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/settings/modSetting.h"

namespace modString {
namespace {

// The rule shared by PadLeft and the number paddings: stars when the text
// does not fit, blanks in front otherwise. A negative width leaves the text
// as it is (the routines trap their own errors and answer the text).
std::string RightAlign(const std::string& text, long width) {
    if (width < 0) return text;
    const long len = rt::CharacterCount(text);
    if (width < len) return rt::String(width, '*');
    return rt::Space(width - len) + text;
}

// A word that is no number is used unchanged by the number paddings. Null
// has no text: like PadLeft, they raise "Invalid use of Null" to the caller.
std::string FormatAsNumber(const rt::Variant& value, const std::string& picture) {
    if (value.isNull()) rt::Raise(rt::errInvalidUseOfNull);
    if (value.isString() && !rt::IsNumeric(value)) return value.asString();
    try {
        return rt::Format(value, picture);
    } catch (const rt::Error&) {
        return rt::CStr(value);
    }
}

}  // namespace

std::string PadLeft(const rt::Variant& value, long width) { return RightAlign(rt::CStr(value), width); }

std::string PadRight(const rt::Variant& value, long width) {
    const std::string text = rt::CStr(value);
    if (width < 0) return text;
    const std::string cut = rt::LeftCharacters(text, width);
    return cut + rt::Space(width - rt::CharacterCount(cut));
}

std::string PadCenter(const rt::Variant& value, long width) {
    const std::string text = rt::CStr(value);
    if (width < 0) return text;
    const double diff = static_cast<double>(width) / 2.0 - static_cast<double>(rt::CharacterCount(text)) / 2.0;
    const long n = static_cast<long>(std::abs(rt::Round(diff)));
    return rt::Space(n) + rt::LeftCharacters(text, width);
}

std::string PadNumber(const rt::Variant& value, long width) {
    const std::string picture = modSetting::GetFormatNumeric();
    return RightAlign(FormatAsNumber(value, picture), width);
}

std::string PadAmount(const rt::Variant& value, long width) {
    return RightAlign(FormatAsNumber(value, "###,###,###,##0.00"), width);
}

std::string PadInteger(const rt::Variant& value, long width) {
    return RightAlign(FormatAsNumber(value, "###########"), width);
}

std::string ZeroPad(const rt::Variant& value, long width) {
    const std::string text = rt::CStr(value);
    if (width < 0) return text;
    try {
        return rt::Format(rt::Variant(rt::Val(text)), rt::String(width, '0'));
    } catch (const rt::Error&) {
        return text;
    }
}

std::string SqlDateTime(const rt::Variant& value) {
    if (value.isNull() || (value.isString() && value.asString().empty())) return "Null";
    return "#" + rt::Format(value, "dd-mmm-yyyy hh:nn:ss") + "#";
}

std::string StripControlChars(const std::string& text) { return rt::WithoutControlCharacters(text); }

std::string WrapWords(const std::string& text, long width) {
    std::string result;
    std::string line;
    for (const std::string& word : rt::Split(text, " ")) {
        line += word + " ";
        if (rt::CharacterCount(line) > width) {
            result += line + "\n";
            line.clear();
        }
    }
    return result + line + "\n";
}

std::string RemoveChars(const std::string& text, const std::string& chars) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string::npos) out += c;
    return out;
}

}  // namespace modString
