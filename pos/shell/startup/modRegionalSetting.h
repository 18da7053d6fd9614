#pragma once
// The program needs the English (United States) regional setting: its amounts
// and date literals are written in that form.
namespace modRegionalSetting {

// True when the user locale's country, upper-cased, is "UNITED STATES".
bool IsCountryUnitedStates();
// Makes "-" the date separator of the regional setting.
void SetDateSeparatorDash();
// A plain box "Regional Setting = " and the country name.
void ShowCountry();

}  // namespace modRegionalSetting
