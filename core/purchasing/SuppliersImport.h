#pragma once
// SuppliersImport: one row of the supplier import table [Suppliers Import]:
// a supplier number and a credit balance for it, under the names that
// [Suppliers] gives the same two columns. Nothing ties it to [Suppliers].
#include "core/framework/TableRecord.h"

namespace tol {

#define SUPPLIERSIMPORT_COLUMNS(X)             \
    X("Supplier Number", SupplierNumber, Text) \
    X("Credit Balance", CreditBalance, Currency)

class SuppliersImportList;
class TOL_API SuppliersImport : public TableRecord {
    TOL_RECORD(SuppliersImport, SUPPLIERSIMPORT_COLUMNS)
};
TOL_LIST(SuppliersImport, SUPPLIERSIMPORT_COLUMNS)

}  // namespace tol
