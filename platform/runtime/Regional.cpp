/*
 * Turns dates into text by walking a pattern and replacing each run of one letter with a part of
 * the date. The short date, long time and ordinary texts are all built on that walk, with patterns
 * taken from a settings object. The current settings are one object shared by the program and
 * handed out by reference, so a change to a field shows in every later call that reads them.
 */
#include "platform/runtime/Regional.h"

#include <cstdio>

namespace rt {

RegionalSettings UnitedStates() { return RegionalSettings{}; }

RegionalSettings& Regional() {
    static RegionalSettings settings = UnitedStates();
    return settings;
}

namespace {

std::string padded(int v, size_t width) {
    std::string s = std::to_string(v);
    // The size test keeps the unsigned subtraction from wrapping; a longer number is kept whole.
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace

std::string FormatDatePattern(const DateTime& d, const std::string& pattern, const RegionalSettings& s) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '\'') {
            size_t close = pattern.find('\'', i + 1);
            // A quote that is never closed takes the rest of the pattern as plain text.
            if (close == std::string::npos) close = pattern.size();
            out.append(pattern, i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        // The length of the run picks the form: for March, "M" gives 3, "MM" 03, "MMM" the short
        // name and "MMMM" the full one.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int hour = d.Hour();
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int h12 = hour % 12 == 0 ? 12 : hour % 12;
        const std::string& ampm = hour < 12 ? s.amDesignator : s.pmDesignator;
        switch (c) {
        case 'd':
            if (run == 1)
                out += std::to_string(d.Day());
            else if (run == 2)
                out += padded(d.Day(), 2);
            else
                out += WeekdayName(d.Weekday(), run == 3);
            break;
        case 'M':
            if (run == 1)
                out += std::to_string(d.Month());
            else if (run == 2)
                out += padded(d.Month(), 2);
            else
                out += MonthName(d.Month(), run == 3);
            break;
        case 'y':
            if (run <= 2)
                out += run == 1 ? std::to_string(d.Year() % 100) : padded(d.Year() % 100, 2);
            else
                out += padded(d.Year(), 4);
            break;
        case 'h': out += run == 1 ? std::to_string(h12) : padded(h12, 2); break;
        case 'H': out += run == 1 ? std::to_string(hour) : padded(hour, 2); break;
        case 'm': out += run == 1 ? std::to_string(d.Minute()) : padded(d.Minute(), 2); break;
        case 's': out += run == 1 ? std::to_string(d.Second()) : padded(d.Second(), 2); break;
        case 't': out += run == 1 ? ampm.substr(0, 1) : ampm; break;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string ShortDateText(const DateTime& d) { return FormatDatePattern(d, Regional().shortDate); }
std::string LongTimeText(const DateTime& d) { return FormatDatePattern(d, Regional().longTime); }

std::string DateText(const DateTime& d, const RegionalSettings& s) {
    // Day 0 is tested first, so midnight on that day still gives a time instead of an empty text.
    if (d.DayNumber() == 0) return FormatDatePattern(d, s.longTime, s);
    std::string date = FormatDatePattern(d, s.shortDate, s);
    if (d.SecondsOfDay() == 0) return date;
    return date + " " + FormatDatePattern(d, s.longTime, s);
}

}  // namespace rt
