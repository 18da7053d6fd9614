#pragma once
// ChartAccountLink: a company's link accounts, a row of [Chart Account Link]
// keyed by [Company Code]: the accounts for payables, receipts, receivables,
// payments, the profit of the period, retained earnings and historical
// balancing, each a plain number that nothing checks or follows.
#include "core/framework/TableRecord.h"

namespace tol {

#define CHARTACCOUNTLINK_COLUMNS(X)      \
    X("Company Code", CompanyCode, Text) \
    X("Hutang", Hutang, Long)            \
    X("Penerimaan", Penerimaan, Long)    \
    X("Piutang", Piutang, Long)          \
    X("Pembayaran", Pembayaran, Long)    \
    X("Laba Periode", LabaPeriode, Long) \
    X("Laba Ditahan", LabaDitahan, Long) \
    X("Historical Balancing", HistoricalBalancing, Long)

class ChartAccountLinkList;
class TOL_API ChartAccountLink : public TableRecord {
    TOL_RECORD(ChartAccountLink, CHARTACCOUNTLINK_COLUMNS)
};
TOL_LIST(ChartAccountLink, CHARTACCOUNTLINK_COLUMNS)

}  // namespace tol
