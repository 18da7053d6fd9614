#pragma once
// SalesmanKomisi: a commission bracket, a row of [Salesman Komisi] keyed by
// its lower amount (Currency), with the upper amount and the percentage. Its
// list keys each bracket by the ordinary text of the lower amount.
#include "core/framework/TableRecord.h"

namespace tol {

#define SALESMANKOMISI_COLUMNS(X)          \
    X("Low Amount", LowAmount, Currency)   \
    X("High Amount", HighAmount, Currency) \
    X("Persen Komisi", PersenKomisi, Single)

class SalesmanKomisiList;
class TOL_API SalesmanKomisi : public TableRecord {
    TOL_RECORD(SalesmanKomisi, SALESMANKOMISI_COLUMNS)
};
TOL_LIST(SalesmanKomisi, SALESMANKOMISI_COLUMNS)

}  // namespace tol
