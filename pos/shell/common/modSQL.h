#pragma once
// Reading the first row of a query into variables, on the shared connection.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/Variant.h"

namespace modSQL {

// A variable that SQLINTO fills; its type decides the assignment.
class IntoTarget {
public:
    IntoTarget(std::string& v) : p_(&v) {}
    IntoTarget(int16_t& v) : p_(&v) {}
    IntoTarget(int32_t& v) : p_(&v) {}
    IntoTarget(float& v) : p_(&v) {}
    IntoTarget(double& v) : p_(&v) {}
    IntoTarget(rt::Currency& v) : p_(&v) {}
    IntoTarget(rt::DateTime& v) : p_(&v) {}
    IntoTarget(bool& v) : p_(&v) {}
    IntoTarget(rt::Variant& v) : p_(&v) {}

    bool isText() const { return std::holds_alternative<std::string*>(p_); }
    // Assigns with the conversion of a typed variable; raises on failure.
    void Assign(const rt::Variant& value) const;

private:
    std::variant<std::string*, int16_t*, int32_t*, float*, double*, rt::Currency*, rt::DateTime*, bool*, rt::Variant*>
        p_;
};

// One (field index, variable) pair. The index reads as its leading number,
// so a field name or an omitted index means field 0.
struct Into {
    rt::Variant index;
    IntoTarget var;
};

// Fills the variables from the first row of sql; with no row they keep their
// values. Errors are reported under "SQLINTO".
void SQLINTO(const std::string& sql, const std::vector<Into>& pairs);

// The first row's fields as texts plus one empty element (upper bound = field
// count); one element when no row matched; nothing after an error (error box).
std::optional<std::vector<std::string>> ReadFirstRow(const std::string& sql);

}  // namespace modSQL
