#pragma once
// FinanceChargeDefaults: the settings for finance charges on overdue customer
// balances, a row of [Finance Charge Defaults] under its minimum number of
// days past due: the minimum balance and charge, the days between charges,
// one month or the actual days, the annual and daily rates, whether charges
// count in the past-due amount, and the account. Nothing here levies a charge.
#include "core/framework/TableRecord.h"

namespace tol {

#define FINANCECHARGEDEFAULTS_COLUMNS(X)                                     \
    X("Minimum Days Past Due", MinimumDaysPastDue, Integer)                  \
    X("Minimum Customer Balance", MinimumCustomerBalance, Currency)          \
    X("Minimum Finance Charge", MinimumFinanceCharge, Currency)              \
    X("Number Days Between Charges", NumberDaysBetweenCharges, Integer)      \
    X("Use One Month or Actual Days", UseOneMonthorActualDays, Text)         \
    X("Annual Finance Charge Pct", AnnualFinanceChargePct, Double)           \
    X("Daily Finance Charge Pct", DailyFinanceChargePct, Double)             \
    X("Include Fin Chg in Past Due Amt", IncludeFinChginPastDueAmt, Boolean) \
    X("Finance Charge Acct", FinanceChargeAcct, Long)

class FinanceChargeDefaultsList;
class TOL_API FinanceChargeDefaults : public TableRecord {
    TOL_RECORD(FinanceChargeDefaults, FINANCECHARGEDEFAULTS_COLUMNS)
};
TOL_LIST(FinanceChargeDefaults, FINANCECHARGEDEFAULTS_COLUMNS)

}  // namespace tol
