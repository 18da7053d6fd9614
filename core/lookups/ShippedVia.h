#pragma once
// ShippedVia: one shipping method or carrier, a row of [Shipped Via], keyed
// by its name, with a contact, address and telephone lines.
#include "core/framework/TableRecord.h"

namespace tol {

#define SHIPPEDVIA_COLUMNS(X)             \
    X("Shipped Via", ShippedVia_, Text)   \
    X("contact_name", contact_name, Text) \
    X("address_1", address_1, Text)       \
    X("address_2", address_2, Text)       \
    X("telp_1", telp_1, Text)             \
    X("telp_2", telp_2, Text)             \
    X("customer", customer, Text)

class ShippedViaList;
class TOL_API ShippedVia : public TableRecord {
    TOL_RECORD(ShippedVia, SHIPPEDVIA_COLUMNS)
};
TOL_LIST(ShippedVia, SHIPPEDVIA_COLUMNS)

}  // namespace tol
