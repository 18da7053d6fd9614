/*
 * Ties the journal line record and its list to the [GL Transactions] table and gives both their
 * COM identifiers.
 */
#include "core/ledger/GLTransactions.h"

namespace tol {

// GLTRANSACTIONS_COLUMNS takes in JOURNALLINE_COLUMNS, so an edit there also changes the archive
// record.
TOL_DEFINE_RECORD(GLTransactions, GLTRANSACTIONS_COLUMNS, .table = "GL Transactions", .key = "Transaction ID",
                  .clsid = "{D4372A81-40E6-4F37-B5C6-AAAC46BB119B}", .iid = "{24B49BAE-0F92-4FB4-A668-FBE85E4DA822}",
                  .eventsIid = "{17A27A4B-3B9F-4774-95F2-7768F3B1075C}",
                  .listClsid = "{6447A8EE-C8D3-4315-855B-3C618DB19C59}",
                  .listIid = "{313FE0CA-2F99-46C8-94C2-1119F23767C8}",
                  .listEventsIid = "{D934D23E-B651-4B84-B642-5AA11B43A992}")

}  // namespace tol
