/*
 * Ties the card record and its list to the [Credit Cards] table through the header's column macro.
 */
#include "core/lookups/CreditCards.h"

namespace tol {

// The key is Text, so leading zeros and masking characters are part of its value.
TOL_DEFINE_RECORD(CreditCards, CREDITCARDS_COLUMNS, .table = "Credit Cards", .key = "Card Number",
                  .clsid = "{964B457A-E927-4BE3-811F-82990F06D3E5}", .iid = "{EFB04BAE-300C-46F1-82C3-7C40B39CF078}",
                  .eventsIid = "{5252F112-E279-4626-889F-5DBB786820EB}",
                  .listClsid = "{D4DC1CDB-8B4F-4969-ACCC-4B7562504C83}",
                  .listIid = "{87A1771E-115A-498E-929D-D97F3BE38A6F}",
                  .listEventsIid = "{A3E64B5C-760D-45A0-9B34-2ABD4645B429}")

}  // namespace tol
