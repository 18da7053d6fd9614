/*
 * Converts values in both directions between SQLite's storage classes and Variants: result columns
 * and function arguments on the way in, bound parameters, literals and function results on the way
 * out. A typed column is converted by its declared type, while an untyped one is judged by what is
 * stored, so text in the full date form becomes a Date. Dates leave as ISO text and Booleans as -1
 * or 0, and the reading side relies on those same forms. No state is kept between calls; the
 * statement must stand on a row while its columns are read.
 */
#include "platform/ado/SqliteValues.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/Error.h"
#include "platform/ado/JetTypes.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Error.h"

namespace ado {

namespace {

const long kTypeMismatch = dbErrTypeMismatch;

// A cheap filter before the real parse: it looks at the two hyphens and at the first and last
// digit of the date part, so '2024-xx-05' passes and fromIso has to decide. The length test comes
// first because it guards the indexing.
bool looksIso(const char* s, int n) {
    return n >= 10 && s[4] == '-' && s[7] == '-' && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::isdigit(static_cast<unsigned char>(s[9]));
}

rt::Variant textVariant(sqlite3_stmt* st, int i) {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. Passing
    // the count keeps any NUL bytes inside the value, and a null pointer becomes an empty string.
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return rt::Variant(std::string(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(st, i))));
}

// An expression's text in the storage form of dates (Now(), Max([Tanggal])...) is a date.
bool isStoredDate(sqlite3_stmt* st, int i) {
    // 19 is the length of 'YYYY-MM-DD HH:MM:SS'; a bare '2024-03-05' has 10 bytes and stays text.
    if (sqlite3_column_bytes(st, i) != 19) return false;
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return looksIso(s, 19) && s[10] == ' ' && s[13] == ':' && s[16] == ':';
}

// Tries the storage form first, then the runtime's general date conversion. Text that neither
// accepts is handed back unchanged as a String, so an unreadable date does not fail the row.
rt::Variant dateFromText(const std::string& s) {
    rt::DateTime d;
    if (rt::DateTime::fromIso(s, d)) return rt::Variant(d);
    try {
        return rt::Variant(rt::CDate(rt::Variant(s)));
    } catch (const rt::Error&) {
        return rt::Variant(s);
    }
}

// The value as SQLite holds it: a whole number, a REAL or a text.
rt::Variant storedVariant(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return rt::Variant(static_cast<int64_t>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return rt::Variant(sqlite3_column_double(st, i));
    // Blobs come this way too, as their bytes; NULL does not, since ColumnVariant returns before
    // calling.
    default: return textVariant(st, i);
    }
}

// sc: the value's storage class, as sqlite3_column_type gave it.
rt::Variant typedVariant(sqlite3_stmt* st, int i, DataTypeEnum type, int sc) {
    bool number = sc == SQLITE_INTEGER || sc == SQLITE_FLOAT;
    switch (type) {
    case adBoolean:
        // Any nonzero number is True, so both -1 and 1 read as True.
        if (number) return rt::Variant(sqlite3_column_double(st, i) != 0);
        return textVariant(st, i);
    // Unlike the other numeric types below, text found in a whole-number column is not returned as
    // it is but goes through WholeFieldValue.
    case adSmallInt:
    case adUnsignedTinyInt:
    case adInteger:
        // Never wrapped: a value beyond the type is an overflow, as Jet's conversions raise it.
        return WholeFieldValue(storedVariant(st, i), type);
    case adSingle:
        if (number) return rt::Variant(static_cast<float>(sqlite3_column_double(st, i)));
        return textVariant(st, i);
    case adDouble:
    case adNumeric:
        if (number) return rt::Variant(sqlite3_column_double(st, i));
        return textVariant(st, i);
    case adCurrency:
        if (sc == SQLITE_INTEGER) {
            int64_t whole = sqlite3_column_int64(st, i);
            // Dividing the limits by Scale tests the range without the test itself overflowing, as
            // multiplying `whole` could.
            if (whole > INT64_MAX / rt::Currency::Scale || whole < INT64_MIN / rt::Currency::Scale)
                rt::Raise(rt::errOverflow);
            return rt::Variant(rt::Currency::fromInt(whole));
        }
        if (sc == SQLITE_FLOAT) return rt::Variant(rt::Currency::nearest(sqlite3_column_double(st, i)));
        return textVariant(st, i);
    case adDate:
        if (number) return rt::Variant(rt::DateTime(sqlite3_column_double(st, i)));
        return dateFromText(textVariant(st, i).asString());
    default:
        // A REAL in any remaining type is written by the runtime's CStr rather than by SQLite,
        // whose own text for 5.0 is '5.0'. Integers do take SQLite's text.
        if (sc == SQLITE_FLOAT) return rt::Variant(rt::CStr(rt::Variant(sqlite3_column_double(st, i))));
        return textVariant(st, i);
    }
}

}  // namespace

