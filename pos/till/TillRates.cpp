/*
 * Hands the till its rates as floats and its discount mode as a flag, taken from the settings; the
 * string argument is ignored throughout.
 */
#include "pos/till/TillRates.h"

#include "platform/runtime/Conversions.h"
#include "pos/shell/settings/modSetting.h"

namespace modSetting {
namespace {
// The text "unknown" gives 0 without being read as a number.
float RateOf(const std::string& text) { return text == "unknown" ? 0.0f : static_cast<float>(rt::Val(text)); }
}  // namespace

float GetPBRate(const std::string&) { return RateOf(ReadIni("MAIN", "SetPB")); }
float ServiceChargeRate(const std::string&) { return RateOf(ReadIni("MAIN", "SetServiceCharge")); }
float DiscountRate(const std::string&) { return RateOf(ReadIniDefault("POS", "SetDiscPrc", "0")); }
bool UseDiscRupiah(const std::string&) { return GetPakaiDiscountRupiah(); }

}  // namespace modSetting
