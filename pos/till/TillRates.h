#pragma once
// The rates a new bill starts with and the grid's discount column, read from
// tolvane.ini. The till passes an empty new value: it only reads them.
#include <string>

namespace modSetting {

// [MAIN] SetPB: the tax rate as a fraction; 0 when the key is missing.
float GetPBRate(const std::string& newValue);
// [MAIN] SetServiceCharge: the service-charge rate; 0 when the key is missing.
float ServiceChargeRate(const std::string& newValue);
// [POS] SetDiscPrc: the bill discount rate; "0" is written when missing.
float DiscountRate(const std::string& newValue);
// [Main] "Pakai Discount Rupiah": line discounts typed as amounts.
bool UseDiscRupiah(const std::string& newValue);

}  // namespace modSetting
