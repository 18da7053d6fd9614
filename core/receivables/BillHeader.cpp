/*
 * Defines the bill-head record and its list, keyed by the same column name as the bill's lines.
 */
#include "core/receivables/BillHeader.h"

namespace tol {

// BillDetail declares Bill ID as Text, 50 too; keep both alike, since equal values join head and
// lines.
TOL_DEFINE_RECORD(BillHeader, BILLHEADER_COLUMNS, .table = "Bill Header", .key = "Bill ID",
                  .clsid = "{73FA0E7B-F6FD-4274-AC19-C45C1E0D0F97}", .iid = "{8E7E9578-0206-4992-A181-D8EEE575BF03}",
                  .eventsIid = "{E1158F3D-6888-4EA1-AF0F-C30C4B6B76BB}",
                  .listClsid = "{E24E8525-4A7C-469C-A77B-61E30057CCE2}",
                  .listIid = "{1C2189DE-EA89-475F-89F5-5DF1E7C158F0}",
                  .listEventsIid = "{AD79672B-3797-4EDC-B453-AE3206FA03E9}")

}  // namespace tol
