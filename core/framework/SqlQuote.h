#pragma once
// The one way a value reaches the text of a Jet statement: text between
// apostrophes with every apostrophe inside doubled, numbers in their ordinary
// text form (a Single or Double in the shortest text that reads back as the
// same number), dates between # signs in the US date text. A value can
// therefore never change what a statement does.
#include <string>

#include "core/framework/ColTypes.h"
#include "platform/runtime/Variant.h"

namespace tol {

TOL_API std::string SqlQuote(const std::string& text);  // 'it''s'
// The literal of a value of the given column type; the value is converted
// to that type first.
TOL_API std::string SqlLiteral(const rt::Variant& value, ColType type);
// The ordinary text form of a key value, a list's key after its ":" (text
// unchanged, CStr otherwise: a date in the regional settings in force at the
// call).
TOL_API std::string KeyTextOf(const rt::Variant& value);
// A date as the database reads it between # signs, month first: the ordinary
// text under the US settings (3/15/2024, 3/15/2024 10:30:00 AM, 12:00:00 AM
// for the zero date), whatever the current regional settings.
TOL_API std::string JetDateText(const rt::DateTime& d);

}  // namespace tol
