// Reading numbers and dates from text: ParseNumber, ParseDate and Val.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Strings.h"

namespace rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "&H1F" / "&O17" after the ampersand; the original gives a 16-bit value for
// up to four hex digits and a 32-bit value for up to eight.
bool parseRadix(const std::string& t, size_t pos, double& out, size_t& end) {
    // A kind letter must follow the ampersand, so a lone "&" fails here before t[pos + 1] is read.
    if (pos + 1 >= t.size() || t[pos] != '&') return false;
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(t[pos + 1])));
    int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (!radix) return false;
    size_t i = pos + 2;
    uint64_t v = 0;
    size_t digits = 0;
    for (; i < t.size(); ++i) {
        int d;
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
        if (isDigit(c))
            d = c - '0';
        else if (radix == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        if (d >= radix) break;
        v = v * radix + d;
        ++digits;
        // Tested after each digit, so v cannot overflow its 64 bits. A value beyond 32 bits ends
        // the whole read as false, with out untouched.
        if (v > 0xFFFFFFFFull) return false;
    }
    if (!digits) return false;
    // The digit count decides for hex and the value for octal: "&HFFFF" gives -1, "&H0FFFF" has
    // five digits and gives 65535, and "&O177777" gives -1. Going through the unsigned type keeps
    // the bit pattern.
    if (v <= 0xFFFF && (radix == 16 ? digits <= 4 : v <= 0177777))
        out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
    end = i;
    return true;
}

// Reads [digits][.digits][e[+-]digits] at pos; `groups` allows "," between
// integer digits. Returns the characters consumed as a C number text.
bool readDecimal(const std::string& t, size_t& pos, bool groups, std::string& num) {
    size_t i = pos;
    bool any = false;
    // A group mark counts only after a first digit: "1,234" puts "1234" in num, while ",5" stops
    // here and then fails.
    while (i < t.size() && (isDigit(t[i]) || (groups && any && t[i] == Regional().grouping))) {
        if (isDigit(t[i])) {
            num += t[i];
            any = true;
        }
        ++i;
    }
    if (i < t.size() && t[i] == Regional().decimal) {
        size_t j = i + 1;
        std::string frac;
        while (j < t.size() && isDigit(t[j])) frac += t[j++];
        // The point needs a digit on at least one side: "5." and ".5" pass, "." alone does not.
        // num gets "." whatever the regional decimal mark is, since strtod reads it later.
        if (any || !frac.empty()) {
            num += '.';
            num += frac;
            any = true;
            i = j;
        }
    }
    if (!any) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) e += t[j++];
        size_t before = j;
        while (j < t.size() && isDigit(t[j])) e += t[j++];
        // The exponent is taken only when it has digits, and a "d" is written as "e": "1d3" gives
        // "1e3". For "5e" pos is left on the "e", and the caller decides what the leftover means.
        if (j > before) {
            num += e;
            i = j;
        }
    }
    pos = i;
    return true;
}

}  // namespace

// The strict reading: apart from outer blanks, the whole text must be one number under the current
// regional settings. Each optional part is skipped in a fixed order, and whatever is left at the
// end makes the call fail.
bool ParseNumber(const std::string& s, double& out) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    std::string t = s.substr(b, e - b);
    if (t.empty()) return false;
    size_t end = 0;
    // After a radix prefix and its digits there is no falling back to the decimal reading: "&H1F"
    // gives 31, "&H1Fz" fails.
    if (parseRadix(t, 0, out, end)) return end == t.size();

    size_t i = 0;
    bool negative = false, paren = false, sign = false;
    auto skipBlanks = [&] {
        while (i < t.size() && isBlank(t[i])) ++i;
    };
    const std::string& sym = Regional().currencySymbol;
    auto skipSymbol = [&] {
        if (!sym.empty() && t.compare(i, sym.size(), sym) == 0) {
            i += sym.size();
            skipBlanks();
        }
    };
    if (t[i] == '(') {
        paren = true;
        ++i;
        skipBlanks();
    }
    // The symbol is tried before and after the sign, so "$-5" and "-$5" both give -5.
    skipSymbol();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        sign = true;
        ++i;
        skipBlanks();
    }
    skipSymbol();
    std::string num;
    if (!readDecimal(t, i, true, num)) return false;
    skipBlanks();
    // A trailing sign is read only when none came in front: "5-" gives -5, while "-5-" keeps its
    // last sign unread and fails the length test below.
    if (!sign && i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
        skipBlanks();
    }
    if (paren) {
        // Parentheses already mean a negative number, so "(5)" gives -5 and "(-5)" is refused.
        if (negative || i >= t.size() || t[i] != ')') return false;
        negative = true;
        ++i;
        skipBlanks();
    }
    if (i != t.size()) return false;
    double v = std::strtod(num.c_str(), nullptr);
    // A number too large for a double, such as "1e999", comes back from strtod as infinity. It is
    // reported as false here, where Val raises errOverflow.
    if (!std::isfinite(v)) return false;
    out = negative ? -v : v;
    return true;
}

