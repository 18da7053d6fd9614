#pragma once
// POS_OE_ROOM: one use of a room charged to a restaurant order, a row of
// [POS_OE_ROOM] with its own number [ID] (written by Save when it adds the
// row): the day, room, department, start and end, session, price, persons,
// total and hours, and the waiter. The total and the hours are stored as
// given, never worked out from the price or the times.
#include "core/framework/TableRecord.h"

namespace tol {

#define POS_OE_ROOM_COLUMNS(X)          \
    X("ID", ID, Long)                   \
    X("COrderID", COrderID, Text)       \
    X("DateTrn", DateTrn, Date)         \
    X("RoomCode", RoomCode, Text)       \
    X("Dept", Dept, Text)               \
    X("TimeStart", TimeStart, Date)     \
    X("TimeEnd", TimeEnd, Date)         \
    X("SessionID", SessionID, Text)     \
    X("Price", Price, Currency)         \
    X("TtlPerson", TtlPerson, Long)     \
    X("TtlAmount", TtlAmount, Currency) \
    X("TtlHours", TtlHours, Single)     \
    X("Waiter", Waiter, Text)

class POS_OE_ROOMList;
class TOL_API POS_OE_ROOM : public TableRecord {
    TOL_RECORD(POS_OE_ROOM, POS_OE_ROOM_COLUMNS)
};
TOL_LIST(POS_OE_ROOM, POS_OE_ROOM_COLUMNS)

}  // namespace tol
