#pragma once
// OtherVendors: a vendor that is not a supplier, a row of [Other Vendors]
// under its number [Vendor ID]: name and type, contact and address, phone and
// fax, payment terms, credit limit, tax identifier, comments and credit
// balance. A bill names such a vendor in its [Other Number]; nothing here
// checks that tie or derives the balance.
#include "core/framework/TableRecord.h"

namespace tol {

#define OTHERVENDORS_COLUMNS(X)               \
    X("Vendor ID", VendorID, Long)            \
    X("Vendor Name", VendorName, Text)        \
    X("Type of Vendor", TypeofVendor, Text)   \
    X("Salutation", Salutation, Text)         \
    X("First Name", FirstName, Text)          \
    X("Middle Initial", MiddleInitial, Text)  \
    X("Last Name", LastName, Text)            \
    X("Street", Street, Text)                 \
    X("Suite", Suite, Text)                   \
    X("City", City, Text)                     \
    X("State", State, Text)                   \
    X("Zip/Postal Code", ZipPostalCode, Text) \
    X("Country", Country, Text)               \
    X("Phone", Phone, Text)                   \
    X("Fax", Fax, Text)                       \
    X("Payment Terms", PaymentTerms, Text)    \
    X("Credit Limit", CreditLimit, Currency)  \
    X("Fed Tax ID", FedTaxID, Text)           \
    X("Comments", Comments, Text)             \
    X("Credit Balance", CreditBalance, Currency)

class OtherVendorsList;
class TOL_API OtherVendors : public TableRecord {
    TOL_RECORD(OtherVendors, OTHERVENDORS_COLUMNS)
};
TOL_LIST(OtherVendors, OTHERVENDORS_COLUMNS)

}  // namespace tol
