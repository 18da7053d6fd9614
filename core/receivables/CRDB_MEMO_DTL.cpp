/*
 * Defines the memo's account-line record and its list, with a key separate from the memo's own.
 */
#include "core/receivables/CRDB_MEMO_DTL.h"

namespace tol {

// LineID picks out a line, not a memo; gathering the lines of one memo means matching KodeCrDb
// instead.
TOL_DEFINE_RECORD(CRDB_MEMO_DTL, CRDB_MEMO_DTL_COLUMNS, .table = "CRDB_MEMO_DTL", .key = "LineID",
                  .clsid = "{42F1E41B-197D-4CDF-BA1D-7609995D8597}", .iid = "{F8213C7A-439F-41A1-8F1D-8C8CF0F9ECD3}",
                  .eventsIid = "{8985E19E-5DB9-4E88-B44A-D32331BD232D}",
                  .listClsid = "{8E1FEA1E-4A77-447E-9DCC-979B0C611E69}",
                  .listIid = "{1AC2FF1A-028A-497C-A29E-A9FE81B87089}",
                  .listEventsIid = "{7A84054B-5AF6-4F5B-BABF-DB6F13F5C2A8}")

}  // namespace tol
