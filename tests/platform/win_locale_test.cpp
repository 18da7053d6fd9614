/*
 * Checks how a country is found from a locale name, first from names given directly, then from
 * LC_ALL and LANG in the environment.
 */
#include <gtest/gtest.h>

#include "platform/win/Locale.h"
#include "tests/support/ScopedEnv.h"

using testsupport::ScopedEnv;

namespace {

TEST(WinLocale, CountryOfLocaleNames) {
    struct Case {
        const char* locale;
        const char* country;
    } cases[] = {
        {"en_US.UTF-8", "United States"},
        {"en_US", "United States"},
        {"en-us", "United States"},
        {"en_US.ISO-8859-1@euro", "United States"},
        {"id_ID.UTF-8", "Indonesia"},
        {"en_GB.UTF-8", "United Kingdom"},
        {"ms_MY", "Malaysia"},
        {"de_DE@euro", "Germany"},
        {"xx_QQ.UTF-8", "QQ"},  // not in the table: its code
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"en", ""},
        {"", ""},
    };
    // The encoding after the dot and the modifier after @ do not count, and en-us reads as en_US;
    // with no territory part, as in en or C, the answer is empty.
    for (const auto& c : cases) EXPECT_EQ(win::CountryOfLocale(c.locale), c.country) << c.locale;
}

TEST(WinLocale, LcAllWinsOverLang) {
    ScopedEnv lang("LANG", "id_ID.UTF-8");
    {
        ScopedEnv all("LC_ALL", "en_US.UTF-8");
        EXPECT_EQ(win::UserCountryName(), "United States");
    }
    {
        // An empty LC_ALL counts as unset, so LANG still decides.
        ScopedEnv all("LC_ALL", "");
        EXPECT_EQ(win::UserCountryName(), "Indonesia");
    }
    ScopedEnv all("LC_ALL", nullptr);
    EXPECT_EQ(win::UserCountryName(), "Indonesia");
    ScopedEnv noLang("LANG", nullptr);
    EXPECT_EQ(win::UserCountryName(), "");
}

}  // namespace
