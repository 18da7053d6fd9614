/*
 * Checks how values of the various Variant subtypes become text under a picture, a named format or
 * no picture, and through FormatNumber and FormatDateTime. Most tests pass a table to expectAll,
 * which formats each row and compares the text. The regional settings are state shared between
 * tests, so those that change them declare a RegionalScope first, and later tests expect the usual
 * separators again. Pictures already read are kept per thread, which is why one test starts
 * threads of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Regional.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

namespace {

// The picture and the text are borrowed pointers. The rows use string literals, which outlive the
// table; a pointer into a temporary string would not.
struct FormatCase {
    Variant value;
    const char* picture;
    const char* text;
};

// A mismatch doesn't stop the table, so one run shows every failing row. The failure is reported
// at this one place, so the message names the subtype and the picture to identify the row.
void expectAll(std::initializer_list<FormatCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.picture), c.text) << TypeName(c.value) << " with \"" << c.picture << "\"";
}

}  // namespace

// Ties round away from zero here, unlike the half to even of Exact: 2.5 gives 3 and 0.125 gives
// 0.13. Rounding works on the decimal digits, so 2.675 gives 2.68 although its binary value lies
// slightly below the tie.
TEST(FormatNumbers, PicturesOfTheSystem) {
    // A "#" writes nothing for a missing digit, so 0 under "#,###" is empty, yet a point in the
    // picture stays, as in "5.". A value that rounds to zero loses its minus sign. A comma after
    // the last digit place divides by a thousand: 1234567 becomes 1,235. "E-" shows the exponent's
    // sign only when it is negative, "E+" in both cases.
    expectAll({
        {Variant(1234.5), "###,###,###,##0.00", "1,234.50"},
        {Variant(0), "###,###,###,##0.00", "0.00"},
        {Variant(-1234567.891), "###,###,###,##0.00", "-1,234,567.89"},
        {Variant(1234567890123.0), "###,###,###,##0.00", "1,234,567,890,123.00"},
        {Variant(1250000), "#,###", "1,250,000"},
        {Variant(0), "#,###", ""},
        {Variant(0), "###########", ""},
        {Variant(1234.6), "###########", "1235"},
        {Variant(7), "00000", "00007"},
        {Variant(123456), "00000", "123456"},
        {Variant(2.5), "00000", "00003"},
        {Variant(1234.5), "#,##0", "1,235"},
        {Variant(999.5), "#,##0", "1,000"},
        {Variant(1234.567), "#,##0.##", "1,234.57"},
        {Variant(5), "#,##0.##", "5."},
        {Variant(5.1), "#,##0.##", "5.1"},
        {Variant(0.125), "0.00", "0.13"},
        {Variant(2.675), "0.00", "2.68"},
        {Variant(-0.001), "0.00", "0.00"},
        {Variant(0.5), "#.##", ".5"},
        {Variant(12.5), ".00", "12.50"},
        {Variant(12), "0", "12"},
        {Variant(12), "#", "12"},
        {Variant(0), "#", ""},
        {Variant(1234567), "###,###,##0", "1,234,567"},
        {Variant(123456), "000-000", "123-456"},
        {Variant(0.256), "0.0%", "25.6%"},
        {Variant(1234.5), "\"Rp. \"#,##0", "Rp. 1,235"},
        {Variant(1234.5), "\\$#,##0.00", "$1,234.50"},
        {Variant(12345), "0.00E+00", "1.23E+04"},
        {Variant(0.00012), "0.0E-00", "1.2E-04"},
        {Variant(120000), "0.0E-00\" x\"", "1.2E05 x"},
        {Variant(1234567), "#,##0,", "1,235"},
    });
}

// Sections stand for positive, negative, zero and Null, in that order. The negative section gets
// the value without its sign, so -5 under "(0.00)" is "(5.00)" and a minus has to be written in
// the picture. An empty negative section falls back to the first one, and then the minus is added:
// "-5".
TEST(FormatNumbers, Sections) {
    expectAll({
        {Variant(-5), "0.00;(0.00)", "(5.00)"},
        {Variant(5), "0.00;(0.00)", "5.00"},
        {Variant(0), "0.00;(0.00);\"nil\"", "nil"},
        {Variant(-5), "0;;\"nil\"", "-5"},
        {Variant(0), "#,##0;-#,##0;\"-\"", "-"},
        {Variant::Null(), "0;-0;0;\"nil\"", "nil"},
    });
}

// Names match whatever their case, as "currency" shows. Yes/No and its like ask only whether the
// value is zero, and Percent multiplies by a hundred first. A Single is written from its own seven
// digits, so 0.1f is "0.1" and not the longer value it has as a Double.
TEST(FormatNumbers, NamedFormats) {
    expectAll({
        {Variant(1234.5), "Standard", "1,234.50"},
        {Variant(1234.5), "Fixed", "1234.50"},
        {Variant(-0.5), "Fixed", "-0.50"},
        {Variant(0.125), "Percent", "12.50%"},
        {Variant(1234.5), "Currency", "$1,234.50"},
        {Variant(-1234.5), "currency", "($1,234.50)"},
        {Variant(1234.5), "General Number", "1234.5"},
        {Variant(0.1f), "General Number", "0.1"},
        {Variant(3), "Yes/No", "Yes"},
        {Variant(0), "True/False", "False"},
    });
}

// An amount, or numeric text, under the named formats keeps every digit up
// to the limit of an amount (a Double would keep 15).
TEST(FormatNumbers, NamedFormatsKeepEveryDigitOfAnAmount) {
    // The raw counts are ten-thousandths, so 1234567890123456789 is 123456789012345.6789, which
    // has 19 digits. Cut to 15 digits it would end in 345.00 instead of 345.68. INT64_MIN is
    // included because its size without the sign doesn't fit a signed 64-bit integer.
    expectAll({
        {Variant(Currency::fromRaw(INT64_MAX)), "Standard", "922,337,203,685,477.58"},
        {Variant(Currency::fromRaw(INT64_MIN)), "Standard", "-922,337,203,685,477.58"},
        {Variant(Currency::fromRaw(1234567890123456789)), "Standard", "123,456,789,012,345.68"},
        {Variant(Currency::fromRaw(1234567890123456789)), "Fixed", "123456789012345.68"},
        {Variant(Currency::fromRaw(1234567890123456789)), "Currency", "$123,456,789,012,345.68"},
        {Variant(Currency::fromRaw(-1234567890123456789)), "Currency", "($123,456,789,012,345.68)"},
        {Variant(std::string("123456789012345.6789")), "Standard", "123,456,789,012,345.68"},
        {Variant(std::string("123456789012345.6789")), "#,##0.0000", "123,456,789,012,345.6789"},
    });
    // FormatNumber writes two places unless told otherwise; with four, the whole amount shows.
    EXPECT_EQ(FormatNumber(Variant(Currency::fromRaw(1234567890123456789))), "123,456,789,012,345.68");
    EXPECT_EQ(FormatNumber(Variant(Currency::fromRaw(1234567890123456789)), 4), "123,456,789,012,345.6789");
}

// Text that reads as a number is formatted as one, and other text comes back unchanged. True
// counts as -1, and a date under a number picture shows its day number. An empty Variant is 0
// under a number picture but gives no text under a date picture, while Null gives none under a
// plain number picture.
TEST(FormatNumbers, ValuesOfEverySubtype) {
    // A raw amount of -5 is -0.0005, a tie at three places, and rounds away from zero to -0.001.
    // At -4 it rounds to zero and the minus goes too. The Single product 0.05f * 3.0f is taken at
    // seven digits, so the places after 0.15 are zeros and not binary remainders.
    expectAll({
        {Variant("1234.5"), "#,##0.00", "1,234.50"},
        {Variant(" 1,234.5 "), "#,##0.00", "1,234.50"},
        {Variant("abc"), "#,##0.00", "abc"},
        {Variant(Currency::fromRaw(12345678)), "#,##0.00", "1,234.57"},
        {Variant(Currency::fromRaw(12345)), "0.0000", "1.2345"},
        {Variant(Currency::fromRaw(INT64_MAX)), "#,##0.0000", "922,337,203,685,477.5807"},
        {Variant(Currency::fromRaw(-5)), "0.000", "-0.001"},
        {Variant(Currency::fromRaw(-4)), "0.000", "0.000"},
        {Variant(true), "0", "-1"},
        {Variant(0.05f * 3.0f), "0.00000000", "0.15000000"},
        {Variant(), "#,##0.00", "0.00"},
        {Variant(), "dd-mmm-yyyy", ""},
        {Variant::Null(), "#,##0.00", ""},
        {Variant(DateTime(36526.75)), "0.00", "36526.75"},
    });
}

// The outcome depends on the subtype alone: a Single shows its short digits, True its name, and a
// date both date and time. Null gives empty text here and no error.
TEST(FormatNumbers, NoPictureIsCStr) {
    expectAll({
        {Variant(1234.5), "", "1234.5"},
        {Variant(0.1f), "", "0.1"},
        {Variant(true), "", "True"},
        {Variant(DateTime::fromParts(2006, 12, 25, 14, 30, 5)), "", "12/25/2006 2:30:05 PM"},
        {Variant("x"), "", "x"},
        {Variant(), "", ""},
        {Variant::Null(), "", ""},
    });
}

// A Double that is no number or is infinite (a REAL read from a database
// file can be one) has no text under any picture: Format raises Overflow, as
// the original's arithmetic does for such a result.
TEST(FormatNumbers, NaNAndInfinityAreAnOverflowUnderEveryPicture) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Single, Double and Date can each hold such a value, so all three are tried.
    const Variant values[] = {Variant(nan),
                              Variant(inf),
                              Variant(-inf),
                              Variant(static_cast<float>(nan)),
                              Variant(static_cast<float>(-inf)),
                              Variant(DateTime(nan)),
                              Variant(DateTime(inf))};
    // The list covers number, date and text pictures as well as named formats. The last picture is
    // pure literal text and never needs the value's digits, and Yes/No could answer without them,
    // yet both must raise the error.
    const char* pictures[] = {"",
                              "#,##0.00",
                              "###,###,###,##0.00",
                              "###########",
                              "0.00E+00",
                              "0.00%",
                              "General Number",
                              "Currency",
                              "Fixed",
                              "Standard",
                              "Percent",
                              "Scientific",
                              "Yes/No",
                              "True/False",
                              "On/Off",
                              "General Date",
                              "Short Date",
                              "Long Date",
                              "dd-mmm-yyyy hh:nn:ss",
                              "hh:nn",
                              "@",
                              ">",
                              "\"x\""};
    for (const Variant& v : values)
        for (const char* picture : pictures)
            EXPECT_EQ(errorOf([&] { Format(v, picture); }), 6) << TypeName(v) << " with \"" << picture << "\"";
    // These functions take a format argument or a default instead of a picture, so they are
    // checked separately, with places and date format both given and left out.
    EXPECT_EQ(errorOf([&] { FormatNumber(Variant(nan)); }), 6);
    EXPECT_EQ(errorOf([&] { FormatNumber(Variant(inf), 0); }), 6);
    EXPECT_EQ(errorOf([&] { FormatDateTime(Variant(nan)); }), 6);
    EXPECT_EQ(errorOf([&] { FormatDateTime(Variant(DateTime(nan)), 2); }), 6);
}

// "m" is the month unless it stands next to a time part: after "hh:" or before ":ss" it means
// minutes, so "hh:mm" gives 14:07 while "mm/dd/yy" gives 12/05/06. "n" always means minutes. An
// AM/PM mark switches the hour to the twelve-hour clock, where half past midnight is 12:30, and
// the mark keeps the letter case of the picture. Digits such as "23:59" are copied as they stand.
TEST(FormatDates, PicturesOfTheSystem) {
    // The parts are chosen to differ: day 5 and month 12 show a swap, hour 14 tells the two clocks
    // apart, and the one-digit day, minute and second show whether zeros are padded.
    Variant d(DateTime::fromParts(2006, 12, 5, 14, 7, 3));
    // A date without a time part must still write 00:00:00 when the picture asks for the time.
    Variant midnight(DateTime::fromParts(2026, 1, 9));
    expectAll({
        {d, "dd-mmm-yyyy hh:nn:ss", "05-Dec-2006 14:07:03"},
        {midnight, "dd-mmm-yyyy hh:nn:ss", "09-Jan-2026 00:00:00"},
        {d, "dd-mmm-yy", "05-Dec-06"},
        {d, "dd-MMM-yy", "05-Dec-06"},
        {d, "dd-mmm-yy hh:nn", "05-Dec-06 14:07"},
        {d, "dd-mmm-yy 23:59", "05-Dec-06 23:59"},
        {d, "mm/dd/yy", "12/05/06"},
        {d, "YYMMDD", "061205"},
        {d, "YYYYMMDD", "20061205"},
        {d, "MMDD", "1205"},
        {d, "HHNN", "1407"},
        {d, "YYMMDDHHNNSS", "061205140703"},
        {d, "hh:nn", "14:07"},
        {d, "hh:mm", "14:07"},
        {d, "h:mm AM/PM", "2:07 PM"},
        {d, "hh:mm am/pm", "02:07 pm"},
        {d, "h:mm a/p", "2:07 p"},
        {d, "dd/mm/yyyy", "05/12/2006"},
        {d, "mmmm", "December"},
        {d, "ddd", "Tue"},
        {d, "dddd d mmmm yyyy", "Tuesday 5 December 2006"},
        {d, "m/d/yyyy", "12/5/2006"},
        {d, "mm:ss", "07:03"},
        {d, "q", "4"},
        {d, "\\Y yyyy \"at\" h", "Y 2006 at 14"},
        {Variant(DateTime::fromParts(2006, 12, 5, 0, 30, 0)), "h:nn AM/PM", "12:30 AM"},
    });
}

// Medium Time pads the hour to two digits and leaves out the seconds, Long Time does neither, and
// Short Time uses the 24-hour clock.
TEST(FormatDates, NamedFormats) {
    Variant d(DateTime::fromParts(2006, 12, 5, 14, 7, 3));
    expectAll({
        {d, "General Date", "12/5/2006 2:07:03 PM"},
        {d, "Long Date", "Tuesday, December 5, 2006"},
        {d, "Medium Date", "05-Dec-06"},
        {d, "Short Date", "12/5/2006"},
        {d, "Long Time", "2:07:03 PM"},
        {d, "Medium Time", "02:07 PM"},
        {d, "Short Time", "14:07"},
    });
}

// A number is read as a day count whose fraction is the time: 36526 is 1 January 2000, and .5 is
// noon. Text may hold a date or such a number. Text that is neither comes back unchanged, without
// an error.
TEST(FormatDates, TextAndNumbersAsDates) {
    expectAll({
        {Variant("12/5/2006 14:07"), "dd-mmm-yyyy hh:nn:ss", "05-Dec-2006 14:07:00"},
        {Variant("not a date"), "dd-mmm-yyyy hh:nn:ss", "not a date"},
        {Variant(36526.5), "dd-mmm-yyyy hh:nn", "01-Jan-2000 12:00"},
        {Variant("36526"), "dd-mmm-yyyy", "01-Jan-2000"},
    });
}

// Characters fill the "@" places from the right, so "ab" in four places gets two blanks in front;
// "!" fills from the left instead. "&" leaves nothing for a missing character. Text longer than
// its places is kept whole: "abcdef" under "@@@" loses nothing.
TEST(FormatText, Placeholders) {
    expectAll({
        {Variant("abc"), ">", "ABC"},
        {Variant("ABC"), "<", "abc"},
        {Variant("ab"), "@@@@", "  ab"},
        {Variant("ab"), "!@@@@", "ab  "},
        {Variant("ab"), "&&&&", "ab"},
        {Variant("abcdef"), "@@@", "abcdef"},
        {Variant("123456"), "@@@-@@@", "123-456"},
    });
}

TEST(FormatRegional, SeparatorsAndShortDateFollowTheSettings) {
    // Must come before the settings are changed and live to the end of the test, because later
    // tests count on the usual separators.
    RegionalScope keep;
    Regional().decimal = ',';
    Regional().grouping = '.';
    Regional().shortDate = "dd/MM/yyyy";
    // In a picture "." and "," always mark the decimal point and the grouping, whatever the
    // settings. Only the characters written follow the settings.
    EXPECT_EQ(Format(Variant(1234.5), "#,##0.00"), "1.234,50");
    EXPECT_EQ(Format(Variant(DateTime::fromParts(2006, 12, 5)), "Short Date"), "05/12/2006");
    EXPECT_EQ(FormatNumber(Variant(1234.5)), "1.234,50");
}

// Each thread keeps the pictures it has read. A picture's text must come out
// the same whether the picture was read by this call or kept from an earlier
// one: each case runs twice on a thread of its own (nothing kept yet), then
// the table runs twice on this thread, through more pictures than are kept,
// so that some are dropped and read again. Pictures that differ by a
// character sit side by side.
TEST(FormatPictures, SameTextWhetherThePictureIsReadNowOrKept) {
    // Several rows go beyond the digits a value has: 1.0 / 3 gives fifteen threes and then zeros,
    // and the Single 16777216 gives 16,777,220 from its seven digits. A semicolon that is escaped
    // or quoted doesn't begin a new section. Pictures such as "0.00" return with other subtypes
    // and signs, so what is kept must not depend on the value it was first used with.
    const std::vector<FormatCase> cases = {
        {Variant(1234567.0), "#,##0", "1,234,567"},
        {Variant(1234567.0), "#,##0 ", "1,234,567 "},
        {Variant(1234567.0), "#,##0.0", "1,234,567.0"},
        {Variant(12.5), "0.00", "12.50"},
        {Variant(12.5), "0.000", "12.500"},
        {Variant(12.5), "0.0%", "1250.0%"},
        {Variant(-12.5), "0.00", "-12.50"},
        {Variant(0.1 + 0.2), "0.00000000000000", "0.30000000000000"},
        {Variant(0.05 * 3), "0.0000000000000000", "0.1500000000000000"},
        {Variant(1.0 / 3), "0.000000000000000000", "0.333333333333333000"},
        {Variant(123456789012345.0), "#,##0", "123,456,789,012,345"},
        {Variant(1234567890123456.0), "0", "1234567890123460"},
        {Variant(999999999999999.5), "#,##0", "1,000,000,000,000,000"},
        {Variant(1e20), "#,##0", "100,000,000,000,000,000,000"},
        {Variant(9.995), "0.00", "10.00"},
        {Variant(99.995), "#,##0.00", "100.00"},
        {Variant(1234.5678), "#,##0.000", "1,234.568"},
        {Variant(0.000123), "0.000000", "0.000123"},
        {Variant(0.5), "0", "1"},
        {Variant(-2.5), "0", "-3"},
        {Variant(1234.56f), "#,##0.00", "1,234.56"},
        {Variant(0.1f), "0.000000000", "0.100000000"},
        {Variant(16777216.0f), "#,##0", "16,777,220"},
        {Variant(int16_t{-32768}), "#,##0", "-32,768"},
        {Variant(Currency::fromRaw(123455)), "0.00", "12.35"},
        {Variant("12.5"), "0.00", "12.50"},
        {Variant(0.125), "0%", "13%"},
        {Variant(-0.125), "0.00%;(0.00%)", "(12.50%)"},
        {Variant(1234567890), "#,##0,,", "1,235"},
        {Variant(0), "0.00E+00", "0.00E+00"},
        {Variant(-0.00012345), "0.000E-00", "-1.235E-04"},
        {Variant(7), "\"No. \"000\" pcs\"", "No. 007 pcs"},
        {Variant(12.5), "0.00\\;\"a;b\"0", "12.50;a;b0"},
        {Variant(-3), "#,##0;(#,##0);\"zero\";\"none\"", "(3)"},
        {Variant(), "#,##0;(#,##0);\"zero\";\"none\"", "zero"},
        {Variant::Null(), "#,##0;(#,##0);\"zero\";\"none\"", "none"},
        {Variant::Null(), "#,##0;(#,##0);\"zero\"", ""},
        {Variant(1234.5), "@@@@@@@@", "  1234.5"},
        {Variant(), "@", ""},
        {Variant(), "Standard", "0.00"},
        {Variant(), "Yes/No", "No"},
        {Variant(), "Short Date", ""},
        {Variant(1234.5), "STANDARD", "1,234.50"},
        {Variant(-1234.5), "fixed", "-1234.50"},
        {Variant(DateTime(36526.75)), "Fixed", "36526.75"},
        {Variant(1.5), "Scientific", "1.50E+00"},
        {Variant(2), "On/Off", "On"},
        {Variant(36526.5), "Medium Date", "01-Jan-00"},
        {Variant(36526.5), "dd-mmm-yyyy hh:nn", "01-Jan-2000 12:00"},
    };
    auto where = [](const FormatCase& c) { return TypeName(c.value) + " with \"" + c.picture + "\""; };
    for (const auto& c : cases) {
        std::string read, kept;
        // The new thread has no pictures kept, so the first call has to read this one and the
        // second can find it. The join ends the thread before the two strings are compared, so
        // they need no lock.
        std::thread([&] {
            read = Format(c.value, c.picture);
            kept = Format(c.value, c.picture);
        }).join();
        EXPECT_EQ(read, c.text) << where(c) << ", picture read";
        EXPECT_EQ(kept, c.text) << where(c) << ", picture kept";
    }
    // This works only while the table holds more different pictures than a thread keeps. With too
    // many rows removed, no picture would be dropped and read again.
    for (int pass = 1; pass <= 2; ++pass)
        for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.picture), c.text) << where(c) << ", pass " << pass;
}

// The separators and the currency symbol are the settings' at the moment of
// writing, not those in force when the picture was first read.
TEST(FormatRegional, SettingsChangedBetweenTwoCallsWithTheSamePicture) {
    RegionalScope keep;
    // These first calls get the pictures read under the usual settings. Without them the calls
    // after the change would read the pictures afresh and prove nothing about kept ones.
    EXPECT_EQ(Format(Variant(1234567.5), "#,##0.00"), "1,234,567.50");
    EXPECT_EQ(Format(Variant(-1234.5), "Currency"), "($1,234.50)");
    EXPECT_EQ(FormatNumber(Variant(1234.5)), "1,234.50");
    Regional().decimal = ',';
    Regional().grouping = '.';
    Regional().currencySymbol = "Rp";
    // The picture is the same as before the change, so separators stored along with it would show
    // here as "1,234,567.50".
    EXPECT_EQ(Format(Variant(1234567.5), "#,##0.00"), "1.234.567,50");
    EXPECT_EQ(Format(Variant(-1234.5), "Currency"), "(Rp1.234,50)");
    EXPECT_EQ(FormatNumber(Variant(1234.5)), "1.234,50");
    // A second change shows that the settings are looked up at each call and not just once more
    // after the first change.
    Regional().decimal = '.';
    Regional().grouping = ' ';
    EXPECT_EQ(Format(Variant(1234567.5), "#,##0.00"), "1 234 567.50");
}

TEST(FormatFunctions, FormatNumberAndFormatDateTime) {
    EXPECT_EQ(FormatNumber(Variant(1234.5)), "1,234.50");
    // With zero places the point goes as well, and the tie 1234.5 rounds away from zero.
    EXPECT_EQ(FormatNumber(Variant(1234.5), 0), "1,235");
    EXPECT_EQ(FormatNumber(Variant(-0.5), 1), "-0.5");
    EXPECT_EQ(FormatNumber(Variant("12")), "12.00");
    DateTime d = DateTime::fromParts(2006, 12, 5, 14, 7, 3);
    EXPECT_EQ(FormatDateTime(Variant(d)), "12/5/2006 2:07:03 PM");
    // The format number 2 gives the short date and 4 the 24-hour time; with none given, both date
    // and time are written.
    EXPECT_EQ(FormatDateTime(Variant(d), 2), "12/5/2006");
    EXPECT_EQ(FormatDateTime(Variant(d), 4), "14:07");
}
