/*
 * Ties the FinancialPeriods record and its list to their table, taking the fields from the
 * header's column macro.
 */
#include "core/ledger/FinancialPeriods.h"

namespace tol {

// The key is picked by name, not position: [Sequence] stands second among the columns.
TOL_DEFINE_RECORD(FinancialPeriods, FINANCIALPERIODS_COLUMNS, .table = "Financial Periods", .key = "Sequence",
                  .clsid = "{760B6E84-AFBE-469C-8B48-E57F87E7F84B}", .iid = "{2CE59767-1A78-4774-A32E-DFE28F76571D}",
                  .eventsIid = "{E900311D-3E64-4D60-B291-D7B1968A5D91}",
                  .listClsid = "{D353FF56-31A3-4032-9E9F-50C6C92692D3}",
                  .listIid = "{83B2899E-413A-4665-905D-A54857CB4BC3}",
                  .listEventsIid = "{7B207B1E-1A90-4DC7-A23D-6FEE9754E167}")

}  // namespace tol
