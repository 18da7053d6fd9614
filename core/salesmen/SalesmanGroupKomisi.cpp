/*
 * Defines the commission record and its list, with the creation date and time as key.
 */
#include "core/salesmen/SalesmanGroupKomisi.h"

namespace tol {

// The key is a Date value, so two records bearing the same date and time have equal keys.
TOL_DEFINE_RECORD(SalesmanGroupKomisi, SALESMANGROUPKOMISI_COLUMNS, .table = "Salesman Group Komisi",
                  .key = "Created Date", .clsid = "{1FC5DBF7-2FDD-49B8-AA77-017E8DF5D203}",
                  .iid = "{1A5180E2-C432-442A-801B-F731C52885DC}",
                  .eventsIid = "{CF2E5EF2-CA07-491F-8926-E799715A253A}",
                  .listClsid = "{803533A6-9BC6-4B80-916F-9D2A1BE9131F}",
                  .listIid = "{BEE0CCDC-0954-421D-AF3A-89982181EE78}",
                  .listEventsIid = "{875DB27B-A64D-4E1A-B506-59D5417896CC}")

}  // namespace tol
