#pragma once
// CRDB_MEMO: one credit or debit memo, a row of [CRDB_MEMO], keyed by a line
// number that the caller gives before the first Save. Its account lines are
// the [CRDB_MEMO_DTL] rows of the same [KodeCrDb]; the two classes meet only
// through that value.
#include "core/framework/TableRecord.h"

namespace tol {

#define CRDB_MEMO_COLUMNS(X)               \
    X("LineNumber", LineNumber, Long)      \
    X("TransType", TransType, Text, 50)    \
    X("Tanggal", Tanggal, Date)            \
    X("DocNumber", DocNumber, Text, 50)    \
    X("Amount", Amount, Currency)          \
    X("Keterangan", Keterangan, Text, 100) \
    X("KodeCrDb", KodeCrDb, Text, 15)      \
    X("Posted", Posted, Boolean)           \
    X("AccountID", AccountID, Long)

class CRDB_MEMOList;
class TOL_API CRDB_MEMO : public TableRecord {
    TOL_RECORD(CRDB_MEMO, CRDB_MEMO_COLUMNS)
};
TOL_LIST(CRDB_MEMO, CRDB_MEMO_COLUMNS)

}  // namespace tol
