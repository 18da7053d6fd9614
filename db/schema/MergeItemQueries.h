#pragma once
// The merge of a bill's equal items, as statements. Lines are the same item
// when their item code, price, line discount rate and promotion descriptor
// ([Comments]) agree; each such group becomes one line: the group's first
// line (lowest [Line Number]) with its quantities and amounts replaced by the
// group's sums, so that the bill's totals stay as they were.
#include <string>

#include "platform/Export.h"

namespace db {

// Adds the merged lines of the bill [pNota] to it as new lines, in the order
// of their groups' first lines: the till then deletes the lines they replace.
// Nothing is kept in a table of its own, so tills merging at once never meet.
TOL_API std::string MergedLinesSql();

}  // namespace db
