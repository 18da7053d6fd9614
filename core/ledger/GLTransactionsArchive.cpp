/*
 * Ties the archived journal line and its list to a table of their own, apart from the live
 * journal's.
 */
#include "core/ledger/GLTransactionsArchive.h"

namespace tol {

// Key and columns match the journal's, but the identifiers must differ, since COM tells classes
// apart by them.
TOL_DEFINE_RECORD(GLTransactionsArchive, GLTRANSACTIONSARCHIVE_COLUMNS, .table = "GL Transactions Archive",
                  .key = "Transaction ID", .clsid = "{D0C28876-FB15-4CF6-BED6-01A8D383F68B}",
                  .iid = "{C9067053-31B6-4092-BE90-FE2AA20F85C5}",
                  .eventsIid = "{3CD50145-755C-4F9F-961E-85FE905AA27A}",
                  .listClsid = "{D9ABEE5E-5E52-42AA-9FD2-A56D6D643CA8}",
                  .listIid = "{01EF7F93-4BB8-41CA-BE84-D0010C4B1C67}",
                  .listEventsIid = "{BFF51A3D-06AF-4175-A55B-897198A66794}")

}  // namespace tol
