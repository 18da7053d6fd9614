#pragma once
// Budget: the budget of one account for one year, a row of [Budget] keyed by
// the 16-bit [Budget Year] (the second column; the account stands first):
// one amount for each month, January to December. Nothing adds up a year or
// spreads it over the months. Rows of several accounts share a year: a
// loaded object saves and deletes exactly the row it was read from, and the
// others of that year only through the caller's clause to LoadList or
// DeleteList.
#include "core/framework/TableRecord.h"

namespace tol {

#define BUDGET_COLUMNS(X)                 \
    X("Account ID", AccountID, Long)      \
    X("Budget Year", BudgetYear, Integer) \
    X("January", January, Currency)       \
    X("February", February, Currency)     \
    X("March", March, Currency)           \
    X("April", April, Currency)           \
    X("May", May, Currency)               \
    X("June", June, Currency)             \
    X("July", July, Currency)             \
    X("August", August, Currency)         \
    X("September", September, Currency)   \
    X("October", October, Currency)       \
    X("November", November, Currency)     \
    X("December", December, Currency)

class BudgetList;
class TOL_API Budget : public TableRecord {
    TOL_RECORD(Budget, BUDGET_COLUMNS)
};
TOL_LIST(Budget, BUDGET_COLUMNS)

}  // namespace tol
