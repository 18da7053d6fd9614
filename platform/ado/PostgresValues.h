#pragma once
// Values between PostgreSQL's text form and the Variant model, by the same
// storage conventions as on SQLite: Yes/No -1/0 (a smallint), dates as
// timestamps without zone, Currency as NUMERIC(19,4) read back exactly.
#include <string>

#include "platform/ado/Enums.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Variant.h"

namespace ado {

using PgOid = unsigned int;

// The type OIDs of the built-in types the provider meets.
enum : PgOid {
    kPgBool = 16,
    kPgBytea = 17,
    kPgInt8 = 20,
    kPgInt2 = 21,
    kPgInt4 = 23,
    kPgText = 25,
    kPgFloat4 = 700,
    kPgFloat8 = 701,
    kPgUnknown = 705,
    kPgBpchar = 1042,
    kPgVarchar = 1043,
    kPgDate = 1082,
    kPgTimestamp = 1114,
    kPgNumeric = 1700,
};

// The field type of a result column of a PostgreSQL type (typmod: NUMERIC's
// precision and scale). `typed` is false for a type whose value decides (bigint).
DataTypeEnum PgFieldType(PgOid type, int typmod, bool& typed);

// A value in text form as a field of the type holds it. Untyped: a whole
// number of an expression (bigint), or with type adVariant the value a
// VARIANT column keeps as text, read back as the number, date or text it was.
// A binary column's value is its bytes.
rt::Variant PgTextVariant(const char* text, int length, DataTypeEnum type, bool typed);

// One parameter's value in text form and its type (0: the server infers it).
struct PgParameter {
    PgOid type = 0;
    bool null = false;
    std::string text;
};
PgParameter PgVariantParameter(const rt::Variant& v);
// Bytes for a binary column (bytea), in its hex text form: any byte, NUL too.
PgParameter PgBytesParameter(const std::string& bytes);
PgParameter PgLiteralParameter(const SqlLiteral& lit, bool likePattern);
// A number with a fraction compared with a text column: its shortest text
// (1.5, 0.1), as a VARIANT column keeps a number written into it, of no type,
// so that the server takes it as the column's.
PgParameter PgNumberAsText(const SqlLiteral& lit);
// A number with a fraction compared with a text column, as SQLite compares
// it there: its text as SQLite writes a real (15 digits, a fraction always
// shown: 10.0, 1.0e+20, -1.5), of no type; a whole number written with too
// many digits for a whole number's literal stays as SQLite reads it.
PgParameter PgNumberAsSqliteText(const SqlLiteral& lit);
// A caller's value compared with a text column, as SQLite compares it there:
// a number as the text SQLite makes of it (a whole number or a Yes/No as its
// digits, a Single, Double or Currency as a real: 10.0, 1.0e+20), a date as
// the text SQLite keeps, of no type, so that the server takes it as the
// column's; any other value as PgVariantParameter gives it.
PgParameter PgVariantAsSqliteText(const rt::Variant& v);
// A number of the statement compared with what stands across from it, as
// SQLite compares it: with another number as a number (never two values of
// no type, which the server compares as texts); with a text column as its
// text as SQLite writes it (PgNumberAsSqliteText; a whole number of no type,
// which the server takes as the column's text); with a VARIANT column as a
// double, as the column's number is read there; else of no type or as written.
PgParameter PgComparedNumber(const SqlLiteral& lit, Counterpart against);

}  // namespace ado
