#pragma once
// ChartofAccounts: one account line of a company's chart, a row of
// [Chart of Accounts] keyed by the number [ID]: the company, the account
// line's columns (AccountLineColumns.h), a debit-or-credit number and the
// archive flag.
#include "core/accounts/AccountLineColumns.h"
#include "core/framework/TableRecord.h"

namespace tol {

#define CHARTOFACCOUNTS_COLUMNS(X)       \
    X("ID", ID, Long)                    \
    X("Company Code", CompanyCode, Text) \
    ACCOUNTLINE_COLUMNS(X)               \
    X("DB or CR", DBorCR, Long)          \
    X("Flag Archive", FlagArchive, Boolean)

class ChartofAccountsList;
class TOL_API ChartofAccounts : public TableRecord {
    TOL_RECORD(ChartofAccounts, CHARTOFACCOUNTS_COLUMNS)
};
TOL_LIST(ChartofAccounts, CHARTOFACCOUNTS_COLUMNS)

}  // namespace tol
