#pragma once
// The Jet type words of declared column types and the field types they give.
#include <string>
#include <string_view>

#include "platform/ado/Enums.h"
#include "platform/runtime/Variant.h"

namespace ado {

// The field type of a declared column type ("TEXT(50) COLLATE NOCASE",
// "CURRENCY", "INTEGER PRIMARY KEY AUTOINCREMENT"...). `size` gets the
// field's defined size. False when the type word is not a Jet one.
bool JetFieldType(std::string_view declared, DataTypeEnum& type, long& size);

// The defined size ADO reports for a type (text: its length).
long JetDefinedSize(DataTypeEnum type);

bool IsTextType(DataTypeEnum type);

// The Variant subtype a field of the type holds; Empty for a type whose
// values are kept as given (binary).
rt::VarType JetVariantType(DataTypeEnum type);

// A value as a field of the type takes it, the way Jet converts what is
// written into a column: text into a date by CDate's US order, "True"/"False"
// and numbers into a Yes/No, numeric text into a number. Empty becomes Null.
// Raises ado::Error: Overflow for a number beyond the type (an amount beyond
// what the column gives back exactly), dbErrTypeMismatch for a value that does
// not convert; `field` names the field in the description when given.
rt::Variant JetFieldValue(const rt::Variant& v, DataTypeEnum type, const std::string& field = "");

}  // namespace ado
