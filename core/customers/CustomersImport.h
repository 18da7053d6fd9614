#pragma once
// CustomersImport: one row of the customer import table [Customers Import]:
// a customer number with the three credit figures of [Customers], under the
// same column names and types. Nothing ties it to [Customers].
#include "core/framework/TableRecord.h"

namespace tol {

#define CUSTOMERSIMPORT_COLUMNS(X)                 \
    X("Customer Number", CustomerNumber, Text, 50) \
    X("Credit Limit", CreditLimit, Currency)       \
    X("Credit Balance", CreditBalance, Currency)   \
    X("Current Balance", CurrentBalance, Currency)

class CustomersImportList;
class TOL_API CustomersImport : public TableRecord {
    TOL_RECORD(CustomersImport, CUSTOMERSIMPORT_COLUMNS)
};
TOL_LIST(CustomersImport, CUSTOMERSIMPORT_COLUMNS)

}  // namespace tol
