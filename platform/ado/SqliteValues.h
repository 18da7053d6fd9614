#pragma once
// Values between SQLite and the Variant model, by the storage conventions of
// the database: Boolean -1/0, dates as 'YYYY-MM-DD HH:MM:SS' text, Currency,
// Single and Double as REAL (Currency read back at four places, Single as float).
#include <sqlite3.h>

#include <string_view>

#include "platform/ado/Enums.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Variant.h"

namespace ado {

// Column `i` of the current row, with the subtype of the column's declared type.
rt::Variant ColumnVariant(sqlite3_stmt* st, int i, DataTypeEnum type, bool typed);
// Column i's text where a column of that type gives its stored text as it is
// (ColumnVariant would copy it into a Variant); false for any other value.
bool ColumnText(sqlite3_stmt* st, int i, DataTypeEnum type, bool typed, std::string_view& out);
// The field type an untyped column's value gives (by its storage class).
DataTypeEnum StorageType(sqlite3_stmt* st, int i);

// Binds a value the way the database stores it. Raises ado::Error (type
// mismatch) for an object.
void BindVariant(sqlite3_stmt* st, int index, const rt::Variant& v);
void BindLiteral(sqlite3_stmt* st, int index, const SqlLiteral& lit, bool likePattern);
// A literal of a statement as a value (a date literal as a Date); one written
// into a column of the type `written`: a number with a fraction written into
// an amount column is the amount its text writes, every digit of it (a Double
// keeps fifteen).
rt::Variant LiteralVariant(const SqlLiteral& lit, DataTypeEnum written = adEmpty);

// A value passed to a SQL function, as a Variant (ISO date text becomes a Date).
rt::Variant ValueVariant(sqlite3_value* v);
void ResultVariant(sqlite3_context* ctx, const rt::Variant& v);

}  // namespace ado
