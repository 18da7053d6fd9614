/*
 * Maps each column type, at compile time, to the C++ type its property returns (get_t), the type
 * its setter takes (param) and the call that reads the value out of its Variant (get). Generated
 * code can so name ColTraits for a column's type without deciding per type itself. Numbers,
 * amounts, dates and Booleans travel by value, text and Variant columns by reference.
 */
#pragma once
// The C++ type of each column type: what a generated property returns and
// takes. Every column's value is kept in a Variant of the column's subtype.
#include <string>

#include "core/framework/TableDef.h"
#include "platform/runtime/Variant.h"

namespace tol {

// Declared without a body, so a column type that has no specialization below stops the build
// instead of getting a default.
template <ColType>
struct ColTraits;

template <>
struct ColTraits<ColType::Text> {
    using get_t = const std::string&;
    using param = const std::string&;
    // Hands out a reference, not a copy: it must not be kept longer than the column's Variant.
    static get_t get(const rt::Variant& v) { return v.asString(); }
};
template <>
struct ColTraits<ColType::Integer> {
    using get_t = int16_t;
    using param = int16_t;
    static get_t get(const rt::Variant& v) { return v.asInteger(); }
};
template <>
struct ColTraits<ColType::Long> {
    using get_t = int32_t;
    using param = int32_t;
    static get_t get(const rt::Variant& v) { return v.asLong(); }
};
template <>
struct ColTraits<ColType::Single> {
    using get_t = float;
    using param = float;
    static get_t get(const rt::Variant& v) { return v.asSingle(); }
};
template <>
struct ColTraits<ColType::Double> {
    using get_t = double;
    using param = double;
    static get_t get(const rt::Variant& v) { return v.asDouble(); }
};
template <>
struct ColTraits<ColType::Currency> {
    using get_t = rt::Currency;
    using param = rt::Currency;
    static get_t get(const rt::Variant& v) { return v.asCurrency(); }
};
template <>
struct ColTraits<ColType::Boolean> {
    using get_t = bool;
    using param = bool;
    static get_t get(const rt::Variant& v) { return v.asBoolean(); }
};
template <>
struct ColTraits<ColType::Date> {
    using get_t = rt::DateTime;
    using param = rt::DateTime;
    static get_t get(const rt::Variant& v) { return v.asDate(); }
};
template <>
struct ColTraits<ColType::Variant> {
    using get_t = const rt::Variant&;
    using param = const rt::Variant&;
    // Returns the Variant itself, so the caller sees whatever subtype it holds and must check that
    // before reading it.
    static get_t get(const rt::Variant& v) { return v; }
};

}  // namespace tol
