#pragma once
// Format of the original language with the pictures this system uses:
// numbers ("#,##0", "#,##0.00", "###,###,###,##0.00", "00000", "#,##0.##",
// "0.00", "Standard", "Fixed", "Percent", "Currency"), dates and times
// ("dd-mmm-yyyy hh:nn:ss", "dd-mmm-yy", "mm/dd/yy", "YYMMDD", "hh:nn",
// "dd/mm/yyyy", "Short Date", "Long Date", "General Date", "Long Time"...)
// and text ("@"/">"/"<"). Regional settings decide separators and names.
#include <string>

#include "platform/runtime/Variant.h"

namespace rt {

std::string Format(const Variant& v, const std::string& picture = "");
std::string FormatNumber(const Variant& v, int digitsAfter = -1);
std::string FormatDateTime(const Variant& v, int namedFormat = 0);  // vbGeneralDate..vbShortTime

}  // namespace rt
