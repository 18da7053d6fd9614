/*
 * Turns a Variant into text under a picture such as "#,##0.00" or a named format such as "Short
 * Date". Format fetches the parsed picture from a per-thread cache, sorts the value into number,
 * date or text with classify, and hands both to the writer for that kind. FormatNumber builds a
 * picture and FormatDateTime picks a named format, then they join the same writers. Numbers are
 * rounded and laid out as detail::Decimal, so the work is done on decimal digits. Named formats
 * are tested before the kind of picture, and several of them are written by going back in with a
 * picture of their own.
 */
#include "platform/runtime/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Strings.h"

namespace rt {

namespace {

// When picture[i] opens a literal (a backslash escape or text in double
// quotes), gives its text and moves i to the literal's last character.
bool readLiteral(const std::string& picture, size_t& i, std::string& text) {
    // A backslash that ends the picture has nothing to escape, so it is not a literal here and the
    // callers treat it as an ordinary character.
    if (picture[i] == '\\' && i + 1 < picture.size()) {
        text = picture.substr(++i, 1);
        return true;
    }
    if (picture[i] == '"') {
        size_t close = picture.find('"', i + 1);
        // An unclosed quote takes the rest of the picture. i then equals picture.size(), and the
        // caller's own step past it still ends its loop.
        if (close == std::string::npos) close = picture.size();
        text = picture.substr(i + 1, close - i - 1);
        i = close;
        return true;
    }
    return false;
}

// Splits a picture at ";" outside literals.
std::vector<std::string> sections(const std::string& picture) {
    // Starts with one section, so even an empty picture has a sections[0], which formatNumber and
    // formatText rely on.
    std::vector<std::string> out(1);
    std::string text;
    for (size_t i = 0; i < picture.size(); ++i) {
        char c = picture[i];
        size_t start = i;
        if (readLiteral(picture, i, text)) {
            // The literal is copied with its quotes or backslash, because each section is scanned
            // again later and must still show which characters are literal.
            out.back() += picture.substr(start, i - start + 1);
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

enum class PictureKind { Number, Date, Text, Literal };

// The first date character outside a literal settles the kind at once. Otherwise a digit
// placeholder outranks a text one, so the result for these two does not depend on their order.
PictureKind kindOf(const std::string& picture) {
    bool digits = false, text = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        char c = LowerAscii(picture[i]);
        std::string literal;
        if (readLiteral(picture, i, literal)) continue;
        // The exponent mark of "0.00E+00" is stepped over together with its sign.
        if (c == 'e' && i + 1 < picture.size() && (picture[i + 1] == '+' || picture[i + 1] == '-')) {
            ++i;
            continue;
        }
        if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's' || c == 'w' || c == 'q' || c == 'c' ||
            c == '/' || c == ':' || LCase(picture.substr(i, 5)) == "ttttt")
            return PictureKind::Date;
        if (c == '0' || c == '#') digits = true;
        if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!') text = true;
    }
    if (digits) return PictureKind::Number;
    if (text) return PictureKind::Text;
    return PictureKind::Literal;
}

// ---- numbers -------------------------------------------------------------

// One section of a number picture, read into its parts.
struct NumberPicture {
    std::string prefix, suffix;            // literals around the digits
    std::string beforeExponent;            // literals between the digits and "E"
    // Runs in step with intPlaceholders, one entry for each, as fracLiterals does with
    // fracPlaceholders. writeNumber indexes both lists by placeholder position.
    std::vector<std::string> intLiterals;  // literal text before each integer placeholder
    std::string intPlaceholders, fracPlaceholders;
    std::vector<std::string> fracLiterals;
    bool point = false, grouping = false, percent = false;
    // Counts the scaling commas; each takes three places off the value.
    int scaleThousands = 0;
    bool scientific = false, expPlus = false;
    int expDigits = 0;
};

// Walks the section once, holding literal text in pending until the next placeholder, exponent or
// end shows where it belongs. In "000-00" the hyphen waits for the fourth placeholder and is
// stored as intLiterals[3].
NumberPicture readNumberPicture(const std::string& s) {
    NumberPicture p;
    std::string pending;  // literal text not yet placed
    bool inFraction = false, seenDigit = false, inExponent = false;
    int commasAfterDigit = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        std::string text;
        if (readLiteral(s, i, text)) {
            pending += text;
            continue;
        }
        if (inExponent) {
            if (c == '0' || c == '#') {
                ++p.expDigits;
                continue;
            }
            // The first character that is not an exponent digit ends the exponent and goes on
            // through the ordinary tests below.
            inExponent = false;
        }
        if (c == '0' || c == '#') {
            // A comma means grouping only once another integer placeholder follows it. In "#,##0"
            // the second # turns the waiting comma into grouping; in "0,," none follows, so the
            // two commas are left to count as scaling.
            if (commasAfterDigit && !inFraction) p.grouping = true;
            commasAfterDigit = 0;
            if (!seenDigit) {
                p.prefix += pending;
                pending.clear();
            }
            if (inFraction) {
                p.fracLiterals.push_back(pending);
                p.fracPlaceholders += c;
            } else {
                p.intLiterals.push_back(pending);
                p.intPlaceholders += c;
            }
            pending.clear();
            seenDigit = true;
        } else if (c == '.' && !inFraction && !p.scientific) {
            // A picture that opens with the point, such as ".00", has no integer placeholder, so
            // text before the point must be moved to the prefix here.
            if (!seenDigit) {
                p.prefix += pending;
                pending.clear();
                seenDigit = true;
            }
            // Commas directly left of the point also scale: "0,.0" shows 1500 as 1.5.
            p.scaleThousands += commasAfterDigit;
            commasAfterDigit = 0;
            inFraction = true;
            p.point = true;
        } else if (c == ',' && seenDigit && !inFraction) {
            ++commasAfterDigit;
        } else if ((c == 'E' || c == 'e') && seenDigit && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            p.scientific = true;
            p.expPlus = s[i + 1] == '+';
            ++i;
            inExponent = true;
            p.beforeExponent = pending;
            pending.clear();
        } else {
            // The percent sign does two jobs: it sets the flag that multiplies by 100 and it stays
            // as text where it was written.
            if (c == '%') p.percent = true;
            pending += c;
        }
    }
    p.scaleThousands += commasAfterDigit;  // commas right of the last digit divide by 1000
    p.suffix = pending;
    return p;
}

std::string groupDigits(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits is still to come: 1234567 gets
        // one before the 2 and one before the 5. Testing i keeps 123456 from starting with a
        // separator.
        if (i && (digits.size() - i) % 3 == 0) out += Regional().grouping;
        out += digits[i];
    }
    return out;
}

// Writes the magnitude of the value with one section.
std::string writeNumber(detail::Decimal dec, const NumberPicture& p) {
    // Scaling moves the decimal point and leaves the digits alone, so it adds no error: percent
    // turns 0.05 into 5, and two scaling commas turn 2000000 into 2. It has to come before the
    // rounding, which counts places in the scaled value.
    if (!dec.isZero()) dec.exponent += (p.percent ? 2 : 0) - 3 * p.scaleThousands;
    int fracCount = static_cast<int>(p.fracPlaceholders.size());
    int exponent = 0;
    if (p.scientific && !dec.isZero()) {
        // The integer placeholders set how many digits stand before the point, at least one. 12345
        // under "0.00E+00" has five integer digits, so the exponent becomes 5 - 1 = 4 and the
        // digits are written as 1.23.
        int intCount = std::max<int>(1, static_cast<int>(p.intPlaceholders.size()));
        exponent = dec.exponent - intCount;
        dec.exponent = intCount;
        detail::RoundDecimal(dec, fracCount, false);
        // Rounding can carry into a new integer digit: 9.999 at two places becomes 10.00. The
        // point goes back one place and the exponent up by one, giving 1.00E+01.
        if (dec.exponent > intCount) {
            dec.exponent -= 1;
            exponent += 1;
        }
    } else {
        detail::RoundDecimal(dec, fracCount, false);
    }

    // Integer digits, padded to the forced zeros.
    std::string intDigits = dec.integerPart();
    // A lone zero is dropped so that "#" shows nothing for 0 and "#.00" shows 0.5 as ".50"; a "0"
    // placeholder brings it back in the padding below.
    if (intDigits == "0") intDigits.clear();
    size_t firstZero = p.intPlaceholders.find('0');
    // Every placeholder from the first "0" rightwards is forced, even a "#" after it. "#,##0"
    // forces one digit, and "00000" forces five, so 5 becomes 00005.
    size_t forced = firstZero == std::string::npos ? 0 : p.intPlaceholders.size() - firstZero;
    if (intDigits.size() < forced) intDigits.insert(0, forced - intDigits.size(), '0');

    std::string out;
    size_t n = p.intPlaceholders.size();
    if (n == 0) {
        out += intDigits;  // ".00" still shows the whole part of 12.5
    } else if (p.grouping) {
        out += p.intLiterals.empty() ? "" : p.intLiterals[0];
        out += groupDigits(intDigits);
        // With grouping the digits are written in one piece, so literals from between the
        // placeholders follow them.
        for (size_t i = 1; i < n; ++i) out += p.intLiterals[i];
    } else {
        // Digits fill the placeholders from the right; extra digits go to the first one.
        size_t extra = intDigits.size() > n ? intDigits.size() - n : 0;
        // At most one of extra and offset is above zero. Under "000", 12345 has extra 2: the first
        // placeholder writes "123" and the others "4" and "5". Under "####", 12 has offset 2, so
        // the first two placeholders write no digit.
        size_t offset = n > intDigits.size() ? n - intDigits.size() : 0;
        for (size_t i = 0; i < n; ++i) {
            out += p.intLiterals[i];
            if (i == 0 && extra)
                out += intDigits.substr(0, extra + 1);
            else if (i >= offset)
                out += intDigits[i - offset + extra];
        }
    }

    if (p.point) {
        std::string frac = dec.fractionPart(fracCount);
        size_t lastZero = p.fracPlaceholders.find_last_of('0');
        // Digits up to the last "0" placeholder must stay; zeros beyond it are trimmed. Under
        // "0.0#" the value 1.5 keeps one place, and 1.25 keeps both.
        size_t minFrac = lastZero == std::string::npos ? 0 : lastZero + 1;
        size_t len = frac.size();
        while (len > minFrac && frac[len - 1] == '0') --len;
        // The point is written even when the trimming leaves no fraction, so 2 under "0.##" gives
        // "2.".
        out += Regional().decimal;
        for (size_t i = 0; i < static_cast<size_t>(fracCount); ++i) {
            out += p.fracLiterals[i];
            if (i < len) out += frac[i];
        }
    }

    if (p.scientific) {
        std::string e = std::to_string(std::abs(exponent));
        // expDigits is a minimum width: 4 under "E+00" becomes 04, while an exponent of 123 keeps
        // its three digits.
        if (static_cast<int>(e.size()) < p.expDigits) e.insert(0, p.expDigits - e.size(), '0');
        // "E+" shows a sign either way; "E-" shows one only for a negative exponent.
        out += p.beforeExponent + "E" + (exponent < 0 ? "-" : (p.expPlus ? "+" : "")) + e;
    }
    return p.prefix + out + p.suffix;
}

// ---- pictures read once ----------------------------------------------------

// The named formats; a picture that names one is not read as a picture.
enum class Named {
    // The order is part of the logic, since isDateName and isNumberName compare positions. A new
    // date name belongs between GeneralDate and ShortTime; whatever comes after ShortTime counts
    // as a number.
    None,
    GeneralDate,
    LongDate,
    MediumDate,
    ShortDate,
    LongTime,
    MediumTime,
    ShortTime,
    GeneralNumber,
    Currency,
    Fixed,
    Standard,
    Percent,
    Scientific,
    YesNo,
    TrueFalse,
    OnOff,
};

struct NamedFormat {
    const char* name;
    Named which;
};

// Searched from the top by namedFormat. A name that is not listed here is read as a picture,
// letter by letter.
constexpr NamedFormat kNamedFormats[] = {
    {"General Date", Named::GeneralDate}, {"Long Date", Named::LongDate},
    {"Medium Date", Named::MediumDate},   {"Short Date", Named::ShortDate},
    {"Long Time", Named::LongTime},       {"Medium Time", Named::MediumTime},
    {"Short Time", Named::ShortTime},     {"General Number", Named::GeneralNumber},
    {"Currency", Named::Currency},        {"Fixed", Named::Fixed},
    {"Standard", Named::Standard},        {"Percent", Named::Percent},
    {"Scientific", Named::Scientific},    {"Yes/No", Named::YesNo},
    {"True/False", Named::TrueFalse},     {"On/Off", Named::OnOff},
};

// The whole text must match a name, whatever its letter case.
Named namedFormat(const std::string& picture) {
    for (const NamedFormat& f : kNamedFormats)
        if (EqualsNoCase(picture, f.name)) return f.which;
    return Named::None;
}

// The dates come first in Named, then the numbers.
bool isDateName(Named n) { return n >= Named::GeneralDate && n <= Named::ShortTime; }
// Callers ask this before they look at PictureKind, because kindOf reads names as pictures too:
// "Fixed" contains a "d" and so gets the kind Date.
bool isNumberName(Named n) { return n >= Named::GeneralNumber; }

// What a picture's text is worked out to. Separators and names are not part
// of it: they are read from the regional settings when a value is written.
struct Picture {
    // The picture exactly as given, and the key parsedPicture looks it up by.
    std::string text;
    Named named = Named::None;
    PictureKind kind = PictureKind::Literal;
    std::vector<std::string> sections;
    std::vector<NumberPicture> numbers;  // each section read as a number picture
};

Picture readPicture(const std::string& text) {
    Picture p;
    p.text = text;
    p.named = namedFormat(text);
    p.kind = kindOf(text);
    p.sections = sections(text);
    // Keeps numbers in step with sections, so one index serves both. It is done for each kind of
    // picture, since pictures of kind Literal also end up in formatNumber.
    for (const std::string& s : p.sections) p.numbers.push_back(readNumberPicture(s));
    return p;
}

// The screens and reports use a few pictures over and over: each thread keeps
// the ones it read last, the most recent first, so a picture is read once.
// Entries are shared so that one handed out stays whole while a nested call
// (a named format's own picture) brings another in.
using PictureRef = std::shared_ptr<const Picture>;

// Returns a reference to the front slot, which the next call may fill with another picture. A
// caller that goes on to format anything nested must copy the PictureRef first. The storage is per
// thread, so no lock is needed.
const PictureRef& parsedPicture(const std::string& text) {
    constexpr size_t kKept = 16;
    thread_local std::array<PictureRef, kKept> kept;
    thread_local size_t used = 0;
    size_t i = 0;
    while (i < used && kept[i]->text != text) ++i;
    if (i == used) {
        if (used < kKept) ++used;
        // Once all 16 slots are in use this is the last one, holding the picture unused for
        // longest, and the new picture replaces it.
        i = used - 1;
        kept[i] = std::make_shared<const Picture>(readPicture(text));
    }
    // Moves slot i to the front and shifts those before it back by one: with i = 2, A B C becomes
    // C A B. This keeps the slots in order of last use.
    std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return kept[0];
}

// Picks the section by the value before rounding. A second section is expected to show the sign
// itself, as "(0.00)" does, so no minus is added. An empty second or third section falls back to
// the first, and a negative value then keeps its minus.
std::string formatNumber(const detail::Decimal& value, const Picture& picture) {
    const std::vector<std::string>& secs = picture.sections;
    size_t sec = 0;
    bool useSign = value.negative;
    if (value.negative && secs.size() >= 2 && !secs[1].empty()) {
        sec = 1;
        useSign = false;
    } else if (value.isZero() && secs.size() >= 3 && !secs[2].empty()) {
        sec = 2;
    }
    std::string body = writeNumber(value, picture.numbers[sec]);
    // A negative value that rounds to nothing shows no minus sign.
    if (useSign && body.find_first_of("123456789") != std::string::npos) return "-" + body;
    return body;
}

std::string formatNumber(double value, int significant, const Picture& picture) {
    return formatNumber(detail::ToDecimal(value, significant), picture);
}

std::string formatNumber(double value, int significant, const std::string& text) {
    // Holds its own share of the picture, so it stays valid whatever the cache does meanwhile.
    PictureRef p = parsedPicture(text);
    return formatNumber(value, significant, *p);
}

// ---- dates ---------------------------------------------------------------

std::string pad2(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

std::string generalDate(DateTime d) { return CStr(Variant(d)); }

// Walks the picture from left to right. The length of a run of one letter chooses the form, and
// each token advances by at most its longest form, so the rest of a longer run is read as a new
// token.
std::string formatDate(DateTime d, const std::string& picture) {
    // The 12-hour clock applies when the picture holds an AM/PM marker.
    std::string lowered = LCase(picture);
    // Looked for in the whole picture beforehand, because the hour usually stands before its
    // marker.
    bool twelve = lowered.find("am/pm") != std::string::npos || lowered.find("a/p") != std::string::npos ||
                  lowered.find("ampm") != std::string::npos;
    std::string out;
    // Remembers the last date token, so that "m" can tell minutes from months. Literals and
    // separators leave it unchanged, which is why the colon in "hh:mm" does not break the link.
    enum { None, Hour, Other } last = None;
    size_t i = 0;
    auto run = [&](char c) {
        size_t r = 0;
        while (i + r < picture.size() && LowerAscii(picture[i + r]) == c) ++r;
        return r;
    };
    // True when the next date token after position j is seconds.
    auto secondsFollow = [&](size_t j) {
        // Skips separators and stops at the next date letter: from the "mm" of "mm:ss" it finds
        // the seconds, while in "mm/dd/yy" it stops at the "d".
        while (j < picture.size()) {
            char c = LowerAscii(picture[j]);
            if (c == 's') return true;
            if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 'w' || c == 'q') return false;
            ++j;
        }
        return false;
    };
    while (i < picture.size()) {
        char raw = picture[i];
        char c = LowerAscii(raw);
        std::string text;
        if (readLiteral(picture, i, text)) {
            out += text;
            ++i;
            continue;
        }
        // The markers are taken whole before the switch, or their "m" would be read as a month or
        // minute. The text comes from the picture itself, so "AM/PM" and "am/pm" keep their letter
        // case.
        if (lowered.compare(i, 5, "am/pm") == 0) {
            bool am = d.Hour() < 12;
            std::string t = am ? picture.substr(i, 2) : picture.substr(i + 3, 2);
            out += t;
            i += 5;
            continue;
        }
        if (lowered.compare(i, 3, "a/p") == 0) {
            out += d.Hour() < 12 ? picture[i] : picture[i + 2];
            i += 3;
            continue;
        }
        if (lowered.compare(i, 4, "ampm") == 0) {
            // This marker has no text of its own to show and uses the regional designators.
            out += d.Hour() < 12 ? Regional().amDesignator : Regional().pmDesignator;
            i += 4;
            continue;
        }
        size_t r = run(c);
        int h = d.Hour();
        // Hours 0 and 12 both become 12, and 13 becomes 1.
        if (twelve) h = h % 12 == 0 ? 12 : h % 12;
        switch (c) {
        case 'c':
            out += generalDate(d);
            last = Other;
            i += 1;
            continue;
        case 'd':
            if (r == 1)
                out += std::to_string(d.Day());
            else if (r == 2)
                out += pad2(d.Day());
            else if (r == 3)
                out += WeekdayName(d.Weekday(), true);
            else if (r == 4)
                out += WeekdayName(d.Weekday());
            else if (r == 5)
                out += ShortDateText(d);
            else
                out += FormatDatePattern(d, Regional().longDate);
            last = Other;
            i += std::min<size_t>(r, 6);
            continue;
        case 'm':
            // One or two letters mean minutes right after an hour or right before seconds;
            // elsewhere they are the month. Three or more are a month name even after an hour.
            if (r <= 2 && (last == Hour || secondsFollow(i + r))) {
                out += r == 1 ? std::to_string(d.Minute()) : pad2(d.Minute());
            } else if (r == 1)
                out += std::to_string(d.Month());
            else if (r == 2)
                out += pad2(d.Month());
            else if (r == 3)
                out += MonthName(d.Month(), true);
            else
                out += MonthName(d.Month());
            last = Other;
            i += std::min<size_t>(r, 4);
            continue;
        case 'y':
            // Day of the year, with 1 January as 1 and 1 February as 32. It advances by one
            // letter, so "yyy" gives the day of the year followed by the two-digit year.
            if (r == 1 || r == 3) {
                out += std::to_string(d.DayNumber() - DateTime::fromParts(d.Year(), 1, 1).DayNumber() + 1);
                i += 1;
            } else if (r == 2) {
                out += pad2(d.Year() % 100);
                i += 2;
            } else {
                out += std::to_string(d.Year());
                i += 4;
            }
            last = Other;
            continue;
        case 'h':
            out += r == 1 ? std::to_string(h) : pad2(h);
            last = Hour;
            i += std::min<size_t>(r, 2);
            continue;
        case 'n':
            out += r == 1 ? std::to_string(d.Minute()) : pad2(d.Minute());
            last = Other;
            i += std::min<size_t>(r, 2);
            continue;
        case 's':
            out += r == 1 ? std::to_string(d.Second()) : pad2(d.Second());
            last = Other;
            i += std::min<size_t>(r, 2);
            continue;
        case 'w':
            if (r == 1)
                out += std::to_string(d.Weekday());
            else {
                long jan1 = DateTime::fromParts(d.Year(), 1, 1).DayNumber();
                int jan1Weekday = DateTime(static_cast<double>(jan1)).Weekday();
                // Week 1 is the one holding 1 January, and a new week starts at weekday 1. If 1
                // January has weekday 7, it gives (0 + 7 - 1) / 7 + 1 = 1 and 2 January gives (1 +
                // 7 - 1) / 7 + 1 = 2.
                out += std::to_string((d.DayNumber() - jan1 + jan1Weekday - 1) / 7 + 1);
            }
            last = Other;
            i += std::min<size_t>(r, 2);
            continue;
        case 'q':
            out += std::to_string((d.Month() - 1) / 3 + 1);
            last = Other;
            i += 1;
            continue;
        case 't':
            // Shorter runs of "t" are no token and are copied as plain text.
            if (r >= 5) {
                out += LongTimeText(d);
                last = Other;
                i += 5;
                continue;
            }
            break;
        default: break;
        }
        // Whatever is no token, separators included, is copied in its own letter case.
        out += raw;
        i += 1;
    }
    return out;
}

// ---- text ----------------------------------------------------------------

// `section` is the picture's first section.
std::string formatText(const std::string& s, const std::string& section) {
    bool toUpper = section.find('>') != std::string::npos;
    bool toLower = section.find('<') != std::string::npos;
    bool leftToRight = section.find('!') != std::string::npos;
    // Upper case wins when the section holds both marks.
    std::string t = toUpper ? UCase(s) : toLower ? LCase(s) : s;
    size_t holders = 0;
    for (char c : section)
        if (c == '@' || c == '&') ++holders;
    // Without placeholders the text comes back with just its letter case changed.
    if (holders == 0) return t;
    // Characters fill the placeholders from the right (from the left with "!");
    // characters left over go with the first (or last) placeholder.
    std::string out;
    size_t extra = t.size() > holders ? t.size() - holders : 0;
    size_t missing = holders > t.size() ? holders - t.size() : 0;
    size_t k = 0, pos = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        std::string text;
        if (readLiteral(section, i, text)) {
            out += text;
            continue;
        }
        if (c == '<' || c == '>' || c == '!') continue;
        if (c != '@' && c != '&') {
            out += c;
            continue;
        }
        // With three characters for "@@@@@", missing is 2: the first two placeholders stay empty,
        // or the last two with "!". An empty "@" writes a blank and an empty "&" writes nothing.
        bool empty = leftToRight ? k >= holders - missing : k < missing;
        if (empty) {
            if (c == '@') out += ' ';
        } else {
            size_t take = 1;
            // Under "@@" the text "abcd" has extra 2, so the first placeholder takes "abc" and the
            // second "d". With "!" the first takes "a" and the last takes "b" and then the rest.
            if (!leftToRight && pos == 0) take += extra;
            out += t.substr(pos, take);
            pos += take;
            if (leftToRight && k + 1 == holders) {
                out += t.substr(pos);
                pos = t.size();
            }
        }
        // Counts empty placeholders as well, since the test for empty goes by position.
        ++k;
    }
    return out;
}

