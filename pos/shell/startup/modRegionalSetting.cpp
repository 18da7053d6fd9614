/*
 * Reads the user locale's country for a yes-or-no check and a message box, and rewrites the date
 * pattern that the runtime's regional settings hold in memory.
 */
#include "pos/shell/startup/modRegionalSetting.h"

#include "platform/runtime/Regional.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Locale.h"

namespace modRegionalSetting {

bool IsCountryUnitedStates() {
    std::string country = win::UserCountryName();
    // A NUL left in the string would make the comparison below fail.
    const size_t nul = country.find('\0');
    if (nul != std::string::npos) country.resize(nul);
    return rt::UCase(country) == "UNITED STATES";
}

void SetDateSeparatorDash() { rt::Regional().shortDate = rt::Replace(rt::Regional().shortDate, "/", "-"); }

void ShowCountry() { win::MsgBox("Regional Setting = " + win::UserCountryName()); }

}  // namespace modRegionalSetting
