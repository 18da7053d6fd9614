#pragma once
// FBSession: one trading session of the venue ("Regular", "Happy Hour"...),
// a row of [FB Session]. Room and partner prices and a bill's room booking
// name their session by this key.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBSESSION_COLUMNS(X)        \
    X("Session", Session, Text, 50) \
    X("Description", Description, Text, 100)

class FBSessionList;
class TOL_API FBSession : public TableRecord {
    TOL_RECORD(FBSession, FBSESSION_COLUMNS)
};
TOL_LIST(FBSession, FBSESSION_COLUMNS)

}  // namespace tol
