#pragma once
// CustomerShipTo: one delivery address of a customer, a row of
// [Customer ShipTo], keyed by its location code (the second column). Two
// customers may each have an address under the same code, so the key repeats:
// a new object adds a row of its own, and a loaded one writes or deletes only
// the row it was loaded from; saving another customer code moves the address.
#include "core/framework/TableRecord.h"

namespace tol {

#define CUSTOMERSHIPTO_COLUMNS(X)              \
    X("Customer Code", CustomerCode, Text, 50) \
    X("Location Code", LocationCode, Text, 50) \
    X("Alamat", Alamat, Text)                  \
    X("Kota", Kota, Text)                      \
    X("Kode Pos", KodePos, Text)               \
    X("Telp", Telp, Text)                      \
    X("Fax", Fax, Text)                        \
    X("Contact", Contact, Text)

class CustomerShipToList;
class TOL_API CustomerShipTo : public TableRecord {
    TOL_RECORD(CustomerShipTo, CUSTOMERSHIPTO_COLUMNS)
};
TOL_LIST(CustomerShipTo, CUSTOMERSHIPTO_COLUMNS)

}  // namespace tol
