#pragma once
// CRDB_MEMO_DTL: one account line of a credit or debit memo code, a row of
// [CRDB_MEMO_DTL], keyed by a line number of its own that the caller gives.
// The lines of a code are the rows with that [KodeCrDb].
#include "core/framework/TableRecord.h"

namespace tol {

#define CRDB_MEMO_DTL_COLUMNS(X)      \
    X("LineID", LineID, Long)         \
    X("KodeCrDb", KodeCrDb, Text, 15) \
    X("AccountID", AccountID, Long)   \
    X("Amount", Amount, Currency)

class CRDB_MEMO_DTLList;
class TOL_API CRDB_MEMO_DTL : public TableRecord {
    TOL_RECORD(CRDB_MEMO_DTL, CRDB_MEMO_DTL_COLUMNS)
};
TOL_LIST(CRDB_MEMO_DTL, CRDB_MEMO_DTL_COLUMNS)

}  // namespace tol
