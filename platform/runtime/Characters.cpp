/*
 * Walks UTF-8 text one code point at a time. NextCharacter decodes and moves the caller's offset;
 * the counting, cutting and filtering functions loop on it, so they agree on where a character
 * begins. It reads the byte at `at` unchecked, so the loops test the offset first.
 */
#include "platform/runtime/Characters.h"

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t NextCharacter(std::string_view utf8, size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence's length and the least code point it may hold (a longer
    // form of a smaller one is not well-formed).
    const size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                         : lead >= 0xE0 && lead <= 0xEF ? 2
                         : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                        : 0;
    const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    // The mask keeps the lead byte's payload bits: for C3 A9, C3 & 1F gives 3, and (3 << 6) | 29
    // is E9, "é".
    char32_t c = lead & (0x3F >> extra);
    bool ok = extra > 0 && at + extra < utf8.size();
    for (size_t k = 1; ok && k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(utf8[at + k]);
        ok = IsContinuation(b);
        c = (c << 6) | (b & 0x3F);
    }
    // Moving one byte on failure lets the bytes after a bad lead be tried afresh. E0 80 80 decodes
    // to 0, below 0x800, and so becomes three U+FFFD.
    if (!ok || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += extra + 1;
    return c;
}

long CharacterCount(std::string_view utf8) {
    long n = 0;
    for (size_t at = 0; at < utf8.size(); ++n) NextCharacter(utf8, at);
    return n;
}

std::string LeftCharacters(std::string_view utf8, long n) {
    size_t at = 0;
    for (long k = 0; k < n && at < utf8.size(); ++k) NextCharacter(utf8, at);
    return std::string(utf8.substr(0, at));
}

std::optional<char32_t> FirstControlCharacter(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();)
        if (const char32_t c = NextCharacter(utf8, at); IsControlCharacter(c)) return c;
    return std::nullopt;
}

std::string WithoutControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const size_t from = at;
        const char32_t c = NextCharacter(utf8, at);
        if (IsControlCharacter(c)) continue;
        // A U+FFFD really in the text spans three bytes and is copied as it stands; a span of one
        // marks a malformed byte.
        if (c == kReplacement && at - from == 1)
            out += kReplacementUtf8;
        else
            out.append(utf8.substr(from, at - from));
    }
    return out;
}

}  // namespace rt
