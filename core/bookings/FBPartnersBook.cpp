/*
 * Defines the record for partners booked on a bill.
 */
#include "core/bookings/FBPartnersBook.h"

namespace tol {

// No keyUnique is given here, unlike in FBRoomReservation, because several rows may carry the same
// "Invoice Number".
TOL_DEFINE_RECORD(FBPartnersBook, FBPARTNERSBOOK_COLUMNS, .table = "FB Partners Book", .key = "Invoice Number",
                  .clsid = "{1D84A8BF-1F84-48C1-94B8-70E1EAD99C4B}", .iid = "{B8A46A7E-C2A2-4F0B-AF03-93B0521D0FCA}",
                  .eventsIid = "{8BA18012-437D-4F6B-B646-E5A36E09D93B}",
                  .listClsid = "{B44CA219-1A75-4622-912A-CC9B62E425BF}",
                  .listIid = "{3881A5AF-8B7A-49B7-A415-1E86533EF185}",
                  .listEventsIid = "{D5F23041-F39F-4508-BE78-E63E2B5C7BFB}")

}  // namespace tol
