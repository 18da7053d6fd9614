// Padding, date literals, control characters and the amount in words.
#include <gtest/gtest.h>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/common/modNumeric.h"
#include "pos/shell/common/modString.h"
#include "tests/pos/ShellFixture.h"

using rt::Variant;

namespace {

// Checks the text helpers of the till: padding to a width, date literals, removal of control
// characters, word wrapping, amounts in words, and amounts read from typed text. Most tests walk a
// table of inputs and exact expected texts, so a failing row doesn't stop the rows after it. The
// padding rows name their routine as a string, which Pad turns into a call. Tests on ShellFixture
// use what it provides, the settings text and the recorder of message boxes; the others need only
// their arguments.
struct PadCase {
    const char* routine;
    Variant value;
    long width;
    std::string expected;
};

std::string Pad(const PadCase& c) {
    // Held as a std::string so that == compares the characters; on two const char* it would
    // compare addresses.
    const std::string r = c.routine;
    if (r == "PadLeft") return modString::PadLeft(c.value, c.width);
    if (r == "PadRight") return modString::PadRight(c.value, c.width);
    if (r == "PadCenter") return modString::PadCenter(c.value, c.width);
    if (r == "PadAmount") return modString::PadAmount(c.value, c.width);
    if (r == "PadInteger") return modString::PadInteger(c.value, c.width);
    if (r == "PadNumber") return modString::PadNumber(c.value, c.width);
    // Any name not matched above ends here, so a misspelt routine in a table row would silently
    // test ZeroPad.
    return modString::ZeroPad(c.value, c.width);
}

}  // namespace

class PaddingTest : public ShellFixture {};

TEST_F(PaddingTest, CasesTable) {
    // Text longer than its width is treated differently by each routine: PadLeft and PadAmount
    // answer stars, PadRight cuts, ZeroPad keeps every digit. PadCenter puts half the difference
    // in front, a half going to the even number, and adds no blanks behind: "ABCDE" in 40 gives 35
    // / 2 = 17.5, so 18 blanks.
    const PadCase cases[] = {
        {"PadLeft", Variant("ABCDEF"), 4, "****"},
        {"PadLeft", Variant("ABCDEF"), 6, "ABCDEF"},
        {"PadLeft", Variant("ABCDEF"), 8, "  ABCDEF"},
        {"PadLeft", Variant(int32_t(42)), 5, "   42"},
        {"PadLeft", Variant("ABC"), -1, "ABC"},  // a negative width answers the text
        {"PadRight", Variant("ABCDEF"), 4, "ABCD"},
        {"PadRight", Variant("AB"), 5, "AB   "},
        {"PadRight", Variant("AB"), -3, "AB"},
        {"PadCenter", Variant("ABCDEFGHIJKLMN"), 10, "  ABCDEFGHIJ"},             // 14 chars in 10: 2 blanks, cut
        {"PadCenter", Variant("ABCDE"), 40, std::string(18, ' ') + "ABCDE"},      // 17.5 -> 18
        {"PadCenter", Variant("ABCDEFG"), 40, std::string(16, ' ') + "ABCDEFG"},  // 16.5 -> 16
        // Widths count characters, not bytes, and a cut falls between characters.
        {"PadRight", Variant("Caf\xC3\xA9 Latt\xC3\xA9"), 12, "Caf\xC3\xA9 Latt\xC3\xA9  "},
        {"PadRight", Variant("Caf\xC3\xA9 Latt\xC3\xA9"), 4, "Caf\xC3\xA9"},
        {"PadRight", Variant("\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD"), 6,
         "\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD  "},
        {"PadRight", Variant("\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4\xE9\xB8\xAD"), 3,
         "\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4"},
        {"PadLeft", Variant("Caf\xC3\xA9"), 6, "  Caf\xC3\xA9"},
        {"PadLeft", Variant("Caf\xC3\xA9"), 3, "***"},
        {"PadCenter", Variant("Caf\xC3\xA9"), 8, "  Caf\xC3\xA9"},
        {"PadCenter", Variant("\xE5\x8C\x97\xE4\xBA\xAC\xE7\x83\xA4"), 2, "\xE5\x8C\x97\xE4\xBA\xAC"},
        {"PadAmount", Variant(1234.5), 12, "    1,234.50"},
        {"PadAmount", Variant(0.0), 6, "  0.00"},
        {"PadAmount", Variant(1234567.0), 5, "*****"},
        {"PadAmount", Variant("kopi"), 6, "  kopi"},  // a word is used unchanged
        {"PadInteger", Variant(0.0), 4, "    "},
        {"PadInteger", Variant(int32_t(1234)), 6, "  1234"},
        {"PadNumber", Variant(1234.5), 10, "  1,234.50"},
        {"ZeroPad", Variant(int32_t(7)), 5, "00007"},
        {"ZeroPad", Variant("abc"), 5, "00000"},
        {"ZeroPad", Variant("12abc"), 4, "0012"},
        {"ZeroPad", Variant(int32_t(123456)), 3, "123456"},
    };
    for (const PadCase& c : cases) EXPECT_EQ(Pad(c), c.expected) << c.routine << " width " << c.width;
}