// ---- named formats ---------------------------------------------------------

std::string namedDate(DateTime d, Named name) {
    switch (name) {
    case Named::GeneralDate: return generalDate(d);
    case Named::LongDate: return FormatDatePattern(d, Regional().longDate);
    case Named::MediumDate: return formatDate(d, "dd-mmm-yy");
    case Named::ShortDate: return ShortDateText(d);
    case Named::LongTime: return LongTimeText(d);
    // The "mm" gives minutes because it follows the hour, and the marker switches formatDate to
    // the 12-hour clock.
    case Named::MediumTime: return formatDate(d, "hh:mm AMPM");
    default: return formatDate(d, "hh:nn");
    }
}

// A value's digits under a picture: a Currency's (or exact text's) every
// digit, a Double's 15, a Single's 7.
std::string formatDigits(const detail::Decimal* exact, double v, int significant, const std::string& text) {
    PictureRef p = parsedPicture(text);
    return exact ? formatNumber(*exact, *p) : formatNumber(v, significant, *p);
}

// exact is null when the value has no exact decimal; the digits then come from v at the given
// number of significant digits.
std::string namedNumber(const detail::Decimal* exact, double v, int significant, Named name) {
    switch (name) {
    // A count of 7 marks a value that came in as a Single. It goes back to float so that CStr
    // shows a Single's digits and not those of the widened Double.
    case Named::GeneralNumber: return CStr(significant == 7 ? Variant(static_cast<float>(v)) : Variant(v));
    case Named::Currency: {
        // The symbol is quoted so that its characters are not read as placeholders or date
        // letters. The second section puts negatives in parentheses, without a minus sign.
        std::string sym = "\"" + Regional().currencySymbol + "\"";
        return formatDigits(exact, v, significant, sym + "#,##0.00;(" + sym + "#,##0.00)");
    }
    case Named::Fixed: return formatDigits(exact, v, significant, "0.00");
    case Named::Standard: return formatDigits(exact, v, significant, "#,##0.00");
    case Named::Percent: return formatNumber(v, significant, "0.00%");
    case Named::Scientific: return formatNumber(v, significant, "0.00E+00");
    case Named::YesNo: return v != 0 ? "Yes" : "No";
    case Named::TrueFalse: return v != 0 ? "True" : "False";
    default: return v != 0 ? "On" : "Off";
    }
}

