#pragma once
// POS_RESV_ROOM: an advance reservation of a room, a row of [POS_RESV_ROOM]
// numbered by [ID]; the RoomCode column names the room. A client drives the
// reservation's whole life (entered, confirmed, used) by setting its columns.
#include "core/framework/TableRecord.h"
#include "core/reservations/ResvColumns.h"

namespace tol {

#define POS_RESV_ROOM_COLUMNS(X) POS_RESV_COLUMNS(X, "RoomCode", RoomCode)

class POS_RESV_ROOMList;
class TOL_API POS_RESV_ROOM : public TableRecord {
    TOL_RECORD(POS_RESV_ROOM, POS_RESV_ROOM_COLUMNS)
};
TOL_LIST(POS_RESV_ROOM, POS_RESV_ROOM_COLUMNS)

}  // namespace tol
