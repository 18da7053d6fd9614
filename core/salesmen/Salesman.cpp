/*
 * Defines the salesman's record and list and gives each its own identifiers.
 */
#include "core/salesmen/Salesman.h"

namespace tol {

// Table and key hold the same text with different meanings: first the table, then the column
// within it.
TOL_DEFINE_RECORD(Salesman, SALESMAN_COLUMNS, .table = "Salesman", .key = "Salesman",
                  .clsid = "{806957A7-DD1D-4E8F-9425-5B2B339B0CB3}", .iid = "{36EDFB4D-AACA-4A17-909F-B930FFCF0CEC}",
                  .eventsIid = "{DE6BB2C0-2430-478E-8EA7-C5D5C8EDADD7}",
                  .listClsid = "{1ACA1BE3-4276-42B7-B26A-C6BA152BCFF2}",
                  .listIid = "{991E727E-AE34-47F2-A853-8734AAFDA79B}",
                  .listEventsIid = "{89FFC1A6-953E-4D40-94D1-8D3374B1EA95}")

}  // namespace tol
