#pragma once
// The characters of a UTF-8 text as a text column and a printed line count
// them: one for each code point ("é" is one, an emoji one). Fixed-width
// lines are padded and cut by this count, never inside a character. A byte
// that starts no well-formed character is a character of its own, U+FFFD
// (the printer's code page prints it as "?").
//
// And the one definition of a control character, for what a box stores and
// what a printout takes from the data: C0 (U+0000-U+001F), DEL (U+007F) and
// C1 (U+0080-U+009F, U+009B among them, a CSI of its own). A printer takes
// them as commands (ESC, GS V its paper cut), a terminal too, and a
// spreadsheet or a C routine ends a text at NUL.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The code point at byte `at`, `at` moved past it; U+FFFD for a byte that
// starts no well-formed character (`at` moves one byte).
char32_t NextCharacter(std::string_view utf8, size_t& at);

// The characters of the text.
long CharacterCount(std::string_view utf8);
// The first n characters of the text, whole (all when it has fewer; none
// for n of 0 or less).
std::string LeftCharacters(std::string_view utf8, long n);

constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
// The first control character of the text; none when it holds none.
std::optional<char32_t> FirstControlCharacter(std::string_view utf8);
// The text without its control characters (and with U+FFFD for a byte
// that starts no character): what a printout takes from the data.
std::string WithoutControlCharacters(std::string_view utf8);

}  // namespace rt
