/*
 * Defines the delivery-address record from the header's columns.
 */
#include "core/customers/CustomerShipTo.h"

namespace tol {

// The key is the macro's second column; "Customer Code" comes first but is no part of it, so
// keyUnique is not set.
TOL_DEFINE_RECORD(CustomerShipTo, CUSTOMERSHIPTO_COLUMNS, .table = "Customer ShipTo", .key = "Location Code",
                  .clsid = "{FACA18E6-5424-422D-BCDB-EE701D29DD1F}", .iid = "{2416419C-E14B-4C11-AC86-0FB056E906D5}",
                  .eventsIid = "{AE59D223-D7F3-4836-985E-BB0FCCA908AA}",
                  .listClsid = "{D0D73CB4-831C-4276-8062-237E95C414D0}",
                  .listIid = "{05824C9F-D46F-4F3E-8D19-F73AF3D6DFCF}",
                  .listEventsIid = "{86A392B0-3D44-40F6-87EE-97884AE19796}")

}  // namespace tol