TEST_F(PaddingTest, PadNumberFollowsTheTillsNumberFormat) {
    // This picture has no decimals, unlike the two that PadNumber shows in the table above: 1234.4
    // becomes "1,234", five characters, so three blanks fill the width of 8.
    WriteIniText("[Main]\nFormatNumeric=#,##0\n");
    EXPECT_EQ(modString::PadNumber(Variant(1234.4), 8), "   1,234");  // rounded to the picture
}

// Null has no text: every padding routine hands "Invalid use of Null" to its
// caller rather than printing blanks where an amount belongs.
TEST_F(PaddingTest, NullIsNoText) {
    for (const char* routine :
         {"PadLeft", "PadRight", "PadCenter", "PadAmount", "PadNumber", "PadInteger", "ZeroPad"}) {
        // Set back to 0 for each routine, so one that throws nothing fails the comparison instead
        // of passing on the error of the routine before it.
        long number = 0;
        try {
            Pad({routine, Variant::Null(), 12, ""});
        } catch (const rt::Error& e) {
            number = e.Number;
        }
        EXPECT_EQ(number, rt::errInvalidUseOfNull) << routine;
    }
}

TEST(SqlDateTime, LiteralsAndNull) {
    // The bare word, without # marks or quotes, is what SQL reads as a missing value; an empty
    // text gives the same.
    EXPECT_EQ(modString::SqlDateTime(Variant::Null()), "Null");
    EXPECT_EQ(modString::SqlDateTime(Variant("")), "Null");
    // The month is written as a name, so 5 December cannot be read as 12 May.
    EXPECT_EQ(modString::SqlDateTime(Variant(rt::DateTime::fromParts(2026, 12, 5, 14, 7, 0))),
              "#05-Dec-2026 14:07:00#");
    EXPECT_EQ(modString::SqlDateTime(Variant(rt::DateTime::fromParts(2026, 1, 31))), "#31-Jan-2026 00:00:00#");
}

// Every control character goes (C0, DEL, C1), whatever else the text holds.
TEST(StripControlChars, DropsC0DelAndC1AndKeepsEveryOtherCharacter) {
    // Literals are split after some escapes because \x takes every hex digit that follows: "\x1be"
    // would be one escape. The C1 characters are two bytes in UTF-8, \xC2\x80 to \xC2\x9F, while
    // \xC2\xA0 just beyond them stays. Bytes such as \x8C inside a Chinese character must stay
    // too, so a filter working byte by byte would fail here.
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb\nc\rd\x1b"
         "e\x1c"
         "f\x1f",
         "abcdef"},
        {"Budi\x1b@\x1dV1\x01Santoso", "Budi@V1Santoso"},
        {"x\x7f\xC2\x80\xC2\x85\xC2\x9b"
         "2J\xC2\x9f",
         "x2J"},
        {"Caf\xC3\xA9 \xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x98\x80 \xC2\xA0",
         "Caf\xC3\xA9 \xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x98\x80 \xC2\xA0"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(modString::StripControlChars(in), out) << in;
}

