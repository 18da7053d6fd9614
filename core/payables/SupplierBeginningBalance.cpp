/*
 * Defines the supplier balance record over its table, keyed by [Tanggal] alone.
 */
#include "core/payables/SupplierBeginningBalance.h"

namespace tol {

TOL_DEFINE_RECORD(SupplierBeginningBalance, SUPPLIERBEGINNINGBALANCE_COLUMNS, .table = "Supplier Beginning Balance",
                  .key = "Tanggal")

}  // namespace tol
