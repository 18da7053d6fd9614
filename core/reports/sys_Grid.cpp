/*
 * Defines the scratch grid's record and list over the table [sys_Grid].
 */
#include "core/reports/sys_Grid.h"

namespace tol {

// The key is the Long column SelectionIndex; the column named ID is ordinary text and plays no
// part in it.
TOL_DEFINE_RECORD(sys_Grid, SYS_GRID_COLUMNS, .table = "sys_Grid", .key = "SelectionIndex",
                  .clsid = "{1606DE04-7F1D-431F-B37A-C1976349758A}", .iid = "{BDFE80F1-DDCA-4B09-9F07-20A9BAB5A6F8}",
                  .eventsIid = "{8C7A55A2-BF4C-4E26-AAC8-C4AD63627469}",
                  .listClsid = "{F3B5E619-501E-41E6-83E7-E9B7D07B8D5F}",
                  .listIid = "{3AE88B8B-1B0B-4B0F-9E3C-80F478AB51A1}",
                  .listEventsIid = "{2DCACA81-73EB-4D05-884B-6D08462E4C0B}")

}  // namespace tol
