#pragma once
// Null defaults and text-to-currency.
#include <string>

#include "platform/runtime/Variant.h"

namespace modNumeric {

// The default when the value is Null; any other value (Empty too) unchanged.
rt::Variant NullToDefault(const rt::Variant& value, const rt::Variant& defaultValue);
// A typed amount ("1,234.50") as currency; blank gives 0; text that is no
// amount shows the error box and gives its leading number.
rt::Currency TextToCurrency(const std::string& text);

}  // namespace modNumeric
