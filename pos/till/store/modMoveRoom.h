#pragma once
// The database side of moving a bill to another table: the bill's booking
// gets the new table, the old table is freed and the new one is occupied by
// the bill, all in one transaction. The screen asks the cashier and shows
// the messages; nothing here touches a window.
#include <functional>
#include <string>

#include "platform/ado/Connection.h"

namespace modMoveRoom {

struct MoveResult {
    bool moved = false;
    std::string room;  // the bill's table after the move, as the table box shows it
    // What the cashier is told ("Selesai" after a move; empty when the
    // cashier declined or the library has shown its own box).
    std::string message;
};

// Moves the bill `number` from table oldRoom to newRoom. Before anything is
// written: the bill must have a booking and both tables must exist; when the
// new table (another one) is occupied, askOccupied decides (False: nothing
// happens). Inside the transaction the new table is read again: when it was
// taken by another bill since the question, nothing is written. The old table
// is freed only while it belongs to this bill (or to none). Codes that differ
// only in letter case or surrounding blanks name the same table.
MoveResult MoveRoom(const ado::ConnectionPtr& conn, const std::string& number, const std::string& oldRoom,
                    const std::string& newRoom, const std::function<bool()>& askOccupied);

}  // namespace modMoveRoom
