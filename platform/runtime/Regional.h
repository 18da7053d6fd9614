#pragma once
// Regional settings: English (United States) fixed in code, independent of
// the machine's C locale. Tests may switch fields to show locale-dependent
// behaviour; RegionalScope puts them back.
#include <string>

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

class RegionalScope {
public:
    RegionalScope() : saved_(Regional()) {}
    ~RegionalScope() { Regional() = saved_; }
private:
    RegionalSettings saved_;
};

}  // namespace rt
