#pragma once
// FinancialPeriods: one financial period, a row of [Financial Periods] keyed
// by its [Sequence], a Double (the year stands first and is no part of the
// key): the period's label, its first and last day and whether it is
// closed. Nothing works out dates, tests their order or overlaps, or refuses
// a change to a closed period. The sequence reaches the statements and the
// list's keys with a decimal point whatever the regional settings. Should
// periods of several years share a sequence, a loaded object saves and
// deletes exactly the row it was read from.
#include "core/framework/TableRecord.h"

namespace tol {

#define FINANCIALPERIODS_COLUMNS(X) \
    X("Year", Year, Integer)        \
    X("Sequence", Sequence, Double) \
    X("Period", Period, Text)       \
    X("StartDate", StartDate, Date) \
    X("EndDate", EndDate, Date)     \
    X("Closed", Closed, Boolean)

class FinancialPeriodsList;
class TOL_API FinancialPeriods : public TableRecord {
    TOL_RECORD(FinancialPeriods, FINANCIALPERIODS_COLUMNS)
};
TOL_LIST(FinancialPeriods, FINANCIALPERIODS_COLUMNS)

}  // namespace tol
