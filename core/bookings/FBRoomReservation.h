#pragma once
// FBRoomReservation: the room or table booking of one bill, a row of
// [FB Room Reservation]: the room, customer, waiter and guests, the stay's
// times, hours, price and amount, session, department and payment columns.
// One row per bill: the bill number is unique. The till moves a bill to
// another table through this class and writes a booking for each bill that
// a split creates.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBROOMRESERVATION_COLUMNS(X)         \
    X("Invoice Number", InvoiceNumber, Text) \
    X("Customer Code", CustomerCode, Text)   \
    X("Waiter", Waiter, Text)                \
    X("Start Time", StartTime, Date)         \
    X("End Time", EndTime, Date)             \
    X("Total Hours", TotalHours, Long)       \
    X("Price", Price, Currency)              \
    X("Amount", Amount, Currency)            \
    X("Room Number", RoomNumber, Text)       \
    X("Status", Status, Long)                \
    X("Total Person", TotalPerson, Long)     \
    X("Session", Session, Text, 50)          \
    X("Cewek", Cewek, Text, 50)              \
    X("Mamih", Mamih, Text, 50)              \
    X("Jenis Bayar", JenisBayar, Long)       \
    X("Jumlah Bayar", JumlahBayar, Currency) \
    X("Resv Status", ResvStatus, Long)       \
    X("Dept", Dept, Text, 50)                \
    X("Fixed Hours", FixedHours, Boolean)    \
    X("Date Trn", DateTrn, Date)

class FBRoomReservationList;
class TOL_API FBRoomReservation : public TableRecord {
    TOL_RECORD(FBRoomReservation, FBROOMRESERVATION_COLUMNS)
};
TOL_LIST(FBRoomReservation, FBROOMRESERVATION_COLUMNS)

}  // namespace tol
