/*
 * Maps the alternative held in v_ to a VarType, on which the numeric test and the type name both
 * rest.
 */
#include "platform/runtime/Variant.h"

#include <limits>

namespace rt {

// Whole numbers outside the 32-bit range are kept as Double: 2147483648 no longer fits a Long.
// Beyond 2^53 this may round.
Variant::Variant(int64_t l) {
    if (l >= std::numeric_limits<int32_t>::min() && l <= std::numeric_limits<int32_t>::max())
        v_ = static_cast<int32_t>(l);
    else
        v_ = static_cast<double>(l);
}

VarType Variant::type() const {
    // The cases follow the order of the alternatives in v_, so a change there must be made here
    // too.
    switch (v_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Single;
    case 5: return VarType::Double;
    case 6: return VarType::Currency;
    case 7: return VarType::Date;
    case 8: return VarType::String;
    case 9: return VarType::Boolean;
    case 10: return VarType::Object;
    default: return VarType::Error;
    }
}

// Empty and Boolean count as numbers; Date and String do not, whatever the text holds.
bool Variant::isNumeric() const {
    switch (type()) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean: return true;
    default: return false;
    }
}

std::string TypeName(const Variant& v) {
    static const char* names[] = {"Empty",    "Null", "Integer", "Long",   "Single", "Double",
                                  "Currency", "Date", "String",  "Object", "Error",  "Boolean"};
    return names[static_cast<int>(v.type())];
}

}  // namespace rt
