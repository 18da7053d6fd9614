/*
 * Ties the payment-term record and its list class to their table, key column and class, interface
 * and event identifiers.
 */
#include "core/receivables/TypeofPayment.h"

namespace tol {

// The key is the column's name, spaces included, and here it equals the table's name.
TOL_DEFINE_RECORD(TypeofPayment, TYPEOFPAYMENT_COLUMNS, .table = "Type of Payment", .key = "Type of Payment",
                  .clsid = "{6709D0D7-5240-4B39-83BB-0143707B3327}", .iid = "{7EEBDE44-7910-4746-BB5D-A0A9BC5C2686}",
                  .eventsIid = "{C98BEFE4-5C64-4542-932B-1B33082FF9CE}",
                  .listClsid = "{81BEC1D5-4592-487C-830A-EDCED41EA44D}",
                  .listIid = "{51A025A3-90A3-4552-99E2-BBE64AE148C4}",
                  .listEventsIid = "{80CBABF3-4D3B-4C77-9B3C-40F820DE9429}")

}  // namespace tol
