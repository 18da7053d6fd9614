#pragma once
// What a column of a Jet type holds, in one place: the CHECK its definition
// gets (a text held to its width, a whole number to its type's range, an
// amount to what a REAL column gives back exactly), the conversion of a
// stored value into its field's type, and the error a failed CHECK stands for.
#include <optional>
#include <string>

#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Variant.h"

namespace ado {

// A REAL gives back every amount of four decimals exactly up to 2^39: beyond
// it two neighbouring amounts can share one REAL. A larger amount is refused
// when written, never stored inexactly.
constexpr double kExactAmountLimit = 549755813888.0;
bool ExactlyStorable(rt::Currency amount);

// The CHECK clause of a column of `type` named `column` ("" when the type has
// none). `width` is a text column's width (0: none).
std::string ColumnCheck(const std::string& column, DataTypeEnum type, long width);

// A value as a Byte, Integer or Long field holds it, read or written,
// converted as Jet converts (CInt / CLng: a fraction rounds half to even).
// Raises rt::Error: Overflow when it does not fit the type, Type mismatch for
// a text that is no number.
rt::Variant WholeFieldValue(const rt::Variant& value, DataTypeEnum type);

// The clear error for the engine's message of a failed CHECK that ColumnCheck
// wrote ("CHECK constraint failed: <clause>"); none for any other message.
std::optional<Error> CheckFailure(const std::string& message);

// Overflow of a value written to a column of `type` beyond its range (`column`
// may be empty).
Error WriteOverflow(const std::string& column, DataTypeEnum type);

// The error of a stored value that cannot be read as its field's type (the
// conversion's Overflow or Type mismatch), naming the field.
Error FieldReadError(const rt::Error& conversion, const std::string& field, DataTypeEnum type);

}  // namespace ado
