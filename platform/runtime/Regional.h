#pragma once
// Regional settings: English (United States) fixed in code, independent of
// the machine's C locale. Tests may switch fields to show locale-dependent
// behaviour; RegionalScope puts them back.
#include <string>

#include "platform/runtime/DateTime.h"

namespace rt {

struct RegionalSettings {
    std::string shortDate = "M/d/yyyy";
    std::string longDate = "dddd, MMMM d, yyyy";
    std::string longTime = "h:mm:ss tt";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    char decimal = '.';
    char grouping = ',';
    std::string currencySymbol = "$";
};

RegionalSettings& Regional();
RegionalSettings UnitedStates();

// Writes a date with a pattern in the form of the regional settings
// ("M/d/yyyy", "h:mm:ss tt": d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH,
// m mm, s ss, t tt, text in single quotes kept as it stands); the AM/PM
// designators are those of `s`, the current settings unless given.
std::string FormatDatePattern(const DateTime& d, const std::string& pattern, const RegionalSettings& s = Regional());
std::string ShortDateText(const DateTime& d);  // Regional().shortDate
std::string LongTimeText(const DateTime& d);   // Regional().longTime
// A date's ordinary text (what CStr gives) under the settings `s`: the short
// date, then a blank and the long time when the time is not midnight; the
// long time alone on day 0 (30 Dec 1899).
std::string DateText(const DateTime& d, const RegionalSettings& s = Regional());

class RegionalScope {
public:
    RegionalScope() : saved_(Regional()) {}
    ~RegionalScope() { Regional() = saved_; }

private:
    RegionalSettings saved_;
};

}  // namespace rt