// What the value becomes under a picture: a number, a date or text.
struct Value {
    // kind tells which fields hold the value: date for Date, text for Text, and the numeric ones
    // for Number. For a Date, number stays 0 and Format uses the date's serial.
    enum Kind { Number, Date, Text };
    Kind kind = Number;
    double number = 0;
    int significant = 15;
    bool exact = false;  // a Currency or numeric text: `decimal` holds its exact value
    detail::Decimal decimal;
    DateTime date;
    std::string text;
};

// Reduces a Variant to one of three kinds. Null does not reach it, because Format answers that
// first.
Value classify(const Variant& v) {
    Value r;
    switch (v.type()) {
    case VarType::Date:
        r.kind = Value::Date;
        r.date = v.asDate();
        break;
    case VarType::String: {
        double d;
        DateTime t;
        // Text is tried as a number before it is tried as a date, so text that both would accept
        // counts as a number.
        if (ParseNumber(v.asString(), d)) {
            r.number = d;
            // Numeric text as typed keeps every digit it has.
            r.exact = detail::ParseText(v.asString(), r.decimal);
        } else if (ParseDate(v.asString(), t)) {
            r.kind = Value::Date;
            r.date = t;
        } else {
            r.kind = Value::Text;
            r.text = v.asString();
        }
        break;
    }
    case VarType::Single:
        r.number = v.asSingle();
        r.significant = 7;
        break;
    case VarType::Currency:
        r.number = v.asCurrency().toDouble();
        r.exact = true;
        // The raw value carries four decimal places, so a raw 12345 stands for 1.2345 and no digit
        // passes through a Double.
        r.decimal = detail::FromScaled(v.asCurrency().raw, 4);
        break;
    case VarType::Object:
    case VarType::Error: Raise(errTypeMismatch);
    // The remaining types, Empty among them, go through CDbl and are shown with up to 15
    // significant digits.
    default: r.number = CDbl(v); break;
    }
    // NaN and the infinities have no digits to show under any picture.
    if (r.kind != Value::Text && !std::isfinite(r.kind == Value::Date ? r.date.serial : r.number)) Raise(errOverflow);
    return r;
}

}  // namespace

