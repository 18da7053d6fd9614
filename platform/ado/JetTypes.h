#pragma once
// The Jet type words of declared column types and the field types they give.
#include <string_view>

#include "platform/ado/Enums.h"

namespace ado {

// The field type of a declared column type ("TEXT(50) COLLATE NOCASE",
// "CURRENCY", "INTEGER PRIMARY KEY AUTOINCREMENT"...). `size` gets the
// field's defined size. False when the type word is not a Jet one.
bool JetFieldType(std::string_view declared, DataTypeEnum& type, long& size);

// The defined size ADO reports for a type (text: its length).
long JetDefinedSize(DataTypeEnum type);

bool IsTextType(DataTypeEnum type);

}  // namespace ado
