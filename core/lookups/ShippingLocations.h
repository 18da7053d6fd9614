#pragma once
// ShippingLocations: one of the business's locations with its address, a
// row of [Shipping Locations]. Location numbers serve the till as warehouse
// codes, which it reads with its own statements.
#include "core/framework/TableRecord.h"

namespace tol {

#define SHIPPINGLOCATIONS_COLUMNS(X)           \
    X("Location Number", LocationNumber, Text) \
    X("Address Type", AddressType, Text)       \
    X("Attention Name", AttentionName, Text)   \
    X("Company Name", CompanyName, Text)       \
    X("Street", Street, Text)                  \
    X("Suite", Suite, Text)                    \
    X("City", City, Text)                      \
    X("State", State, Text)                    \
    X("Zip", Zip, Text)                        \
    X("Country", Country, Text)                \
    X("Phone", Phone, Text)                    \
    X("Fax", Fax, Text)                        \
    X("Other Phone", OtherPhone, Text)         \
    X("Comments", Comments, Text)

class ShippingLocationsList;
class TOL_API ShippingLocations : public TableRecord {
    TOL_RECORD(ShippingLocations, SHIPPINGLOCATIONS_COLUMNS)
};
TOL_LIST(ShippingLocations, SHIPPINGLOCATIONS_COLUMNS)

}  // namespace tol
