#pragma once
// ChartofAccountTypes: one account type, a row of [Chart of Account Types]
// keyed by its name [Account Type] (the second column): its number, its
// income-statement number and its sub-account income number.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHARTOFACCOUNTTYPES_COLUMNS(X)                  \
    X("Account Type Num", AccountTypeNum, Double)       \
    X("Account Type", AccountType, Text)                \
    X("Income Statement Num", IncomeStatementNum, Long) \
    X("Sub Acc Income", SubAccIncome, Long)

class ChartofAccountTypesList;
class TOL_API ChartofAccountTypes : public TableRecord {
    TOL_RECORD(ChartofAccountTypes, CHARTOFACCOUNTTYPES_COLUMNS)
};
TOL_LIST(ChartofAccountTypes, CHARTOFACCOUNTTYPES_COLUMNS)

}  // namespace tol
