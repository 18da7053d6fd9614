// The characters of a UTF-8 text: counted and cut whole, and the control
// characters that no stored text and no printout of data holds.
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/Characters.h"

namespace {

// A text, its characters, its first two characters, its first control
// character and the text without its control characters.
struct CharactersCase {
    const char* what;
    std::string text;
    // A byte that belongs to no valid character counts as one by itself, so the three bytes of a
    // surrogate half count 3.
    long count;
    std::string firstTwo;
    // Unset when there is none; a NUL is a find of its own, with the value 0.
    std::optional<char32_t> control;
    // Broken bytes are also replaced here, each by U+FFFD, even when the text holds no control
    // character.
    std::string without;
};

}  // namespace

TEST(Characters, CountCutAndControlCharacters) {
    // A lone 0x9B byte is broken UTF-8, not the control character U+009B, which is written C2 9B.
    const std::string bad("\x9b", 1), replaced = "\xEF\xBF\xBD", beijing = "\xE5\x8C\x97\xE4\xBA\xAC";
    const CharactersCase cases[] = {
        {"plain", "Kopi", 4, "Ko", {}, "Kopi"},
        {"accents of two bytes", "Caf\xC3\xA9 Latt\xC3\xA9", 10, "Ca", {}, "Caf\xC3\xA9 Latt\xC3\xA9"},
        {"Chinese of three bytes", beijing, 2, beijing, {}, beijing},
        {"an emoji of four bytes", "\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80x", {}, "\xF0\x9F\x98\x80x"},
        {"tab", "a\tb", 3, "a\t", 0x09, "ab"},
        {"escape and the paper cut", "A\x1b@\x1dV1", 6, "A\x1b", 0x1B, "A@V1"},
        {"NUL", std::string("a\0b", 3), 3, std::string("a\0", 2), 0x00, "ab"},
        {"file and unit separators", "\x1c\x1f", 2, "\x1c\x1f", 0x1C, ""},
        {"DEL", "x\x7f", 2, "x\x7f", 0x7F, "x"},
        {"C1: CSI", "a\xC2\x9bJ", 3, "a\xC2\x9b", 0x9B, "aJ"},
        {"C1: the first and the last", "\xC2\x80-\xC2\x9f", 3, "\xC2\x80-", 0x80, "-"},
        {"no C1: the no-break space", "\xC2\xA0", 1, "\xC2\xA0", {}, "\xC2\xA0"},
        {"a byte that starts no character", "a" + bad + "b", 3, "a" + bad, {}, "a" + replaced + "b"},
        {"a character cut short", "a\xC3", 2, "a\xC3", {}, "a" + replaced},
        {"a longer form of ESC", "\xC0\x9B", 2, "\xC0\x9B", {}, replaced + replaced},
        {"a surrogate half", "\xED\xA0\x80", 3, "\xED\xA0", {}, replaced + replaced + replaced},
    };
    for (const CharactersCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::CharacterCount(c.text), c.count);
        EXPECT_EQ(rt::LeftCharacters(c.text, 2), c.firstTwo);
        EXPECT_EQ(rt::LeftCharacters(c.text, 0), "");
        // A limit beyond the end gives the text back unchanged, broken bytes included; cutting
        // does not repair.
        EXPECT_EQ(rt::LeftCharacters(c.text, 99), c.text);
        EXPECT_EQ(rt::FirstControlCharacter(c.text), c.control);
        EXPECT_EQ(rt::WithoutControlCharacters(c.text), c.without);
        // Cleaning must leave no control character behind, for broken input too: C0 9B becomes two
        // replacement characters, not an ESC.
        EXPECT_FALSE(rt::FirstControlCharacter(rt::WithoutControlCharacters(c.text)));
    }
}
