#pragma once
// UserJob: one membership of a user in a group, a row of [User Job] (the
// till's user form writes "SPV" and "KSR", the starter administrator is in
// "ADM"). The database numbers [ID] when a row is added, as it does for the
// rows the till inserts with its own statements; Save reads the number back.
#include "core/framework/TableRecord.h"

namespace tol {

#define USERJOB_COLUMNS(X)         \
    X("ID", ID, Long)              \
    X("User ID", UserID, Text, 50) \
    X("Group ID", GroupID, Text, 50)

class UserJobList;
class TOL_API UserJob : public TableRecord {
    TOL_RECORD(UserJob, USERJOB_COLUMNS)
};
TOL_LIST(UserJob, USERJOB_COLUMNS)

}  // namespace tol
