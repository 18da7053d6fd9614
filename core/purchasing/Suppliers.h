#pragma once
// Suppliers: the supplier master, a row of [Suppliers] under its supplier
// number: name, contact and address, terms, the credit limit, credit balance
// and payable ceiling ([Plafon Hutang]), tax identifiers, the default account
// and the 1099 figures. The class stores what it is given and computes
// nothing. The 1099 columns, whose names begin with a digit, have properties
// with an X in front; [Print1099] keeps its own name.
#include "core/framework/TableRecord.h"

namespace tol {

#define SUPPLIERS_COLUMNS(X)                                  \
    X("Supplier Number", SupplierNumber, Text)                \
    X("Active", Active, Boolean)                              \
    X("Supplier/Other Vendor", SupplierOtherVendor, Text)     \
    X("Supplier Account Number", SupplierAccountNumber, Text) \
    X("Type of Vendor", TypeofVendor, Text)                   \
    X("Supplier Name", SupplierName, Text)                    \
    X("Salutation", Salutation, Text)                         \
    X("First Name", FirstName, Text)                          \
    X("Middle Initial", MiddleInitial, Text)                  \
    X("Last Name", LastName, Text)                            \
    X("Street", Street, Text)                                 \
    X("Suite", Suite, Text)                                   \
    X("City", City, Text)                                     \
    X("State", State, Text)                                   \
    X("Zip/Postal Code", ZipPostalCode, Text)                 \
    X("Country", Country, Text)                               \
    X("Phone", Phone, Text)                                   \
    X("Fax", Fax, Text)                                       \
    X("EMail", Email, Text)                                   \
    X("Payment Terms", PaymentTerms, Text)                    \
    X("Credit Limit", CreditLimit, Currency)                  \
    X("Fed Tax ID", FedTaxID, Text)                           \
    X("Comments", Comments, Text)                             \
    X("Credit Balance", CreditBalance, Currency)              \
    X("Default Account", DefaultAccount, Long)                \
    X("1099", X1099, Boolean)                                 \
    X("1099FedWithheld", X1099FedWithheld, Currency)          \
    X("1099Line", X1099Line, Integer)                         \
    X("1099StateWithheld", X1099StateWithheld, Currency)      \
    X("Print1099", Print1099, Boolean)                        \
    X("State Tax ID", StateTaxID, Text)                       \
    X("Plafon Hutang", PlafonHutang, Currency)

class SuppliersList;
class TOL_API Suppliers : public TableRecord {
    TOL_RECORD(Suppliers, SUPPLIERS_COLUMNS)
};
TOL_LIST(Suppliers, SUPPLIERS_COLUMNS)

}  // namespace tol
