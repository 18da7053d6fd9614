#pragma once
// GLTransactions: one line of the general-ledger journal, a row of
// [GL Transactions] keyed by [Transaction ID]: the journal line's columns
// (JournalLineColumns.h), the customer, supplier or bank the line concerns
// and the journal type. The class posts, balances and numbers nothing: it
// stores what its caller sets.
#include "core/framework/TableRecord.h"
#include "core/ledger/JournalLineColumns.h"

namespace tol {

#define GLTRANSACTIONS_COLUMNS(X)         \
    JOURNALLINE_COLUMNS(X)                \
    X("CustSuppBank", CustSuppBank, Text) \
    X("JurnalType", JurnalType, Long)

class GLTransactionsList;
class TOL_API GLTransactions : public TableRecord {
    TOL_RECORD(GLTransactions, GLTRANSACTIONS_COLUMNS)
};
TOL_LIST(GLTransactions, GLTRANSACTIONS_COLUMNS)

}  // namespace tol
