#pragma once
// The filter of a grid's filter row (the pick list and the browse window):
// one condition per column whose text is not blank, joined by " AND ": a
// number keeps the values at or above its leading number ("1,000" reads as
// 1), a date keeps the values after it, any other text keeps the values that
// begin with it. The criteria are a recordset filter, evaluated on rows in
// memory; the typed text is a literal in them (quotes doubled, the pattern
// characters * ? # [ % _ matching themselves), so no text typed changes what
// the filter does.
#include <string>
#include <vector>

namespace FilterRow {

std::string BuildFilter(const std::vector<std::string>& fieldNames, const std::vector<std::string>& texts);

}  // namespace FilterRow
