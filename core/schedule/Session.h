#pragma once
// Session: one session of the day, a row of [Session] keyed by its name, with
// its start and end times held as text (never parsed).
#include "core/framework/TableRecord.h"

namespace tol {

#define SESSION_COLUMNS(X)              \
    X("SessionName", SessionName, Text) \
    X("StartTime", StartTime, Text)     \
    X("EndTime", EndTime, Text)

class SessionList;
class TOL_API Session : public TableRecord {
    TOL_RECORD(Session, SESSION_COLUMNS)
};
TOL_LIST(Session, SESSION_COLUMNS)

}  // namespace tol
