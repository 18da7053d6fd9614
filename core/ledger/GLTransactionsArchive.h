#pragma once
// GLTransactionsArchive: one archived journal line, a row of
// [GL Transactions Archive] keyed by [Transaction ID]: the journal line's
// columns (JournalLineColumns.h), without the journal's last two. Nothing
// moves rows between the journal and its archive.
#include "core/framework/TableRecord.h"
#include "core/ledger/JournalLineColumns.h"

namespace tol {

#define GLTRANSACTIONSARCHIVE_COLUMNS(X) JOURNALLINE_COLUMNS(X)

class GLTransactionsArchiveList;
class TOL_API GLTransactionsArchive : public TableRecord {
    TOL_RECORD(GLTransactionsArchive, GLTRANSACTIONSARCHIVE_COLUMNS)
};
TOL_LIST(GLTransactionsArchive, GLTRANSACTIONSARCHIVE_COLUMNS)

}  // namespace tol