std::string Format(const Variant& v, const std::string& picture) {
    if (v.isNull()) {
        if (picture.empty()) return "";
        // The fourth section of a number picture is the text for Null.
        PictureRef p = parsedPicture(picture);
        return p->sections.size() >= 4 && p->kind == PictureKind::Number ? writeNumber(detail::Decimal{}, p->numbers[3])
                                                                         : "";
    }
    if (picture.empty()) return v.isEmpty() ? "" : CStr(v);
    PictureRef p = parsedPicture(picture);
    // Empty reads as 0 for a number picture and as nothing for the others.
    if (v.isEmpty() && !isNumberName(p->named) && p->kind != PictureKind::Number) return "";
    Value val = classify(v);

    if (val.kind == Value::Text) {
        // Text is formatted only by a text picture; any other leaves it as it stands.
        return p->kind == PictureKind::Text ? formatText(val.text, p->sections[0]) : val.text;
    }
    if (isDateName(p->named))
        return namedDate(val.kind == Value::Date ? val.date : CDate(Variant(val.number)), p->named);
    // A date under a number format is written as its serial number.
    double number = val.kind == Value::Date ? val.date.serial : val.number;
    if (isNumberName(p->named))
        return namedNumber(val.kind == Value::Number && val.exact ? &val.decimal : nullptr, number, val.significant,
                           p->named);

    switch (p->kind) {
    case PictureKind::Date: return formatDate(val.kind == Value::Date ? val.date : CDate(Variant(number)), picture);
    case PictureKind::Text:
        // A text picture works on the value's ordinary text form. Numbers use the original Variant
        // and not the converted double.
        return formatText(val.kind == Value::Date ? CStr(Variant(val.date)) : CStr(v), p->sections[0]);
    default: return val.exact ? formatNumber(val.decimal, *p) : formatNumber(number, val.significant, *p);
    }
}

