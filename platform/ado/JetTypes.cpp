/*
 * Maps a column's declared type to a field type and size, and converts values to what such a field
 * holds. JetFieldType looks the leading word up in kTypes and takes the size from JetDefinedSize
 * unless a text length is given. JetFieldValue gets its target subtype from JetVariantType, which
 * falls back on IsTextType, then converts the value and turns failures into errors that can name
 * the field.
 */
#include "platform/ado/JetTypes.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/ado/ColumnRanges.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Conversions.h"

namespace ado {

namespace {

struct TypeName {
    const char* word;
    DataTypeEnum type;
};

// Jet SQL's type words and their synonyms; INTEGER is Jet's 32-bit Long.
const TypeName kTypes[] = {
    {"TEXT", adVarWChar},
    {"VARCHAR", adVarWChar},
    {"CHAR", adVarWChar},
    {"CHARACTER", adVarWChar},
    {"STRING", adVarWChar},
    {"NVARCHAR", adVarWChar},
    {"NCHAR", adVarWChar},
    {"ALPHANUMERIC", adVarWChar},
    {"MEMO", adLongVarWChar},
    {"NOTE", adLongVarWChar},
    {"LONGTEXT", adLongVarWChar},
    {"LONGCHAR", adLongVarWChar},
    {"NTEXT", adLongVarWChar},
    {"BYTE", adUnsignedTinyInt},
    {"TINYINT", adUnsignedTinyInt},
    {"SHORT", adSmallInt},
    {"SMALLINT", adSmallInt},
    {"INTEGER2", adSmallInt},
    {"LONG", adInteger},
    {"INT", adInteger},
    {"INTEGER", adInteger},
    {"INTEGER4", adInteger},
    {"COUNTER", adInteger},
    {"AUTOINCREMENT", adInteger},
    {"IDENTITY", adInteger},
    {"SINGLE", adSingle},
    {"REAL", adSingle},
    {"FLOAT4", adSingle},
    {"IEEESINGLE", adSingle},
    {"DOUBLE", adDouble},
    {"FLOAT", adDouble},
    {"FLOAT8", adDouble},
    {"NUMBER", adDouble},
    {"IEEEDOUBLE", adDouble},
    {"NUM", adDouble},
    {"CURRENCY", adCurrency},
    {"MONEY", adCurrency},
    {"DATETIME", adDate},
    {"DATE", adDate},
    {"TIME", adDate},
    {"TIMESTAMP", adDate},
    {"YESNO", adBoolean},
    {"BIT", adBoolean},
    {"BOOLEAN", adBoolean},
    {"LOGICAL", adBoolean},
    {"LOGICAL1", adBoolean},
    {"DECIMAL", adNumeric},
    {"NUMERIC", adNumeric},
    {"BINARY", adVarBinary},
    {"VARBINARY", adVarBinary},
    {"LONGBINARY", adLongVarBinary},
    {"OLEOBJECT", adLongVarBinary},
    {"IMAGE", adLongVarBinary},
    {"GENERAL", adLongVarBinary},
    {"BLOB", adLongVarBinary},
    {"GUID", adGUID},
    {"UNIQUEIDENTIFIER", adGUID},
};

}  // namespace

// A GUID counts as text here, so JetVariantType gives it String, while JetDefinedSize still
// reports 16 for it.
bool IsTextType(DataTypeEnum type) {
    return type == adVarWChar || type == adLongVarWChar || type == adWChar || type == adChar || type == adVarChar ||
           type == adLongVarChar || type == adBSTR || type == adGUID;
}

rt::VarType JetVariantType(DataTypeEnum type) {
    switch (type) {
    case adBoolean: return rt::VarType::Boolean;
    case adSmallInt:
    case adUnsignedTinyInt: return rt::VarType::Integer;
    case adInteger: return rt::VarType::Long;
    case adSingle: return rt::VarType::Single;
    case adDouble:
    case adNumeric: return rt::VarType::Double;
    case adCurrency: return rt::VarType::Currency;
    case adDate: return rt::VarType::Date;
    // Binary types end here as Empty, which JetFieldValue takes to mean that no conversion is
    // wanted.
    default: return IsTextType(type) ? rt::VarType::String : rt::VarType::Empty;
    }
}

rt::Variant JetFieldValue(const rt::Variant& v, DataTypeEnum type, const std::string& field) {
    // Empty and Null both leave as Null before the conversion, so neither can raise a type
    // mismatch.
    if (v.isEmpty() || v.isNull()) return rt::Variant::Null();
    rt::VarType target = JetVariantType(type);
    if (target == rt::VarType::Empty) return v;
    try {
        // Whole numbers are converted by field type, not by subtype: adUnsignedTinyInt and
        // adSmallInt both map to Integer, so the subtype alone could not tell a byte's range from
        // a short's.
        rt::Variant converted = target == rt::VarType::Integer || target == rt::VarType::Long
                                    ? WholeFieldValue(v, type)
                                    : rt::ConvertTo(v, target);
        // An amount beyond what the column gives back exactly is never stored.
        if (target == rt::VarType::Currency && !ExactlyStorable(converted.asCurrency())) rt::Raise(rt::errOverflow);
        return converted;
    } catch (const rt::Error& e) {
        // The overflow raised above for an amount lands here too, so it reaches the caller as
        // WriteOverflow with the field and type, like one from the conversion itself.
        if (e.Number == rt::errOverflow) throw WriteOverflow(field, type);
        std::string text = "Type mismatch.";
        if (!field.empty())
            text = "Type mismatch: the value given for the field '" + field + "' does not fit its type.";
        throw Error(dbErrTypeMismatch, text, "Field");
    }
}

long JetDefinedSize(DataTypeEnum type) {
    switch (type) {
    case adVarWChar: return 255;
    case adLongVarWChar: return 536870910;
    case adUnsignedTinyInt: return 1;
    case adSmallInt:
    case adBoolean: return 2;
    case adInteger:
    case adSingle: return 4;
    case adDouble:
    case adCurrency:
    case adDate: return 8;
    case adNumeric: return 19;
    case adGUID: return 16;
    case adVarBinary: return 510;
    case adLongVarBinary: return 1073741823;
    default: return 0;
    }
}

// Returns false for an empty declaration or an unknown word, and then leaves type and size as the
// caller set them.
bool JetFieldType(std::string_view declared, DataTypeEnum& type, long& size) {
    size_t i = 0;
    while (i < declared.size() && declared[i] == ' ') ++i;
    std::string word;
    while (i < declared.size() && (std::isalnum(static_cast<unsigned char>(declared[i])) || declared[i] == '_'))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(declared[i++])));
    for (const TypeName& t : kTypes) {
        // The whole word must match, so INTEGER2 is not taken for INTEGER; "integer primary key"
        // stops at the space and gives adInteger, size 4.
        if (word == t.word) {
            type = t.type;
            size = JetDefinedSize(type);
            while (i < declared.size() && declared[i] == ' ') ++i;
            // Only adVarWChar takes its length from the parentheses: "TEXT(50) COLLATE NOCASE"
            // starts with 255 and ends with 50, while BINARY(20) keeps 510.
            if (type == adVarWChar && i < declared.size() && declared[i] == '(')
                size = std::strtol(declared.data() + i + 1, nullptr, 10);
            return true;
        }
    }
    return false;
}

}  // namespace ado
