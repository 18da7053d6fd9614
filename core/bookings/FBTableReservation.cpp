/*
 * Defines the first of two table-booking records that share one column macro.
 */
#include "core/bookings/FBTableReservation.h"

namespace tol {

// The table name and identifiers are this record's own; only the columns and the key's name are
// common with FBTableReservation1.
TOL_DEFINE_RECORD(FBTableReservation, FBTABLERESERVATION_COLUMNS, .table = "FB Table Reservation",
                  .key = "Invoice Number", .clsid = "{C1D2F083-6F33-4665-9C52-A8959ECE3759}",
                  .iid = "{05373B0D-1114-4FB0-9F08-C591A0ED555E}",
                  .eventsIid = "{BFFC4314-4DE2-4E22-ABDF-B3F7ED8EA8A4}",
                  .listClsid = "{EC2A367E-13D6-431E-B1F0-0798E08B0609}",
                  .listIid = "{AB216088-A6DD-4AD5-BDED-A6516EA90BC6}",
                  .listEventsIid = "{07F8B4EE-A80D-443E-8E12-9DA36436C293}")

}  // namespace tol
