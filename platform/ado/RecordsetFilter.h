#pragma once
// The Filter of a recordset, evaluated on the rows already read and never
// pasted into SQL: comparisons of a field with a literal ([f]>=n,
// [f]>'text', [f]=#date#, [f] LIKE 'ab*', [f] = Null), joined by AND / OR,
// with parentheses. Text compares without regard to case.
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/Provider.h"
#include "platform/runtime/Variant.h"

namespace ado {

class RecordsetFilter {
public:
    // Raises ado::Error (3001, "Arguments are of the wrong type...") for criteria it cannot read
    // or a field the recordset lacks.
    RecordsetFilter(const std::string& criteria, const ColumnSet& columns);
    bool matches(const std::vector<rt::Variant>& row) const;

    struct Node {
        enum Kind { And, Or, Compare } kind = Compare;
        int left = -1, right = -1;   // And / Or: the two sides
        int column = -1;             // Compare: the field ...
        std::string op;              // ... = <> < > <= >= LIKE ...
        rt::Variant value;           // ... and the literal (Null for "= Null" / "Is Null")
    };

private:
    std::vector<Node> nodes_;
    int root_ = -1;
};

}  // namespace ado
