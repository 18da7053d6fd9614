#pragma once
// FBTableReservation1: the table booking of one bill kept in
// [FB Table Reservation1], the second table of the layout of
// FBTableReservation (its columns are declared there).
#include "core/bookings/FBTableReservation.h"

namespace tol {

class FBTableReservation1List;
class TOL_API FBTableReservation1 : public TableRecord {
    TOL_RECORD(FBTableReservation1, FBTABLERESERVATION_COLUMNS)
};
TOL_LIST(FBTableReservation1, FBTABLERESERVATION_COLUMNS)

}  // namespace tol