DataTypeEnum StorageType(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: {
        int64_t v = sqlite3_column_int64(st, i);
        // 2147483647 is still adInteger, while 2147483648 needs more than 32 bits and is reported
        // as adDouble.
        return (v >= INT32_MIN && v <= INT32_MAX) ? adInteger : adDouble;
    }
    case SQLITE_FLOAT: return adDouble;
    case SQLITE_BLOB: return adLongVarBinary;
    // A NULL lands here as well: it has no bytes, so it is no date and gives adVarWChar.
    default: return isStoredDate(st, i) ? adDate : adVarWChar;
    }
}

rt::Variant ColumnVariant(sqlite3_stmt* st, int i, DataTypeEnum type, bool typed) {
    // The storage class is taken before any text is fetched, because SQLite leaves the type
    // undefined once a column access has converted the value.
    int sc = sqlite3_column_type(st, i);
    if (sc == SQLITE_NULL) return rt::Variant::Null();
    if (!typed) {
        if (sc == SQLITE_INTEGER || sc == SQLITE_FLOAT) return storedVariant(st, i);
        rt::Variant text = textVariant(st, i);
        rt::DateTime d;
        // Having the shape of a date is not enough: text that fromIso refuses stays text.
        if (isStoredDate(st, i) && rt::DateTime::fromIso(text.asString(), d)) return rt::Variant(d);
        return text;
    }
    try {
        return typedVariant(st, i, type, sc);
    } catch (const rt::Error& e) {
        // The runtime's error is rethrown with the column's name and type, which the conversions
        // themselves do not know.
        throw FieldReadError(e, sqlite3_column_name(st, i), type);
    }
}

