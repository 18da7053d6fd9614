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
// m mm, s ss, t tt, text in single quotes kept as it stands).
std::string FormatDatePattern(const DateTime& d, const std::string& pattern);
std::string ShortDateText(const DateTime& d);  // Regional().shortDate
std::string LongTimeText(const DateTime& d);   // Regional().longTime

class RegionalScope {
public:
    RegionalScope() : saved_(Regional()) {}
    ~RegionalScope() { Regional() = saved_; }
private:
    RegionalSettings saved_;
};

}  // namespace rt
