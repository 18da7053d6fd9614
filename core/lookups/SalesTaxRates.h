#pragma once
// SalesTaxRates: one sales-tax code with its rate, a row of [Sales Tax Rates];
// the rate is kept in single precision.
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESTAXRATES_COLUMNS(X) \
    X("Code", Code, Text)        \
    X("Tax Rate", TaxRate, Single)

class SalesTaxRatesList;
class TOL_API SalesTaxRates : public TableRecord {
    TOL_RECORD(SalesTaxRates, SALESTAXRATES_COLUMNS)
};
TOL_LIST(SalesTaxRates, SALESTAXRATES_COLUMNS)

}  // namespace tol