// The view points into SQLite's own buffer, so it must be used or copied before the statement is
// stepped, reset or finalized. Untyped columns are refused because their text may have to become a
// Date, and numbers because they need converting first.
bool ColumnText(sqlite3_stmt* st, int i, DataTypeEnum type, bool typed, std::string_view& out) {
    if (!typed || !IsTextType(type) || sqlite3_column_type(st, i) != SQLITE_TEXT) return false;
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    out = std::string_view(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
    return true;
}

// SQLite counts `index` from 1. Empty and Null are both stored as NULL, so the difference between
// them is lost on reading back.
void BindVariant(sqlite3_stmt* st, int index, const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null: sqlite3_bind_null(st, index); return;
    case rt::VarType::Boolean: sqlite3_bind_int(st, index, v.asBoolean() ? -1 : 0); return;
    case rt::VarType::Integer: sqlite3_bind_int(st, index, v.asInteger()); return;
    case rt::VarType::Long: sqlite3_bind_int(st, index, v.asLong()); return;
    case rt::VarType::Single: sqlite3_bind_double(st, index, v.asSingle()); return;
    case rt::VarType::Double: sqlite3_bind_double(st, index, v.asDouble()); return;
    case rt::VarType::Currency: sqlite3_bind_double(st, index, v.asCurrency().toDouble()); return;
    case rt::VarType::Date: {
        std::string iso = v.asDate().toIso();
        // SQLITE_TRANSIENT makes SQLite take its own copy; `iso` is gone when this block ends,
        // before the statement runs.
        sqlite3_bind_text(st, index, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::VarType::String: {
        const std::string& s = v.asString();
        sqlite3_bind_text(st, index, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return;
    }
    default: throw Error(kTypeMismatch, "Type mismatch.", "Field");
    }
}

void BindLiteral(sqlite3_stmt* st, int index, const SqlLiteral& lit, bool likePattern) {
    switch (lit.kind) {
    case SqlLiteral::Integer: sqlite3_bind_int64(st, index, lit.i); break;
    case SqlLiteral::Real: sqlite3_bind_double(st, index, lit.d); break;
    case SqlLiteral::Text:
    case SqlLiteral::Date:
        // Only text and date literals are rewritten as patterns; a number used with LIKE is bound
        // as it stands.
        if (likePattern) {
            std::string p = JetLikePattern(lit.s);
            sqlite3_bind_text(st, index, p.c_str(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(st, index, lit.s.c_str(), static_cast<int>(lit.s.size()), SQLITE_TRANSIENT);
        }
        break;
    }
}

rt::Variant LiteralVariant(const SqlLiteral& lit, DataTypeEnum written) {
    switch (lit.kind) {
    case SqlLiteral::Integer: return rt::Variant(static_cast<int64_t>(lit.i));
    case SqlLiteral::Real:
        // The amount is parsed from the literal's text and not from lit.d: 12345678901234.5678 has
        // eighteen digits, and the double has already lost the last of them.
        if (written == adCurrency) {
            try {
                return rt::Variant(rt::Currency::val(lit.s));
            } catch (const rt::Error&) {
                // past the largest amount: the column's conversion refuses the number
            }
        }
        return rt::Variant(lit.d);
    case SqlLiteral::Date: {
        rt::DateTime d;
        if (rt::DateTime::fromIso(lit.s, d)) return rt::Variant(d);
        // A date literal that fromIso cannot read is passed on as its text.
        return rt::Variant(lit.s);
    }
    default: return rt::Variant(lit.s);
    }
}

rt::Variant ValueVariant(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return rt::Variant::Null();
    case SQLITE_INTEGER: return rt::Variant(static_cast<int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return rt::Variant(sqlite3_value_double(v));
    default: {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
        int n = sqlite3_value_bytes(v);
        std::string text(s ? s : "", static_cast<size_t>(n));
        rt::DateTime d;
        // Looser than the test for untyped columns: ten bytes are enough, so a bare '2024-03-05'
        // is offered to fromIso here. Longer text that merely starts like a date is offered too
        // and stays a String if refused.
        if (looksIso(text.c_str(), n) && rt::DateTime::fromIso(text, d)) return rt::Variant(d);
        return rt::Variant(std::move(text));
    }
    }
}

// Stores each type in the same form as BindVariant, so a function's result compares with stored
// values.
void ResultVariant(sqlite3_context* ctx, const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null: sqlite3_result_null(ctx); return;
    case rt::VarType::Boolean: sqlite3_result_int(ctx, v.asBoolean() ? -1 : 0); return;
    case rt::VarType::Integer: sqlite3_result_int(ctx, v.asInteger()); return;
    case rt::VarType::Long: sqlite3_result_int(ctx, v.asLong()); return;
    case rt::VarType::Single: sqlite3_result_double(ctx, v.asSingle()); return;
    case rt::VarType::Double: sqlite3_result_double(ctx, v.asDouble()); return;
    case rt::VarType::Currency: sqlite3_result_double(ctx, v.asCurrency().toDouble()); return;
    case rt::VarType::Date: {
        std::string iso = v.asDate().toIso();
        sqlite3_result_text(ctx, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::VarType::String:
        sqlite3_result_text(ctx, v.asString().c_str(), static_cast<int>(v.asString().size()), SQLITE_TRANSIENT);
        return;
    // Reported through the context instead of thrown, since an exception must not unwind through
    // SQLite's C code. The -1 tells SQLite to read the message up to its NUL.
    default: sqlite3_result_error(ctx, "Type mismatch", -1); return;
    }
}

}  // namespace ado
