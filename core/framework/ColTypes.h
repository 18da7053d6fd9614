#pragma once
// The facts of each column type in one table: the value type its property
// keeps, the Jet type word db/ declares, the value Clear gives it, what a
// Null reads as through Load and through LoadList, and how a value of it is
// written into a statement. The engine, db/ and the quoting helper read them
// here instead of deciding per type where they stand.
#include <string>

#include "platform/Export.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Variant.h"

namespace tol {

// The value type of a column, as the class's property has it.
enum class ColType : uint8_t { Text, Integer, Long, Single, Double, Currency, Boolean, Date, Variant };

// A text column's width on its declaration line: X("Code", Code, Text, 50)
// declares TEXT(50); without one a text column is TEXT(255). memo declares
// MEMO (no width limit).
constexpr int memo = -1;

struct ColTypeFacts {
    enum class Fill : uint8_t { Empty, Today, ZeroDate };
    ColType type;
    const char* name;                            // "Currency", as the declaration writes it
    rt::VarType varType;                         // Empty for Variant: the value is kept as given
    const char* jetWord;                         // "CURRENCY"; text columns add their width
    Fill onClear;                                // Clear's value: the type's empty value, or today
    Fill onLoadNull;                             // a Null read by Load
    Fill onListNull;                             // a Null read by LoadList
    std::string (*literal)(const rt::Variant&);  // the value as a Jet literal
};

TOL_API const ColTypeFacts& FactsOf(ColType t);

TOL_API rt::VarType VarTypeOf(ColType t);
// The Jet type word a column gets when db/ creates the table ("TEXT(50)",
// "LONG"...); width only counts for text (0: the default 255, memo: MEMO).
TOL_API std::string JetTypeWord(ColType t, int width = 0);
// The characters a column of the type and width holds: a text column's width
// (0: the default 255); 0 for a memo and a column of another type (no limit
// of characters).
TOL_API int TextWidth(ColType t, int width = 0);
// The type's empty value: "" for text, 0 for numbers, False, the zero date
// (30 Dec 1899); a Variant column's is the 16-bit 0.
TOL_API rt::Variant EmptyValueOf(ColType t);
// A value as a fill names it.
TOL_API rt::Variant FillValue(ColType t, ColTypeFacts::Fill fill);
// A value converted to the column's type (a Variant column takes it as it is).
TOL_API rt::Variant CoerceTo(const rt::Variant& v, ColType t);

}  // namespace tol
