#pragma once
// The one way a value reaches the text of a Jet statement: text between
// apostrophes with every apostrophe inside doubled, numbers in their ordinary
// text form (a Single or Double in the shortest text that reads back as the
// same number), dates between # signs in the ordinary date text. A value can
// therefore never change what a statement does.
#include <string>

#include "core/framework/ColTypes.h"
#include "platform/runtime/Variant.h"

namespace tol {

TOL_API std::string SqlQuote(const std::string& text);                 // 'it''s'
// The literal of a value of the given column type; the value is converted
// to that type first.
TOL_API std::string SqlLiteral(const rt::Variant& value, ColType type);
// The ordinary text form of a key value (text unchanged, CStr otherwise).
TOL_API std::string KeyTextOf(const rt::Variant& value);

}  // namespace tol
