#include "pos/till/store/modMoveRoom.h"

#include "core/bookings/FBRoomReservation.h"
#include "core/framework/SharedConnection.h"
#include "core/venue/FBRoom.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace modMoveRoom {

namespace {

const char* const kCannotMove = "Tidak bisa pindah meja";
const char* const kTakenMeanwhile = "Meja yang dipilih sudah ditempati nota lain. Tidak bisa pindah meja";

bool SameCode(const std::string& a, const std::string& b) { return rt::EqualsNoCase(rt::Trim(a), rt::Trim(b)); }

// A library save refused inside the move: the library showed no box inside
// the command, and its text is the database's (the move tells it).
void SaveRecord(tol::TableRecord& record) {
    if (!record.Save(false)) TillRetry::RaiseRefused(0, tol::gstrErrDescription);
}

}  // namespace

MoveResult MoveRoom(const ado::ConnectionPtr& conn, const std::string& number, const std::string& oldRoom,
                    const std::string& pickedRoom, const std::function<bool()>& askOccupied,
                    const BillStamp::Stamp& loaded) {
    MoveResult result;
    // The library writes the tables: it must write on the connection of this transaction.
    if (!conn || tol::gobjConnection.empty() || tol::gobjConnection.get() != conn) {
        result.message = kCannotMove;
        return result;
    }
    const bool same = SameCode(oldRoom, pickedRoom);
    // The same table picked again (in other letters or with blanks) is the bill's own table.
    const std::string& newRoom = same ? oldRoom : pickedRoom;
    tol::FBRoomReservation booking;
    tol::FBRoom room;
    // The bill's booking first: a bill without one has no table to leave.
    if (number.empty() || !booking.Load(number, true)) {
        result.message = kCannotMove;
        return result;
    }
    std::string seenNota;  // who held the new table when the cashier was asked
    if (!same) {
        if (!room.Load(newRoom, true)) {
            result.message = kCannotMove;
            return result;
        }
        if (room.Status() == 1) {
            if (!askOccupied || !askOccupied()) return result;
            seenNota = room.Nota();
        }
    }
    if (!room.Load(oldRoom, true)) {
        result.message = kCannotMove;
        return result;
    }
    // Done in one transaction, run again when it lost to another till's
    // command at the same moment; false when it was refused (result.message
    // says why).
    const bool moved = TillRetry::Run(*conn, number, "MoveRoom", [&] {
        try {
            ado::Transaction tx(*conn);
            BillStamp::Check(*conn, number, loaded);
            if (!booking.Load(number, true)) {
                result.message = kCannotMove;
                return false;
            }
            tol::FBRoom target;
            if (!target.Load(newRoom, true)) {
                result.message = kCannotMove;
                return false;
            }
            // Taken by another bill since the cashier looked at it.
            if (!same && target.Status() == 1 && !SameCode(target.Nota(), number) &&
                !SameCode(target.Nota(), seenNota)) {
                result.message = kTakenMeanwhile;
                return false;
            }
            if (!room.Load(oldRoom, true)) {
                result.message = kCannotMove;
                return false;
            }
            // The old table is let go only where this bill holds it: to
            // another open bill still booked there, else free. Done while the
            // booking still names it.
            for (const std::string& sql : TillSql::LeaveTablesSql(number, room.RoomCode())) conn->Execute(sql);
            booking.setRoomNumber(newRoom);
            booking.setSession("None");
            booking.setCewek("None");
            booking.setMamih("None");
            SaveRecord(booking);
            if (!target.Load(newRoom, true)) {
                result.message = kCannotMove;
                return false;
            }
            target.setStatus(1);
            target.setNota(number);
            SaveRecord(target);
            result.stamp = BillStamp::Of(*conn, number);
            tx.Commit();
            return true;
        } catch (const TillRetry::KindedError& e) {
            // Run again when another till's command was in the way; else the
            // database's failure is told in the till's words, its text logged.
            if (TillRetry::MayRunAgain(e)) throw;
            result.message =
                "Tidak bisa pindah meja.\n" + modError::DatabaseText(e.Number, e.Description, e.Kind, "MoveRoom");
            return false;
        }
    });
    if (!moved) return result;
    result.moved = true;
    result.room = newRoom;
    result.message = "Selesai";
    return result;
}

}  // namespace modMoveRoom
