/*
 * Replaces Null by a default and reads typed text as currency, falling back to its leading number
 * when the conversion fails.
 */
#include "pos/shell/common/modNumeric.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modError.h"

namespace modNumeric {

rt::Variant NullToDefault(const rt::Variant& value, const rt::Variant& defaultValue) {
    return value.isNull() ? defaultValue : value;
}

rt::Currency TextToCurrency(const std::string& text) {
    // Answered before the conversion, so a blank field brings up no error box.
    if (rt::Trim(text).empty()) return rt::Currency();
    try {
        return rt::CCur(rt::Variant(text));
    } catch (const rt::Error&) {
        modError::ShowError();
        return rt::Currency::fromDouble(rt::Val(text));
    }
}

}  // namespace modNumeric