TEST(WrapWords, LinesEndWithBlankAndLineFeed) {
    // The width is no upper limit for a line: "tiga empat" has 10 characters at width 8 and stays
    // together. The text ends with one more line feed after that of its last line.
    EXPECT_EQ(modString::WrapWords("satu dua tiga empat", 8), "satu dua \ntiga empat \n\n");
}

TEST(AmountInWords, WorkedExamples) {
    // One is "Se-" before puluh, belas, ratus and ribu but "Satu" before juta and above; 101000 is
    // "Seratus satu ribu", since only a thousands group of exactly 1 gives "Seribu". Hundredths
    // round half to even, 34.5 to 34 and 35.5 to 36, and may carry: 2.999 becomes 3.00, "Tiga". An
    // amount below one has no words before its fraction, only the blank, while one that rounds to
    // nothing is "Nol".
    const std::pair<double, const char*> cases[] = {
        {0, "Nol"},
        {11, "Sebelas"},
        {12, "Dua belas"},
        {10, "Sepuluh"},
        {100, "Seratus"},
        {115, "Seratus lima belas"},
        {1000, "Seribu"},
        {1001, "Seribu satu"},
        {1500.50, "Seribu lima ratus 50/100"},
        {21000, "Dua puluh satu ribu"},
        {101000, "Seratus satu ribu"},
        {1000000, "Satu juta"},
        {1001000, "Satu juta seribu"},
        {2011000, "Dua juta sebelas ribu"},
        {1234567, "Satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh"},
        {1000000000, "Satu milyard"},
        {2000000000000.0, "Dua trilyun"},
        {0.25, " 25/100"},
        {0.05, " 5/100"},
        // Whole hundredths: a change of 2.833 is 83/100, never 83.3/100.
        {2.833, "Dua 83/100"},
        {0.345, " 34/100"},
        {0.355, " 36/100"},
        {2.999, "Tiga"},
        {0.004, "Nol"},
        {922337203685477.0,
         "Sembilan ratus dua puluh dua trilyun tiga ratus tiga puluh tujuh milyard dua ratus tiga "
         "juta enam ratus delapan puluh lima ribu empat ratus tujuh puluh tujuh"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(modEtc::AmountInWords(rt::Currency::fromDouble(amount)), words) << amount;
}

TEST(AmountInWords, NegativeAmountFails) { EXPECT_THROW(modEtc::AmountInWords(rt::Currency::fromInt(-5)), rt::Error); }

class TextToCurrencyTest : public ShellFixture {};

TEST_F(TextToCurrencyTest, TypedAmounts) {
    EXPECT_EQ(modNumeric::TextToCurrency("  "), rt::Currency());
    EXPECT_EQ(modNumeric::TextToCurrency("1,234.50"), rt::Currency::fromDouble(1234.5));
    // Checked before the bad text is tried: neither blank text, which counts as zero, nor a
    // thousands comma may bring up a box.
    EXPECT_EQ(rec_->Count(), 0u);
    // Text that is no amount: the error box, then its leading number.
    EXPECT_EQ(modNumeric::TextToCurrency("12abc"), rt::Currency::fromInt(12));
    // Stops the test if no box was recorded, because the lines below read the last one.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(rec_->Last().prompt.rfind("This program has error: ", 0), 0u);
}

TEST(NullToDefault, OnlyNullIsReplaced) {
    EXPECT_EQ(modNumeric::NullToDefault(Variant::Null(), Variant(int32_t(5))), Variant(int32_t(5)));
    // A default-built Variant is Empty, which is distinct from Null and therefore passes through
    // unreplaced.
    EXPECT_TRUE(modNumeric::NullToDefault(Variant(), Variant(int32_t(5))).isEmpty());
    EXPECT_EQ(modNumeric::NullToDefault(Variant("x"), Variant(int32_t(5))), Variant("x"));
}
