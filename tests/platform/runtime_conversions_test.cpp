/*
 * Pins down how Variants turn into text, numbers, dates and Booleans, how numbers are rounded, and
 * which error number each failure raises. Most tests are tables of an input and its expected
 * result, run in a loop; errorOf turns a raised error into its number: 5 for a bad argument, 6 for
 * overflow, 13 for a type mismatch, 94 for Null. Text conversions read the current regional
 * settings, which all tests share. Two tests compare against a second way of computing the same
 * answer, over many generated values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"
#include "tests/platform/ErrorOf.h"
#include "tests/support/RoundingCases.h"

using namespace rt;
using rt::test::errorOf;

namespace {

struct TextCase {
    Variant value;
    const char* text;
};

}  // namespace

// A Single shows up to 7 digits and a Double up to 15, and a number with more digits before the
// point takes the exponent form: 12345678 as a Single becomes 1.234568E+07. Currency holds
// ten-thousandths, so raw 12345000 is 1234.5. A date at midnight shows no time, and a time on day
// zero, 12/30/1899, shows no date; when both are zero the time is shown.
TEST(CStr, WritesEachSubtypeAsTheOriginal) {
    const TextCase cases[] = {
        {Variant(), ""},
        {Variant(int16_t(-32768)), "-32768"},
        {Variant(123456), "123456"},
        {Variant(0.1f), "0.1"},
        {Variant(CSng(Variant(0.1))), "0.1"},
        {Variant(1.0f / 3.0f), "0.3333333"},
        {Variant(12345678.0f), "1.234568E+07"},
        {Variant(0.1 + 0.2), "0.3"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(1e16), "1E+16"},
        {Variant(1.5e-5), "1.5E-05"},
        {Variant(0.0001), "0.0001"},
        {Variant(-2.5), "-2.5"},
        {Variant(-0.0), "0"},
        {Variant(Currency::fromRaw(12345000)), "1234.5"},
        {Variant(Currency::fromRaw(-1)), "-0.0001"},
        {Variant(Currency::fromInt(7)), "7"},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(DateTime::fromParts(2006, 12, 25)), "12/25/2006"},
        {Variant(DateTime::fromParts(2006, 12, 25, 14, 30, 5)), "12/25/2006 2:30:05 PM"},
        {Variant(DateTime::fromParts(1899, 12, 30, 13, 30, 0)), "1:30:00 PM"},
        {Variant(DateTime(0.0)), "12:00:00 AM"},
        {Variant(DateTime::fromParts(2026, 1, 5, 0, 0, 1)), "1/5/2026 12:00:01 AM"},
        {Variant("text"), "text"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), c.text) << TypeName(c.value);
}

// A Double's and a Single's text is C's "%.15G" and "%.7G" (the original's
// digits and its exponent form), written here from the rounded digits: the
// same text over halves, near-halves, amounts, every power of ten and its
// neighbours, and spread values, on both sides of zero.
TEST(CStr, FloatingTextIsPrintfsG) {
    // The precision is passed as an argument for the star, so one helper serves both 15 and 7
    // digits.
    auto printed = [](double d, int precision) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*G", precision, d);
        return std::string(buf);
    };
    std::vector<double> values = testsupport::RoundingCases();
    for (int e = -30; e <= 30; ++e) {
        const double p = std::pow(10.0, e);
        // The nearest doubles on either side of a power of ten are where rounding can carry into a
        // new digit and change the exponent; 1e300 just gives the upward direction.
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 0.99999995, p * 9.9999999999999995,
                         p * 1.5, p * 123.456789})
            values.push_back(v);
    }
    uint64_t seed = 42;
    for (int i = 0; i < 4000; ++i) {
        // A fixed seed gives the same values on every run, so a failure can be repeated. The
        // unsigned product wraps around by design of the language.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits divided by 2^53 give a fraction from 0 up to but not including 1, with
        // no rounding.
        const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(seed % 41) - 20));
    }
    for (double v : values) {
        // Zero is left out because printf writes negative zero as -0, while CStr writes 0.
        if (v == 0.0) continue;
        for (double d : {v, -v}) {
            EXPECT_EQ(CStr(Variant(d)), printed(d, 15)) << d;
            const float f = static_cast<float>(d);
            // A double can become infinite or zero as a Single: the first raises Overflow in CStr,
            // the second has the same sign difference as above.
            if (std::isfinite(f) && f != 0.0f) {
                EXPECT_EQ(CStr(Variant(f)), printed(f, 7)) << f;
            }
        }
    }
}

TEST(CStr, FollowsTheRegionalDecimalAndDate) {
    // The settings below are shared state, and other tests count on the decimal point, so the
    // changes must not outlive this test. Keep this line ahead of them.
    RegionalScope keep;
    Regional().decimal = ',';
    Regional().grouping = '.';
    Regional().shortDate = "dd/MM/yyyy";
    EXPECT_EQ(CStr(Variant(1.5)), "1,5");
    EXPECT_EQ(CStr(Variant(Currency::fromRaw(15000))), "1,5");
    EXPECT_EQ(CStr(Variant(DateTime::fromParts(2006, 12, 5))), "05/12/2006");
    // The text under other settings, given by name, whatever the current ones.
    EXPECT_EQ(DateText(DateTime::fromParts(2006, 12, 5, 14, 5, 0), UnitedStates()), "12/5/2006 2:05:00 PM");
    // Under these settings the point groups and the comma is the decimal sign; Val on the next
    // line stops at the comma instead.
    EXPECT_DOUBLE_EQ(CDbl(Variant("1.234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(Val("1,5"), 1.0);  // Val knows only the point
}

TEST(CStr, NullIsInvalidUseOfNull) {
    EXPECT_EQ(errorOf([] { CStr(Variant::Null()); }), 94);
}

// An input and the whole number it gives, or the error it raises.
struct WholeCase {
    Variant value;
    long expected;  // or the error number when err is set
    bool err = false;
};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and overflows. Text is trimmed
// and its grouping dropped, so " 1,234.5 " is 1234.5 and gives 1234. A Boolean True is -1, but the
// text "True" is no number.
TEST(CInt, RoundsHalfToEvenAndChecksRange) {
    const WholeCase cases[] = {
        {Variant(2.5), 2},
        {Variant(3.5), 4},
        {Variant(-2.5), -2},
        {Variant(-3.5), -4},
        {Variant(0.5), 0},
        {Variant(1.5), 2},
        {Variant(2.4999), 2},
        {Variant(2.51), 3},
        {Variant(true), -1},
        {Variant(false), 0},
        {Variant(), 0},
        {Variant("12"), 12},
        {Variant(" 1,234.5 "), 1234},
        {Variant("-7.5"), -8},
        {Variant(Currency::fromRaw(25000)), 2},
        {Variant(Currency::fromRaw(35000)), 4},
        {Variant(32767.4), 32767},
        {Variant(-32768.0), -32768},
        {Variant(32767.5), 6, true},
        {Variant(40000), 6, true},
        {Variant("abc"), 13, true},
        {Variant(""), 13, true},
        {Variant("True"), 13, true},
        {Variant::Null(), 94, true},
    };
    for (const auto& c : cases) {
        // The message of an error case leaves out CStr, because that would itself raise for the
        // Null case.
        if (c.err)
            EXPECT_EQ(errorOf([&] { CInt(c.value); }), c.expected) << TypeName(c.value);
        else
            EXPECT_EQ(CInt(c.value), c.expected) << TypeName(c.value) << " " << CStr(c.value);
    }
}

TEST(CLng, RoundsHalfToEvenAndChecksRange) {
    EXPECT_EQ(CLng(Variant(2147483647.0)), 2147483647);
    EXPECT_EQ(CLng(Variant(100000.5)), 100000);
    EXPECT_EQ(CLng(Variant(100001.5)), 100002);
    // Four hexadecimal digits are read as a signed 16-bit number, so FFFF is -1, not 65535.
    EXPECT_EQ(CLng(Variant("&HFFFF")), -1);
    // January 1, 2000 is day 36526 and 18:00 is three quarters of a day; 36526.75 rounds up.
    EXPECT_EQ(CLng(Variant(DateTime::fromParts(2000, 1, 1, 18, 0, 0))), 36527);
    // The half goes to the even 2147483648, one above the largest Long.
    EXPECT_EQ(errorOf([] { CLng(Variant(2147483647.5)); }), 6);
    EXPECT_EQ(errorOf([] { CLng(Variant(-3e9)); }), 6);
}

// The raw value counts ten-thousandths. 0.00015 is 1.5 of them and gives 2; 0.00025 is 2.5 and
// gives 2 as well.
TEST(CCur, RoundsHalfToEvenAtTheFourthPlace) {
    const struct {
        double in;
        int64_t raw;
    } cases[] = {
        {0.00005, 0},     {0.00015, 2},   {0.00025, 2},      {-0.00015, -2},
        {1.23456, 12346}, {2.675, 26750}, {0.1 + 0.2, 3000}, {922337203685477.0, 9223372036854770000},
    };
    for (const auto& c : cases) EXPECT_EQ(CCur(Variant(c.in)).raw, c.raw) << c.in;
    EXPECT_EQ(CCur(Variant("1,234.50")).raw, 12345000);
    EXPECT_EQ(CCur(Variant("$12.3456")).raw, 123456);
    EXPECT_EQ(CCur(Variant(0.1f)).raw, 1000);
    // 1e15 would need a raw value of 1e19, more than a signed 64-bit integer holds.
    EXPECT_EQ(errorOf([] { CCur(Variant(1e15)); }), 6);
    EXPECT_EQ(errorOf([] { CCur(Variant("12a")); }), 13);
}

TEST(CSngCDbl, KeepTheirPrecision) {
    // A Single rate times a Long amount is a Double product of the Single's
    // binary value: it lies just above the half and rounds up, where the
    // Double rate's product is the exact half and rounds to even.
    double viaSingle = static_cast<double>(CSng(Variant(0.05))) * 18810;
    double viaDouble = 0.05 * 18810;
    EXPECT_NE(viaSingle, viaDouble);
    // 0.05 as a Single is about 0.0500000007, which makes the product about 940.500014 instead of
    // 940.5.
    EXPECT_EQ(Round(viaSingle), 941);
    EXPECT_EQ(Round(viaDouble), 940);
    EXPECT_EQ(CSng(Variant("0.1")), 0.1f);
    EXPECT_DOUBLE_EQ(CDbl(Variant("1.5E+3")), 1500.0);
    // Parentheses around a number, or a minus after it, make it negative.
    EXPECT_DOUBLE_EQ(CDbl(Variant("(12.5)")), -12.5);
    EXPECT_DOUBLE_EQ(CDbl(Variant("12.5-")), -12.5);
    EXPECT_DOUBLE_EQ(CDbl(Variant(true)), -1.0);
    EXPECT_EQ(errorOf([] { CSng(Variant(1e300)); }), 6);
    EXPECT_EQ(errorOf([] { CDbl(Variant("1 2")); }), 13);
    EXPECT_EQ(errorOf([] { CDbl(Variant("12/25/2006")); }), 13);
}

// Text is read as True or False in any case, or else as a number. Any value but zero is true,
// without rounding first: 0.1 and a Currency of 0.0001 both count.
TEST(CBool, ReadsNumbersAndTrueFalseText) {
    EXPECT_TRUE(CBool(Variant("true")));
    EXPECT_TRUE(CBool(Variant("TRUE")));
    EXPECT_FALSE(CBool(Variant("False")));
    EXPECT_TRUE(CBool(Variant("-1")));
    EXPECT_FALSE(CBool(Variant("0")));
    EXPECT_TRUE(CBool(Variant(0.1)));
    EXPECT_FALSE(CBool(Variant(0)));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_TRUE(CBool(Variant(Currency::fromRaw(1))));
    EXPECT_EQ(errorOf([] { CBool(Variant("yes")); }), 13);
    EXPECT_EQ(errorOf([] { CBool(Variant::Null()); }), 94);
}

// Blanks, tabs and line breaks are skipped even between digits, so "1 2" gives 12 where CDbl
// raises 13. Reading stops at the first character that cannot continue the number: "12.5.3" gives
// 12.5, and "1E" gives 1 because no exponent digits follow. Both E and D mark an exponent. &HFFFF
// is -1, but &H10000 has five digits and stays 65536.
TEST(Val, ReadsTheLeadingNumberAndNeverFails) {
    const struct {
        const char* in;
        double out;
    } cases[] = {
        {"  12abc", 12},    {"abc", 0},    {"", 0},          {"1 2", 12},  {" - 3.5x", -3.5}, {"1,234", 1},
        {".5", 0.5},        {"1e3", 1000}, {"1E", 1},        {"2d2", 200}, {"&HFF", 255},     {"&HFFFF", -1},
        {"&H10000", 65536}, {"&O17", 15},  {"12.5.3", 12.5}, {"+7", 7},    {"\t4\n2", 42},    {"-", 0},
        {"0.05", 0.05},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
}

// The half is judged on the decimal digits, not on the binary value: 2.675 is stored slightly
// below the half and still gives 2.68, because 7 is odd. 1.005 gives 1.0, since the 0 before the
// half is even.
TEST(Round, HalfToEvenOnTheDecimalValue) {
    const struct {
        double in;
        int places;
        double out;
    } cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {1.005, 2, 1.0},
        {12.5, 0, 12},
        {13.5, 0, 14},
        {100000 * 0.1, 0, 10000},
        {95000 * 0.05, 0, 4750},
        {94500 * 0.1, 0, 9450},
        {-0.4, 0, 0},
        {1234.5678, 3, 1234.568},
        {0.5 * 25, 0, 12},
        {0.5 * 27, 0, 14},
        {1e20, 2, 1e20},
        {0.0, 2, 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round(c.in, c.places), c.out) << c.in << " " << c.places;
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);
}

// Raw 125000 is 12.5 and rounds to 12, raw 120000; raw 1250 is 0.125 and gives 0.12 at two places.
// Four places leave the value as it is, being all that Currency holds.
TEST(Round, CurrencyStaysExact) {
    const struct {
        int64_t raw;
        int places;
        int64_t out;
    } cases[] = {
        {125000, 0, 120000}, {135000, 0, 140000}, {-125000, 0, -120000}, {1250, 2, 1200},
        {1350, 2, 1400},     {12345, 4, 12345},   {12345, 3, 12340},     {-1, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Round(Currency::fromRaw(c.raw), c.places).raw, c.out) << c.raw;
    // Int goes down to the next lower whole number, Fix cuts toward zero; they differ for negative
    // fractions.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.5), 2);
}

// NaN and the infinities are no values of the original language (its
// arithmetic raises Overflow instead of making one); a conversion that meets
// one raises the same error rather than reading garbage.
TEST(Conversions, NaNAndInfinityAreAnOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Variant values[] = {Variant(nan), Variant(inf), Variant(-inf)};
    const struct {
        const char* name;
        std::function<void(const Variant&)> call;
    } conversions[] = {
        {"CStr", [](const Variant& v) { CStr(v); }},
        {"CInt", [](const Variant& v) { CInt(v); }},
        {"CLng", [](const Variant& v) { CLng(v); }},
        {"CSng", [](const Variant& v) { CSng(v); }},
        {"CCur", [](const Variant& v) { CCur(v); }},
        {"CDate", [](const Variant& v) { CDate(v); }},
        {"Round", [](const Variant& v) { Round(CDbl(v), 2); }},
        {"ConvertTo String", [](const Variant& v) { ConvertTo(v, VarType::String); }},
        {"ConvertTo Date", [](const Variant& v) { ConvertTo(v, VarType::Date); }},
    };
    for (const Variant& v : values)
        for (const auto& c : conversions) EXPECT_EQ(errorOf([&] { c.call(v); }), 6) << c.name << " of " << CDbl(v);
    // The casts keep NaN and infinity, so a Single must be refused just as a Double is.
    for (float f : {static_cast<float>(nan), static_cast<float>(-inf)}) {
        EXPECT_EQ(errorOf([&] { CStr(Variant(f)); }), 6);
        EXPECT_EQ(errorOf([&] { CLng(Variant(f)); }), 6);
        EXPECT_EQ(errorOf([&] { CCur(Variant(f)); }), 6);
        EXPECT_EQ(errorOf([&] { CDate(Variant(f)); }), 6);
    }
    // A date whose serial is no number cannot be read as a date.
    EXPECT_EQ(errorOf([&] { CStr(Variant(DateTime(nan))); }), 6);
    EXPECT_EQ(errorOf([&] { DateTime(inf).Year(); }), 6);
    // This serial is finite, but far beyond any day count an integer can hold, so testing for NaN
    // and infinity alone would not be enough.
    EXPECT_EQ(errorOf([&] { DateTime(-1e300).toIso(); }), 6);
}

// Empty counts as a number, matching its conversion to 0. A Date value does not, although CLng
// converts one. IsDate checks the calendar, so February 29 fails in 2005, which is no leap year,
// and a plain number is not taken for a date.
TEST(IsNumericIsDate, FollowTheConversions) {
    EXPECT_TRUE(IsNumeric(Variant("1,234.50")));
    EXPECT_TRUE(IsNumeric(Variant(" -12 ")));
    EXPECT_TRUE(IsNumeric(Variant("&H1F")));
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_FALSE(IsNumeric(Variant("")));
    EXPECT_FALSE(IsNumeric(Variant("12abc")));
    EXPECT_FALSE(IsNumeric(Variant::Null()));
    EXPECT_FALSE(IsNumeric(Variant(DateTime(1.0))));
    EXPECT_TRUE(IsDate(Variant("12/25/2006")));
    EXPECT_TRUE(IsDate(Variant("1:30 PM")));
    EXPECT_FALSE(IsDate(Variant("2/29/2005")));
    EXPECT_FALSE(IsDate(Variant(5)));
    EXPECT_FALSE(IsDate(Variant("abc")));
}

TEST(Nz, GivesTheFallbackForNullAndEmpty) {
    EXPECT_EQ(Nz(Variant::Null(), Variant(0)), Variant(0));
    EXPECT_EQ(Nz(Variant(), Variant("x")), Variant("x"));
    EXPECT_EQ(Nz(Variant::Null()), Variant(""));
    EXPECT_EQ(Nz(Variant(5), Variant(0)), Variant(5));
    // A value that is neither Null nor Empty comes back with its own subtype, not that of the
    // fallback.
    EXPECT_EQ(Nz(Variant(5)).type(), VarType::Long);
}

// The target type's rules apply: 2.5 becomes the Long 2 by rounding to even, and 1.23456 becomes
// raw 12346 as Currency. Null fits no Long and raises 94; a number is no object and raises 424.
TEST(ConvertTo, AssignsLikeATypedVariable) {
    EXPECT_EQ(ConvertTo(Variant("12"), VarType::Integer).type(), VarType::Integer);
    EXPECT_EQ(ConvertTo(Variant(2.5), VarType::Long), Variant(2));
    EXPECT_EQ(ConvertTo(Variant(1.23456), VarType::Currency).asCurrency().raw, 12346);
    EXPECT_EQ(ConvertTo(Variant(-1), VarType::Boolean), Variant(true));
    EXPECT_EQ(ConvertTo(Variant(3), VarType::String), Variant("3"));
    EXPECT_EQ(errorOf([] { ConvertTo(Variant::Null(), VarType::Long); }), 94);
    EXPECT_EQ(errorOf([] { ConvertTo(Variant(3), VarType::Object); }), 424);
}

// Numbers are equal by value whatever their subtype, and True equals -1. Text compares with its
// case, and against a number by the number it holds; text that holds none is unequal and raises
// nothing. Null equals nothing, not even Null. 0.1 as a Single widens to about 0.1000000015, so it
// differs from the Double.
TEST(VariantEquality, ComparesValuesAcrossSubtypes) {
    EXPECT_TRUE(Variant(3) == Variant(int16_t(3)));
    EXPECT_TRUE(Variant(3) == Variant(3.0));
    EXPECT_TRUE(Variant(Currency::fromInt(3)) == Variant(3));
    EXPECT_TRUE(Variant(true) == Variant(-1));
    EXPECT_TRUE(Variant("a") == Variant("a"));
    EXPECT_FALSE(Variant("a") == Variant("A"));
    EXPECT_TRUE(Variant() == Variant(0));
    EXPECT_TRUE(Variant() == Variant(""));
    EXPECT_FALSE(Variant::Null() == Variant::Null());
    EXPECT_FALSE(Variant(0.1f) == Variant(0.1));
    EXPECT_TRUE(Variant("12") == Variant(12));
    EXPECT_FALSE(Variant("x") == Variant(0));
}

// Round answers from the double itself where the side of a half is clear;
// it must give what rounding the 15 digits gives, sign of a zero included.
TEST(Round, QuickPathGivesTheDigitsAnswer) {
    for (double v : testsupport::RoundingCases())
        for (int places = 0; places <= 6; ++places) {
            // RoundDigits works from the digits and serves as the reference, so a change to the
            // shortcut in Round shows up as a difference here.
            const double quick = rt::Round(v, places), digits = rt::detail::RoundDigits(v, places);
            ASSERT_EQ(quick, digits) << v << " to " << places;
            // Negative and positive zero compare equal, so the sign needs a check of its own.
            ASSERT_EQ(std::signbit(quick), std::signbit(digits)) << v << " to " << places;
        }
    // The shortcut must not let bad arguments slip past the checks: NaN and negative places still
    // raise.
    EXPECT_THROW(rt::Round(std::numeric_limits<double>::quiet_NaN(), 2), rt::Error);
    EXPECT_THROW(rt::Round(1.5, -1), rt::Error);
}