// The lenient reading: blanks are dropped even between digits, and reading stops at the first
// character that does not fit. "12 34ab" gives 1234, "1,234" gives 1 and "abc" gives 0.
double Val(const std::string& s) {
    std::string t;
    for (char c : s)
        if (!isBlank(c)) t += c;
    double out = 0;
    size_t end;
    // Unlike ParseNumber, this does not look at end, so "&H1Fz" still gives 31.
    if (parseRadix(t, 0, out, end)) return out;
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string num;
    // Val always reads "." as the decimal point and knows no group separators.
    size_t j = i;
    bool any = false;
    while (j < t.size() && isDigit(t[j])) {
        num += t[j++];
        any = true;
    }
    if (j < t.size() && t[j] == '.') {
        num += t[j++];
        while (j < t.size() && isDigit(t[j])) {
            num += t[j++];
            any = true;
        }
    }
    // num may hold just "." at this point, so a flag rather than its length tells whether a digit
    // was read.
    if (!any) return 0;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E' || t[j] == 'd' || t[j] == 'D')) {
        size_t k = j + 1;
        std::string e = "e";
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) e += t[k++];
        size_t before = k;
        while (k < t.size() && isDigit(t[k])) e += t[k++];
        if (k > before) num += e;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) Raise(errOverflow);
    return negative ? -v : v;
}

