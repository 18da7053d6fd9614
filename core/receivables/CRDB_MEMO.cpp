/*
 * Defines the memo record and its list, supplying the table, the key and the COM identifiers.
 */
#include "core/receivables/CRDB_MEMO.h"

namespace tol {

// The key is the Long LineNumber, not KodeCrDb, so the value that links a memo to its account
// lines is an ordinary column.
TOL_DEFINE_RECORD(CRDB_MEMO, CRDB_MEMO_COLUMNS, .table = "CRDB_MEMO", .key = "LineNumber",
                  .clsid = "{4520CF81-7B05-424A-AAE7-8A38B3C5574F}", .iid = "{2B46B499-1BDB-49EA-B6B8-F1D827493B8B}",
                  .eventsIid = "{042BA0FA-DC37-4813-B18E-5B63686D1AF9}",
                  .listClsid = "{1327E738-0C32-4DB3-A75E-F7E278419D6F}",
                  .listIid = "{2979FB1A-50D6-41B2-A7B2-8868807BCDBE}",
                  .listEventsIid = "{3F60DC3F-5DD2-44AA-AA46-D76F77187DDA}")

}  // namespace tol
