#pragma once
// The country of the user's locale, as the original asks Windows for it:
// the English country name ("United States", "Indonesia"). The locale is the
// process's LC_ALL, else LANG ("en_US.UTF-8"); "C", "POSIX" or none give "".
// Callers compare the name in upper case.
#include <string>

namespace win {

std::string UserCountryName();
// The country of a locale name ("id_ID.UTF-8" -> "Indonesia"); a country
// missing from the table gives its two-letter code.
std::string CountryOfLocale(const std::string& localeName);

}  // namespace win