namespace {

// One piece of a date text. digits counts leading zeros as well, because ParseDate tells a year
// from a day or month by the length as written, not by the value alone.
struct Token {
    enum Kind { Number, Word, Colon, Other };
    explicit Token(Kind k) : kind(k) {}
    Kind kind;
    long value = 0;
    int digits = 0;
    std::string word;
};

// Expects w in small letters, as tokenize makes it. The full name or its first three letters
// match; 0 means that the word is no month.
int monthFromWord(const std::string& w) {
    for (int m = 1; m <= 12; ++m) {
        std::string full = LCase(MonthName(m));
        if (w == full || w == full.substr(0, 3) || (m == 9 && w == "sept")) return m;
    }
    return 0;
}

// Lets ParseDate skip a weekday name. The name is not compared with the date it stands beside.
bool isWeekdayWord(const std::string& w) {
    for (int d = 1; d <= 7; ++d) {
        std::string full = LCase(WeekdayName(d));
        if (w == full || w == full.substr(0, 3)) return true;
    }
    return false;
}

// Cuts the text into numbers, small-letter words, colons and separators. A character outside these
// fails the whole text.
bool tokenize(const std::string& s, std::vector<Token>& toks) {
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (isDigit(c)) {
            Token t(Token::Number);
            while (i < s.size() && isDigit(s[i])) {
                // At most nine digits keep the value below 1000000000, which fits a 32-bit long
                // and the int casts in ParseDate.
                if (t.digits < 9)
                    t.value = t.value * 10 + (s[i] - '0');
                else
                    return false;
                ++t.digits;
                ++i;
            }
            toks.push_back(t);
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            Token t(Token::Word);
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
                t.word += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
            toks.push_back(t);
        } else if (c == ':') {
            toks.emplace_back(Token::Colon);
            ++i;
        } else if (c == '.' && !toks.empty() && toks.back().kind == Token::Word) {
            ++i;  // "Dec." - a point after a name; between numbers it would read as a decimal
        } else if (c == '/' || c == '-' || c == ',') {
            toks.emplace_back(Token::Other);
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// One or two digits fall in 1930 to 2029: "29" gives 2029 and "30" gives 1930. Longer numbers
// stand as they are, so "0024" is the year 24, which ParseDate then refuses.
int windowYear(const Token& t) {
    if (t.digits <= 2) return t.value < 30 ? 2000 + static_cast<int>(t.value) : 1900 + static_cast<int>(t.value);
    return static_cast<int>(t.value);
}

}  // namespace

// Takes the time out of the tokens first, then reads what is left as a date by the count and size
// of its numbers. out is written only on success.
bool ParseDate(const std::string& s, DateTime& out) {
    std::vector<Token> toks;
    if (!tokenize(s, toks) || toks.empty()) return false;

    // The time: numbers joined by colons, or an hour with AM/PM.
    int ampm = 0;  // 1 AM, 2 PM
    int hour = 0, minute = 0, second = 0;
    bool hasTime = false;
    std::vector<Token> rest;
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (t.kind == Token::Number && i + 2 < toks.size() && toks[i + 1].kind == Token::Colon &&
            toks[i + 2].kind == Token::Number) {
            if (hasTime) return false;
            hasTime = true;
            hour = static_cast<int>(t.value);
            minute = static_cast<int>(toks[i + 2].value);
            // i moves onto the minute, so the same look-ahead can find the seconds; the loop's own
            // step then passes the last number used.
            i += 2;
            if (i + 2 < toks.size() && toks[i + 1].kind == Token::Colon && toks[i + 2].kind == Token::Number) {
                second = static_cast<int>(toks[i + 2].value);
                i += 2;
            }
            continue;
        }
        if (t.kind == Token::Word && (t.word == "am" || t.word == "pm" || t.word == "a" || t.word == "p")) {
            if (ampm) return false;
            ampm = t.word[0] == 'a' ? 1 : 2;
            if (!hasTime) {
                // "3 PM": the number just before is the hour.
                if (rest.empty() || rest.back().kind != Token::Number) return false;
                hasTime = true;
                hour = static_cast<int>(rest.back().value);
                // The hour must leave rest, or it would count as a number of the date: "3/5 4 PM"
                // keeps just 3 and 5.
                rest.pop_back();
            }
            continue;
        }
        // Reached by a colon that no time used, as the last one in "1:2:3:4".
        if (t.kind == Token::Colon) return false;
        rest.push_back(t);
    }
    if (hasTime) {
        if (ampm) {
            // On the 12-hour clock "12 AM" becomes 0 and "12 PM" stays 12, while "3 PM" becomes 15
            // and "13 PM" is refused.
            if (hour < 0 || hour > 12) return false;
            if (ampm == 2 && hour < 12) hour += 12;
            if (ampm == 1 && hour == 12) hour = 0;
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
    }

    // The date: numbers and at most one month name; weekday names are skipped.
    std::vector<Token> nums;
    int month = 0;
    // Separators match neither branch and drop out here, so only the order of the numbers matters
    // afterwards.
    for (const Token& t : rest) {
        if (t.kind == Token::Number)
            nums.push_back(t);
        else if (t.kind == Token::Word) {
            int m = monthFromWord(t.word);
            if (m) {
                if (month) return false;
                month = m;
            } else if (!isWeekdayWord(t.word)) {
                return false;
            }
        }
    }
    int year = 0, day = 0;
    bool hasDate = true;
    if (month) {
        if (nums.size() == 1) {
            // "Mar 5" is 5 March of the current year. "Mar 45" cannot be a day and becomes 1 March
            // 1945, just as "Mar 2024" becomes 1 March 2024.
            if (nums[0].digits <= 2 && nums[0].value <= 31) {
                day = static_cast<int>(nums[0].value);
                year = Date().Year();
            } else {
                year = windowYear(nums[0]);
                day = 1;
            }
        } else if (nums.size() == 2) {
            // A long first number is the year, as in "2024 Mar 5"; otherwise the day comes first,
            // as in "5 Mar 24" or "Mar 5, 2024".
            if (nums[0].digits >= 3) {
                year = windowYear(nums[0]);
                day = static_cast<int>(nums[1].value);
            } else {
                day = static_cast<int>(nums[0].value);
                year = windowYear(nums[1]);
            }
        } else {
            return false;
        }
    } else if (nums.empty()) {
        if (!hasTime) return false;
        hasDate = false;
    } else if (nums.size() == 2) {
        const Token &a = nums[0], &b = nums[1];
        // "2024-3" and "3/2024" mean the first of March 2024, "3/45" that of 1945, and "3/5" is 5
        // March of the current year. There is no swap here, so "13/5" fails the range test below.
        if (a.digits >= 3) {
            year = windowYear(a);
            month = static_cast<int>(b.value);
            day = 1;
        } else if (b.digits >= 3 || b.value > 31) {
            month = static_cast<int>(a.value);
            year = windowYear(b);
            day = 1;
        } else {
            month = static_cast<int>(a.value);
            day = static_cast<int>(b.value);
            year = Date().Year();
        }
    } else if (nums.size() == 3) {
        const Token &a = nums[0], &b = nums[1], &c = nums[2];
        // Year first, as in "2024-3-5"; a short number above 31, as in "45/3/5", also counts as a
        // year. Otherwise the order is month, day, year, and "25/12/2024" is swapped to 25
        // December.
        if (a.digits >= 3 || a.value > 31) {
            year = windowYear(a);
            month = static_cast<int>(b.value);
            day = static_cast<int>(c.value);
        } else {
            month = static_cast<int>(a.value);
            day = static_cast<int>(b.value);
            year = windowYear(c);
            // A first number that cannot be a month is the day, as the original reads it.
            if (month > 12 && day <= 12) std::swap(month, day);
        }
    } else {
        return false;
    }
    if (hasDate) {
        // The month is checked before DaysInMonth is called with it, so the order of these tests
        // matters. This is also where 30 February and a day of 0 are refused.
        if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
            return false;
        out = DateTime::fromParts(year, month, day, hour, minute, second);
    } else {
        // A time without a date is placed on day 0, the day that DateText writes as a time alone.
        out = DateTime::fromDaySeconds(0, hour * 3600L + minute * 60L + second);
    }
    return true;
}

}  // namespace rt
