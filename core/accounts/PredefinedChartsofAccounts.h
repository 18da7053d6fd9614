#pragma once
// PredefinedChartsofAccounts: one account line of a predefined chart, a row
// of [Predefined Charts of Accounts] keyed by the number [ID] (the second
// column; the first names the chart): the account line's columns
// (AccountLineColumns.h) and the equity type. Nothing copies a predefined
// chart into a company's chart.
#include "core/accounts/AccountLineColumns.h"
#include "core/framework/TableRecord.h"

namespace tol {

#define PREDEFINEDCHARTSOFACCOUNTS_COLUMNS(X) \
    X("Chart Name", ChartName, Text)          \
    X("ID", ID, Long)                         \
    ACCOUNTLINE_COLUMNS(X)                    \
    X("Equity Type", EquityType, Text)

class PredefinedChartsofAccountsList;
class TOL_API PredefinedChartsofAccounts : public TableRecord {
    TOL_RECORD(PredefinedChartsofAccounts, PREDEFINEDCHARTSOFACCOUNTS_COLUMNS)
};
TOL_LIST(PredefinedChartsofAccounts, PREDEFINEDCHARTSOFACCOUNTS_COLUMNS)

}  // namespace tol
