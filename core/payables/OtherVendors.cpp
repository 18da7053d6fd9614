/*
 * Ties the vendor record to its table, without COM identifiers.
 */
#include "core/payables/OtherVendors.h"

namespace tol {

TOL_DEFINE_RECORD(OtherVendors, OTHERVENDORS_COLUMNS, .table = "Other Vendors", .key = "Vendor ID")

}  // namespace tol
