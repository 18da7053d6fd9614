/*
 * Defines the customer balance record, keyed by a date.
 */
#include "core/customers/CustomerBeginningBalance.h"

namespace tol {

// "Tanggal" alone does not tell customers apart: two customers' rows for 3/15/2024 have equal
// keys, so keyUnique is not set.
TOL_DEFINE_RECORD(CustomerBeginningBalance, CUSTOMERBEGINNINGBALANCE_COLUMNS, .table = "Customer Beginning Balance",
                  .key = "Tanggal", .clsid = "{A33077B1-F18D-4A21-81A5-A29EDE5A9CF7}",
                  .iid = "{09D5B859-1659-4DB8-B695-48E9D7CB3071}",
                  .eventsIid = "{F5A88A37-A266-465E-A9CC-BCD841668D17}",
                  .listClsid = "{0BD4BE86-5FCE-408F-B06F-93D044576BFD}",
                  .listIid = "{B9370D89-C7F3-4C0C-8947-ABB84B8090AD}",
                  .listEventsIid = "{B61BB3A6-3ABF-4252-B6C4-5AD4A8303FF5}")

}  // namespace tol
