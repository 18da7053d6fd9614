/*
 * Defines the payment-summary record and its list over the table that holds the till's totals.
 */
#include "core/receivables/Inv_Pay.h"

namespace tol {

// The table name has an underscore and the key a space; both are database spellings, whatever the
// C++ names are.
TOL_DEFINE_RECORD(Inv_Pay, INV_PAY_COLUMNS, .table = "Inv_Pay", .key = "Invoice Number",
                  .clsid = "{2F2EBBFC-A911-4A3C-96F9-75E631C3DFEC}", .iid = "{EDB49BCA-A862-4BEB-8C45-8E5C75206B0A}",
                  .eventsIid = "{07ACE795-C8C5-4E5B-B264-C3B4D347E031}",
                  .listClsid = "{F39AEE7C-8ED5-4354-BC96-EBAFD1EA3B54}",
                  .listIid = "{20E2FE55-1BD2-4B07-A3AA-4F31CB8B7B7B}",
                  .listEventsIid = "{B6F02AB9-1D71-49AE-9915-37D1CE22E678}")

}  // namespace tol