std::string FormatNumber(const Variant& v, int digitsAfter) {
    if (v.isNull()) return "";
    // -1 asks for the default of two places; anything lower is an error. Null has already
    // returned, so it gives an empty text whatever the count.
    if (digitsAfter < -1) Raise(errInvalidProcCall);
    int digits = digitsAfter == -1 ? 2 : digitsAfter;
    std::string picture = "#,##0";
    // Zero places leaves out the point as well; three gives "#,##0.000".
    if (digits > 0) picture += "." + std::string(static_cast<size_t>(digits), '0');
    if (v.type() == VarType::Currency)
        return formatNumber(detail::FromScaled(v.asCurrency().raw, 4), *parsedPicture(picture));
    int significant = v.type() == VarType::Single ? 7 : 15;
    double d = CDbl(v);
    if (!std::isfinite(d)) Raise(errOverflow);
    return formatNumber(d, significant, picture);
}

std::string FormatDateTime(const Variant& v, int namedFormat) {
    if (v.isNull()) return "";
    // Converted before the format number is checked, so a value that is no date is reported first.
    DateTime d = CDate(v);
    static const Named names[] = {Named::GeneralDate, Named::LongDate, Named::ShortDate, Named::LongTime,
                                  Named::ShortTime};
    // Must come before the lookup, as namedFormat is used directly as the index into the five
    // names.
    if (namedFormat < 0 || namedFormat > 4) Raise(errInvalidProcCall);
    return namedDate(d, names[namedFormat]);
}

}  // namespace rt
