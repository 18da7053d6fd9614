/*
 * Checks the text functions and the Like matcher against fixed results. Positions count from 1,
 * and 0 means not found. Arguments out of range raise error 5 and an invalid Like pattern raises
 * 93, both caught through errorOf. The last test guards the matcher's running time as well as its
 * answers.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "tests/platform/ErrorOf.h"

using namespace rt;
using rt::test::errorOf;

// A length beyond the end is cut to what is there, and a start beyond the end gives empty text.
// Only a start below 1 or a negative length is an error.
TEST(Strings, LeftRightMid) {
    EXPECT_EQ(Left("ABCDEF", 2), "AB");
    EXPECT_EQ(Left("AB", 5), "AB");
    EXPECT_EQ(Right("ABCDEF", 2), "EF");
    EXPECT_EQ(Right("AB", 5), "AB");
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 4), "DEF");
    EXPECT_EQ(Mid("ABCDEF", 7), "");
    EXPECT_EQ(Mid("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(Mid("ABCDEF", 2, 0), "");
    EXPECT_EQ(errorOf([] { Mid("ABC", 0); }), 5);
    EXPECT_EQ(errorOf([] { Mid("ABC", 1, -2); }), 5);
    EXPECT_EQ(errorOf([] { Left("ABC", -1); }), 5);
    EXPECT_EQ(errorOf([] { Right("ABC", -1); }), 5);
    EXPECT_EQ(Len(""), 0);
}

TEST(Strings, InStrAndInStrRev) {
    // The position counts from the beginning of the text, not from start: looking for "BC" in
    // "ABCABC" from 3 gives 5. An empty search text is found at start itself. A compare of 1
    // ignores case.
    const struct {
        long start;
        const char* s1;
        const char* s2;
        int compare;
        long pos;
    } cases[] = {
        {1, "ABCABC", "BC", 0, 2}, {3, "ABCABC", "BC", 0, 5}, {1, "ABCABC", "bc", 0, 0},
        {1, "ABCABC", "bc", 1, 2}, {1, "ABC", "", 0, 1},      {2, "ABC", "", 0, 2},
        {4, "ABC", "A", 0, 0},     {1, "", "A", 0, 0},        {1, "AB", "ABC", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(InStr(c.start, c.s1, c.s2, c.compare), c.pos) << c.s1 << "/" << c.s2;
    EXPECT_EQ(InStr("a-b-c", "-"), 2);
    EXPECT_EQ(errorOf([] { InStr(0, "ABC", "A"); }), 5);
    EXPECT_EQ(InStrRev("a-b-c", "-"), 4);
    // The search runs backwards from the third character, so the "-" at 4 is not seen and the one
    // at 2 is found. A start of -1 means the end of the text.
    EXPECT_EQ(InStrRev("a-b-c", "-", 3), 2);
    EXPECT_EQ(InStrRev("aXbx", "x", -1, 1), 4);
    EXPECT_EQ(InStrRev("abc", "z"), 0);
}

TEST(Strings, ReplaceKeepsTheOriginalsStartRule) {
    EXPECT_EQ(Replace("a.b.c", ".", ","), "a,b,c");
    // The last two arguments are the start and the largest number of replacements; -1, as in the
    // next call, replaces them all.
    EXPECT_EQ(Replace("a.b.c", ".", "", 1, 1), "ab.c");
    EXPECT_EQ(Replace("abcabc", "B", "x", 1, -1, 1), "axcaxc");
    EXPECT_EQ(Replace("abcabc", "B", "x"), "abcabc");
    // The text before start is not part of the result.
    EXPECT_EQ(Replace("abcdef", "c", "X", 3), "Xdef");
    // Text put in is not searched again; otherwise this replacement would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, TrimCaseAndBuilders) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // blanks only
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    // The letter outside ASCII passes through unchanged.
    EXPECT_EQ(UCase("abc-é"), "ABC-é");
    EXPECT_EQ(LCase("ABC"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, '*'), "***");
    EXPECT_EQ(StrReverse("abc"), "cba");
    EXPECT_EQ(Asc("A"), 65);
    // The byte counts as unsigned: read as a signed char it would be -56.
    EXPECT_EQ(Asc("\xC8"), 200);
    EXPECT_EQ(Chr(27), "\x1B");
    EXPECT_EQ(errorOf([] { Asc(""); }), 5);
    EXPECT_EQ(errorOf([] { Chr(256); }), 5);
    EXPECT_EQ(errorOf([] { Space(-1); }), 5);
}

TEST(Strings, SplitAndJoin) {
    EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
    // Empty text gives no elements at all, although an empty field between two delimiters is kept,
    // as in the line above.
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split("a b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Split("a||b", "||"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(Join({}, ","), "");
}

TEST(Strings, Comparison) {
    EXPECT_EQ(StrComp("a", "b"), -1);
    // Without the compare argument character codes decide, so "B" (66) comes before "a" (97).
    // Ignoring case reverses the order, as the next line shows.
    EXPECT_EQ(StrComp("B", "a"), -1);
    EXPECT_EQ(StrComp("B", "a", 1), 1);
    EXPECT_EQ(StrComp("abc", "ABC", 1), 0);
    EXPECT_EQ(StrComp("ab", "abc"), -1);
    EXPECT_TRUE(EqualsNoCase("Kasir", "KASIR"));
    EXPECT_FALSE(EqualsNoCase("Kasir", "Kasi"));
}

TEST(Strings, Like) {
    // The pattern must cover the whole text, so "a?" doesn't match "abc". Inside brackets a star
    // stands for itself.
    const struct {
        const char* s;
        const char* p;
        bool ignoreCase;
        bool match;
    } cases[] = {
        {"abc", "a*", false, true},
        {"abc", "*c", false, true},
        {"abc", "a?c", false, true},
        {"abc", "a?", false, false},
        {"a1c", "a#c", false, true},
        {"abc", "a#c", false, false},
        {"abc", "[a-c]bc", false, true},
        {"dbc", "[!a-c]bc", false, true},
        {"abc", "[!a-c]bc", false, false},
        {"ABC", "abc", false, false},
        {"ABC", "abc", true, true},
        {"ABC", "[a-c]*", true, true},
        {"", "*", false, true},
        {"", "?", false, false},
        {"a*b", "a[*]b", false, true},
        {"INV-001", "INV-###", false, true},
        {"aXbXc", "*X*X*", false, true},
        // after a star the rest of the pattern may begin anywhere
        {"aXbXab", "*a*b", false, true},
        {"abcbc", "a*b*c", false, true},
        {"abcbd", "a*b*c", false, false},
        {"abab", "*ab*ab", false, true},
        {"abab", "*ab*ab*ab", false, false},
        {"x1y", "*#*#", false, false},
        {"mississippi", "m*iss*ppi", false, true},
        {"abc", "**?**", false, true},
        {"aa", "*[!a]", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Like(c.s, c.p, c.ignoreCase), c.match) << c.s << " Like " << c.p;
    // A list without its "]" is an invalid pattern once a character meets it.
    EXPECT_EQ(errorOf([] { Like("abc", "*["); }), 93);
    // The "x" already fails against "a", so the unclosed list is never reached and the answer is
    // false, not error 93.
    EXPECT_FALSE(Like("abc", "x["));
}

// Inputs a fuzzer finds: many stars against a long text that almost
// matches. Each one is answered in one walk per pattern element; a matcher
// that retries every split of the text between the stars never finishes them.
TEST(Strings, LikeManyStarsAgainstLongTexts) {
    auto repeat = [](const std::string& part, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += part;
        return r;
    };
    const std::string fifty(50, 'a'), longText(20000, 'a');
    // Most rows fail only at the last pattern element, after all the stars have matched. The row
    // with "b" at the end of the text must still match, so giving up early would not pass.
    const struct {
        std::string s, p;
        bool ignoreCase, match;
    } cases[] = {
        {fifty, "*a*a*a*a*a*a*a*a*b", false, false},
        {longText, repeat("*a", 30) + "*b", false, false},
        {longText + "b", repeat("*a", 30) + "*b", false, true},
        {longText, repeat("*?", 30) + "*#", false, false},
        {longText, repeat("*[a-c]", 30) + "*[!a]", false, false},
        {longText, repeat("*A", 30) + "*B", true, false},
        {repeat("ab", 10000), repeat("*ab", 30) + "*abb", false, false},
        {repeat("1a", 10000), repeat("*#a", 30) + "*##", false, false},
    };
    // Prints the length of the text, since 20000 characters would bury the message.
    for (const auto& c : cases)
        EXPECT_EQ(Like(c.s, c.p, c.ignoreCase), c.match) << c.s.size() << " characters Like " << c.p;
}
