/*
 * Defines the bill-line record and its list by binding the header's columns to their table.
 */
#include "core/receivables/BillDetail.h"

namespace tol {

// The key is the bill's, not the line's: lines with No 1 and 2 of one bill have equal keys.
TOL_DEFINE_RECORD(BillDetail, BILLDETAIL_COLUMNS, .table = "Bill Detail", .key = "Bill ID",
                  .clsid = "{F2A79B68-DF5B-407C-8AFF-3AE2000970E5}", .iid = "{CB9D68AA-8851-4A3A-ADDA-AD434867E96B}",
                  .eventsIid = "{19585F0D-C07D-4C6E-A1EF-F7A9C4539CDB}",
                  .listClsid = "{85A0112B-D6BF-462E-9700-2502F0E8A277}",
                  .listIid = "{B76D300A-3436-4578-BF62-66787E37E4EE}",
                  .listEventsIid = "{BF1FAE11-ED82-430C-9F13-5CDA625D0CE4}")

}  // namespace tol
