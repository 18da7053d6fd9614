/*
 * Turns a POSIX locale name into an English country name. UserCountryName picks the locale from
 * the environment at each call and passes it to CountryOfLocale, which isolates the territory,
 * upper-cases it and searches a fixed table.
 */
#include "platform/win/Locale.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace win {
namespace {

struct Country {
    const char* code;
    const char* name;
};

// Countries by their ISO 3166 code, with the English names Windows gives.
constexpr Country kCountries[] = {
    {"AE", "U.A.E."},
    {"AR", "Argentina"},
    {"AT", "Austria"},
    {"AU", "Australia"},
    {"BD", "Bangladesh"},
    {"BE", "Belgium"},
    {"BN", "Brunei Darussalam"},
    {"BR", "Brazil"},
    {"CA", "Canada"},
    {"CH", "Switzerland"},
    {"CL", "Chile"},
    {"CN", "China"},
    {"CO", "Colombia"},
    {"CZ", "Czech Republic"},
    {"DE", "Germany"},
    {"DK", "Denmark"},
    {"EG", "Egypt"},
    {"ES", "Spain"},
    {"FI", "Finland"},
    {"FR", "France"},
    {"GB", "United Kingdom"},
    {"GR", "Greece"},
    {"HK", "Hong Kong S.A.R."},
    {"HU", "Hungary"},
    {"ID", "Indonesia"},
    {"IE", "Ireland"},
    {"IL", "Israel"},
    {"IN", "India"},
    {"IT", "Italy"},
    {"JP", "Japan"},
    {"KR", "Korea"},
    {"LK", "Sri Lanka"},
    {"MX", "Mexico"},
    {"MY", "Malaysia"},
    {"NL", "Netherlands"},
    {"NO", "Norway"},
    {"NZ", "New Zealand"},
    {"PH", "Philippines"},
    {"PK", "Pakistan"},
    {"PL", "Poland"},
    {"PT", "Portugal"},
    {"RU", "Russia"},
    {"SA", "Saudi Arabia"},
    {"SE", "Sweden"},
    {"SG", "Singapore"},
    {"TH", "Thailand"},
    {"TR", "Turkey"},
    {"TW", "Taiwan"},
    {"UA", "Ukraine"},
    {"US", "United States"},
    {"VN", "Vietnam"},
    {"ZA", "South Africa"},
};

}  // namespace

std::string CountryOfLocale(const std::string& localeName) {
    // language[_TERRITORY][.codeset][@modifier]; a hyphen is taken as well.
    std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    // The codeset must be gone before this search, since its own hyphen would pass for the
    // separator: "C.UTF-8" is cut to "C", has no separator and gives "", where the uncut name
    // would give "8".
    size_t sep = name.find_first_of("_-");
    if (sep == std::string::npos) return "";
    std::string code;
    // The table is matched exactly, so "en_us" has to become "US" first. The unsigned char cast
    // keeps toupper defined for bytes above 127.
    for (char c : name.substr(sep + 1)) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (code.empty()) return "";
    for (const Country& c : kCountries)
        if (code == c.code) return c.name;
    return code;
}

std::string UserCountryName() {
    const char* all = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset and lets LANG decide, but a set one wins even without a
    // country: LC_ALL=C with LANG=en_US gives "".
    const char* locale = (all && *all) ? all : std::getenv("LANG");
    return locale ? CountryOfLocale(locale) : std::string();
}

}  // namespace win
