#pragma once
// GLBeginningBalanceArchive: an archived beginning balance, a row of
// [GL Beginning Balance Archive] keyed by [Year], a date: the account, the
// company, the beginning balance, the debit and credit bases and the ending
// balance, stored as given. The year reaches the statements and the list's
// keys in the US date text, month first, whatever the regional settings.
// Rows of several accounts share a year: a loaded object saves and deletes
// exactly the row it was read from, and the others of that year only through
// the caller's clause to LoadList or DeleteList.
#include "core/framework/TableRecord.h"

namespace tol {

#define GLBEGINNINGBALANCEARCHIVE_COLUMNS(X)           \
    X("Account ID", AccountID, Long)                   \
    X("Company Code", CompanyCode, Text)               \
    X("Year", Year, Date)                              \
    X("Beginning Balance", BeginningBalance, Currency) \
    X("Debit Base", DebitBase, Currency)               \
    X("Credit Base", CreditBase, Currency)             \
    X("Ending Balance", EndingBalance, Currency)

class GLBeginningBalanceArchiveList;
class TOL_API GLBeginningBalanceArchive : public TableRecord {
    TOL_RECORD(GLBeginningBalanceArchive, GLBEGINNINGBALANCEARCHIVE_COLUMNS)
};
TOL_LIST(GLBeginningBalanceArchive, GLBEGINNINGBALANCEARCHIVE_COLUMNS)

}  // namespace tol
