/*
 * Builds document numbers from a stored pattern whose parts are separated by "~". One walk serves
 * both uses: formatting returns the text and leaves the pattern alone, advancing raises the
 * counter and stores the pattern again. The number shown is the counter as it is stored, so a
 * caller formats first and advances afterwards, or a number is skipped.
 */
#include "pos/till/SysVarShim.h"

#include "core/framework/SysVar.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

namespace SysVar {
namespace {
std::string Walk(const std::string& pattern, bool advance) {
    std::string out;
    const rt::DateTime today = rt::Now();
    std::vector<std::string> tokens = rt::Split(pattern, "~");
    for (std::string& t : tokens) {
        if (t.empty()) continue;
        const char kind = t[0];
        const std::string body = t.substr(1);
        if (kind == '!' || kind == '@') out += body;
        else if (kind == '#') {
            if (body == "DD") out += rt::Format(rt::Variant(today), "dd");
            else if (body == "MM") out += rt::Format(rt::Variant(today), "mm");
            else if (body == "YY") out += rt::Format(rt::Variant(today), "yy");
        } else if (kind == '$') {
            long n = static_cast<long>(rt::Val(body));
            if (advance) ++n;
            std::string digits = std::to_string(n);
            // Zeros keep the counter's width: "0009" advances to "0010", while "999" grows to
            // "1000".
            if (digits.size() < body.size()) digits = std::string(body.size() - digits.size(), '0') + digits;
            t = "$" + digits;
            out += digits;
        }
    }
    // Empty and unrecognised parts add no text but stay among the tokens, so the join puts them
    // back in the pattern.
    return advance ? rt::Join(tokens, "~") : out;
}
}  // namespace

std::string FormatNumbering(const std::string& name) {
    const std::string pattern = tol::SysVar::GetVar(name);
    return pattern.empty() ? std::string() : Walk(pattern, false);
}

void AdvanceNumbering(const std::string& name) {
    const std::string pattern = tol::SysVar::GetVar(name);
    if (!pattern.empty()) tol::SysVar::UpdateVar(name, Walk(pattern, true));
}

void SetVar(const std::string& name, const std::string& value) { tol::SysVar::SetVar(name, value); }
}  // namespace SysVar
