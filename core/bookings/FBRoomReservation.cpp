/*
 * Defines the room-booking record and declares its key unique.
 */
#include "core/bookings/FBRoomReservation.h"

namespace tol {

// keyUnique states that one bill has at most one row; it stands last because C++ requires
// designated initializers to follow the members' declaration order.
TOL_DEFINE_RECORD(FBRoomReservation, FBROOMRESERVATION_COLUMNS, .table = "FB Room Reservation", .key = "Invoice Number",
                  .clsid = "{4248E134-1951-4FB6-84D7-38682D95BC03}", .iid = "{FF1CFF44-A5D3-4BD1-AAE3-D8D2502AFFC1}",
                  .eventsIid = "{E6EDDEE9-29C1-4836-88E1-A6ADACFE6245}",
                  .listClsid = "{8C8494B3-E91D-4F5E-BD2D-2D51C885A4CD}",
                  .listIid = "{2956ECE1-4967-469C-9140-B9C22641B74E}",
                  .listEventsIid = "{5EBEF40F-90F4-4E3F-A51E-8E803B51752D}", .keyUnique = true)

}  // namespace tol
