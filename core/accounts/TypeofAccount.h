#pragma once
// TypeofAccount: one type-of-account text, a row of [Type of Account], whose
// only column is its key. Saving a loaded object writes nothing: a changed
// text is put back from the row.
#include "core/framework/TableRecord.h"

namespace tol {

// The key property shares its class's name: its accessors are
// TypeofAccount_() / setTypeofAccount_(), its name by field access TypeofAccount.
#define TYPEOFACCOUNT_COLUMNS(X) X("Type of Account", TypeofAccount_, Text)

class TypeofAccountList;
class TOL_API TypeofAccount : public TableRecord {
    TOL_RECORD(TypeofAccount, TYPEOFACCOUNT_COLUMNS)
};
TOL_LIST(TypeofAccount, TYPEOFACCOUNT_COLUMNS)

}  // namespace tol
