#pragma once
// FBTableReservation: the table booking of one bill, a row of
// [FB Table Reservation] (table, guests, waiter, session, start and end,
// hours, status). FBTableReservation1 keeps the same booking in a second
// table of the same columns; the two tables are independent of each other.
// Load by bill number reads the bill's first row in the order the rows were
// added, and a list holds the first row of each bill it reads.
#include "core/framework/TableRecord.h"

namespace tol {

// The columns of both table-booking tables.
#define FBTABLERESERVATION_COLUMNS(X)        \
    X("Invoice Number", InvoiceNumber, Text) \
    X("Table Code", TableCode, Text)         \
    X("Person", Person, Long)                \
    X("Waiter", Waiter, Text)                \
    X("Session Code", SessionCode, Text)     \
    X("Start Time", StartTime, Date)         \
    X("End Time", EndTime, Date)             \
    X("Total Hours", TotalHours, Long)       \
    X("Status", Status, Long)

class FBTableReservationList;
class TOL_API FBTableReservation : public TableRecord {
    TOL_RECORD(FBTableReservation, FBTABLERESERVATION_COLUMNS)
};
TOL_LIST(FBTableReservation, FBTABLERESERVATION_COLUMNS)

}  // namespace tol
