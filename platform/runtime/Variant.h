#pragma once
// Variant: the value model of the original language. Subtypes keep their
// numbers (VarType) because stored data and callers compare them.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>

#include "platform/runtime/Currency.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Object.h"

namespace rt {

enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16-bit
    Long = 3,     // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
};

struct NullTag {};
struct ErrorValue {
    long number = 0;
    bool operator==(const ErrorValue&) const = default;
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(NullTag) : v_(NullTag{}) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t l) : v_(l) {}
    Variant(int64_t l);  // Long when it fits, Double otherwise
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(DateTime d) : v_(d) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(std::string_view s) : v_(std::string(s)) {}
    Variant(bool b) : v_(b) {}
    Variant(ObjectPtr o) : v_(std::move(o)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}
    Variant(ErrorValue e) : v_(e) {}

    static Variant Null() { return Variant(NullTag{}); }

    VarType type() const;
    bool isEmpty() const { return v_.index() == 0; }
    bool isNull() const { return v_.index() == 1; }
    bool isObject() const { return type() == VarType::Object; }
    bool isString() const { return type() == VarType::String; }
    bool isNumeric() const;  // Integer..Currency, Boolean and Empty (IsNumeric on the value itself)

    // Direct access to the held value; the caller must know the subtype.
    int16_t asInteger() const { return std::get<int16_t>(v_); }
    int32_t asLong() const { return std::get<int32_t>(v_); }
    float asSingle() const { return std::get<float>(v_); }
    double asDouble() const { return std::get<double>(v_); }
    Currency asCurrency() const { return std::get<Currency>(v_); }
    DateTime asDate() const { return std::get<DateTime>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    bool asBoolean() const { return std::get<bool>(v_); }
    const ObjectPtr& asObject() const { return std::get<ObjectPtr>(v_); }
    ErrorValue asError() const { return std::get<ErrorValue>(v_); }
    template <class T>
    std::shared_ptr<T> asObjectOf() const {
        return isObject() ? std::dynamic_pointer_cast<T>(asObject()) : nullptr;
    }

    // The original's "=" between variants of any subtypes (numbers by value,
    // text case-sensitively, Null equal to nothing). Used by tests and Filter.
    bool operator==(const Variant& o) const;

private:
    std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, Currency, DateTime, std::string, bool,
                 ObjectPtr, ErrorValue>
        v_;
};

// TypeName of the original language: "Empty", "Null", "Integer", "String"...
std::string TypeName(const Variant& v);

// Readable values in test failure messages.
void PrintTo(const Variant& v, std::ostream* os);

}  // namespace rt
