/*
 * Defines the payment record and its list, binding the header's columns to table, key and COM
 * identifiers.
 */
#include "core/receivables/Payments.h"

namespace tol {

// Line Number stays outside the key, so the key value alone does not single out one payment of a
// bill.
TOL_DEFINE_RECORD(Payments, PAYMENTS_COLUMNS, .table = "Payments", .key = "Invoice Number",
                  .clsid = "{53179C71-2199-47E9-B8E0-CCA8D2F2A569}", .iid = "{4D139083-7A98-40F7-BC36-58DC8B2FBEAB}",
                  .eventsIid = "{4D5BD134-3231-4443-8C6B-1425A11CE7BA}",
                  .listClsid = "{36957186-9657-4C5D-93AB-FC39F7DAC6B4}",
                  .listIid = "{C5BBC978-E9C5-49A8-B51F-AD34EF50C6C1}",
                  .listEventsIid = "{8A885637-2561-4E97-A7C3-D649DF924CFE}")

}  // namespace tol
