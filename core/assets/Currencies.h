#pragma once
// Currencies: one currency, a row of [Currencies] keyed by its code, with a
// description. The class checks no form of the code and knows no rates.
#include "core/framework/TableRecord.h"

namespace tol {

#define CURRENCIES_COLUMNS(X)              \
    X("Currency Code", CurrencyCode, Text) \
    X("Description", Description, Text)

class CurrenciesList;
class TOL_API Currencies : public TableRecord {
    TOL_RECORD(Currencies, CURRENCIES_COLUMNS)
};
TOL_LIST(Currencies, CURRENCIES_COLUMNS)

}  // namespace tol
