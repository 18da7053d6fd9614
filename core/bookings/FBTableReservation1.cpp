/*
 * Defines the second table-booking record, with a table name and identifiers of its own.
 */
#include "core/bookings/FBTableReservation1.h"

namespace tol {

// The column macro comes from FBTableReservation.h, so a column added there must exist in both
// tables.
TOL_DEFINE_RECORD(FBTableReservation1, FBTABLERESERVATION_COLUMNS, .table = "FB Table Reservation1",
                  .key = "Invoice Number", .clsid = "{D2B93BA8-CDA7-4003-8781-1F96466FFE78}",
                  .iid = "{211EFF9F-71C5-43C0-A30B-726D90E2C6EB}",
                  .eventsIid = "{C3B07738-487B-4D95-9B57-D4BCD4EBCA0B}",
                  .listClsid = "{482F047B-52AD-4F6A-BE19-27F3764986C9}",
                  .listIid = "{FF1D8195-0C3B-4BDA-93D2-03D413D7A01D}",
                  .listEventsIid = "{3F638776-47F6-4653-B936-5D589DC04965}")

}  // namespace tol
