#pragma once
// FBRoomPrice: a room's price in one session, a row of [FB Room Price]. The
// key is the session; the rows of one session (one per room) are told apart
// by the room as well: a new price for a room and session that the table
// already holds replaces that row's price instead of adding a second one.
// Load by session reads the session's first row in the order the rows were
// added, and a list holds the first row of each session it reads.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBROOMPRICE_COLUMNS(X)     \
    X("Room Code", RoomCode, Text) \
    X("Session", Session, Text)    \
    X("Price", Price, Currency)

class FBRoomPriceList;
class TOL_API FBRoomPrice : public TableRecord {
    TOL_RECORD(FBRoomPrice, FBROOMPRICE_COLUMNS)
};
TOL_LIST(FBRoomPrice, FBROOMPRICE_COLUMNS)

}  // namespace tol
