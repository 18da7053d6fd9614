#pragma once
// CustomerStatementDefaults: the settings with which customer statements are
// prepared, a row of [Customer Statement Defaults] under its aging date: the
// period, the customer selection, print type and copies, the minimum amounts
// and age, which balances and dunning messages are printed, the messages of
// each aging period and the way payments show. The class stores the values
// only; nothing here prints a statement or gives the codes a meaning.
// The aging date reaches SQL and the list's keys in the fixed US text, so a
// row is found whatever the machine's regional settings.
#include "core/framework/TableRecord.h"

namespace tol {

#define CUSTOMERSTATEMENTDEFAULTS_COLUMNS(X)                        \
    X("Aging Date", AgingDate, Date)                                \
    X("From Date", FromDate, Date)                                  \
    X("To Date", ToDate, Text)                                      \
    X("Customer", customer, Text)                                   \
    X("Print Type", PrintType, Integer)                             \
    X("Number of Copies", NumberofCopies, Integer)                  \
    X("Statement Type", StatementType, Integer)                     \
    X("Customer Range", CustomerRange, Integer)                     \
    X("Print Dunning Messages", PrintDunningMessages, Boolean)      \
    X("Minimum Past Due Amount", MinimumPastDueAmount, Currency)    \
    X("Minimum Invoice Age", MinimumInvoiceAge, Double)             \
    X("Minimum Customer Balance", MinimumCustomerBalance, Currency) \
    X("Print Zero Balances", PrintZeroBalances, Boolean)            \
    X("Print Credit Balances", PrintCreditBalances, Boolean)        \
    X("Current Message", CurrentMessage, Text)                      \
    X("Over 30 Message", Over30Message, Text)                       \
    X("Over 60 Message", Over60Message, Text)                       \
    X("Over 90 Message", Over90Message, Text)                       \
    X("Over 120 Message", Over120Message, Text)                     \
    X("PaymentDisplay", PaymentDisplay, Integer)

class CustomerStatementDefaultsList;
class TOL_API CustomerStatementDefaults : public TableRecord {
    TOL_RECORD(CustomerStatementDefaults, CUSTOMERSTATEMENTDEFAULTS_COLUMNS)
};
TOL_LIST(CustomerStatementDefaults, CUSTOMERSTATEMENTDEFAULTS_COLUMNS)

}  // namespace tol
