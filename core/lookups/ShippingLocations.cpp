/*
 * Ties the location record and its list to the [Shipping Locations] table, keyed by location
 * number.
 */
#include "core/lookups/ShippingLocations.h"

namespace tol {

// The number is Text despite its name: "01" and "1" are different values, and letters are
// possible.
TOL_DEFINE_RECORD(ShippingLocations, SHIPPINGLOCATIONS_COLUMNS, .table = "Shipping Locations", .key = "Location Number",
                  .clsid = "{2AE8E200-02E2-41F3-BA7B-9D80A974AB88}", .iid = "{BC3707A0-8668-472A-896A-EB0BDF0CEEA2}",
                  .eventsIid = "{851FB221-3AA9-4141-9AB2-953FA534C7D4}",
                  .listClsid = "{5C2563E9-5F89-4B23-A8E4-F635A2DCE211}",
                  .listIid = "{D55AD320-E17A-4930-950F-A02499EE397E}",
                  .listEventsIid = "{2187BACB-BF8F-496E-B0A6-E5429F4A4E15}")

}  // namespace tol
