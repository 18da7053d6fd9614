#pragma once
// The Filter of a recordset (and the criteria of Find), evaluated on the rows
// already read and never pasted into SQL: comparisons of a field with a
// literal ([f]>=n, [f]>'text', [f]=#date#, [f] LIKE 'ab*', [f] = Null), joined
// by AND / OR, with parentheses nested at most kMaxDepth deep. Text compares
// without regard to case. A long chain of AND / OR is one node with many
// sides, read and evaluated in a loop, so its length costs no stack.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ado/Provider.h"
#include "platform/runtime/LikePattern.h"
#include "platform/runtime/Variant.h"

namespace ado {

class RecordsetFilter {
public:
    // Raises ado::Error (3001, "Arguments are of the wrong type...") for criteria it cannot read
    // or a field the recordset lacks.
    // A deeper nesting raises the same error, saying so.
    RecordsetFilter(const std::string& criteria, const ColumnSet& columns);
    bool matches(std::span<const rt::Variant> row) const;

    static constexpr int kMaxDepth = 64;

    struct Node {
        enum Kind { And, Or, Compare } kind = Compare;
        std::vector<int> sides;                       // And / Or: every side of the chain
        int column = -1;                              // Compare: the field ...
        std::string op;                               // ... = <> < > <= >= LIKE ...
        rt::Variant value;                            // ... and the literal (Null for "= Null" / "Is Null")
        std::shared_ptr<const rt::LikePattern> like;  // LIKE: the literal read once as a pattern
    };

private:
    std::vector<Node> nodes_;
    int root_ = -1;
};

}  // namespace ado
