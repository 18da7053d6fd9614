#pragma once
// ExchangeRate: a rate between two currencies, a row of [Exchange Rate] keyed
// by the date and time of its last update (the currency codes take no part in
// finding a row, and several pairs may share one date). The rate is Currency:
// four decimal places. The class converts no amount.
#include "core/framework/TableRecord.h"

namespace tol {

#define EXCHANGERATE_COLUMNS(X)                \
    X("ER Code", ERCode, Text)                 \
    X("SourceCurrency", SourceCurrency, Text)  \
    X("TargetCurrency", TargetCurrency, Text)  \
    X("Currency Rate", CurrencyRate, Currency) \
    X("Last Update", LastUpdate, Date)

class ExchangeRateList;
class TOL_API ExchangeRate : public TableRecord {
    TOL_RECORD(ExchangeRate, EXCHANGERATE_COLUMNS)
};
TOL_LIST(ExchangeRate, EXCHANGERATE_COLUMNS)

}  // namespace tol
