#pragma once
// FBRoom: one room or table of the venue, a row of [FB Room]: its prices,
// type, department and capacity, and its occupancy (Status 1 and the open
// bill's number in Nota while a bill sits on it; Status 0 and an empty Nota
// when it is free). The till frees one table and occupies another through
// this class when a bill moves, and writes the same two columns with its
// own statements. Room codes are unique.
// A table made before [Dept] was added loads with an empty Dept; Save and
// LoadList need the column and report its absence.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBROOM_COLUMNS(X)                    \
    X("Room Code", RoomCode, Text)           \
    X("Room Name", RoomName, Text)           \
    X("Regular Hour", RegularHour, Currency) \
    X("Happy Hour", HappyHour, Currency)     \
    X("Status", Status, Long)                \
    X("Nota", Nota, Text)                    \
    X("Dept", Dept, Text, 50)                \
    X("RType", RType, Text)                  \
    X("Capacity", Capacity, Text)            \
    X("Desciption", Desciption, Text)

class FBRoomList;
class TOL_API FBRoom : public TableRecord {
    TOL_RECORD(FBRoom, FBROOM_COLUMNS)
};
TOL_LIST(FBRoom, FBROOM_COLUMNS)

}  // namespace tol
