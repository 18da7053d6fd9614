/*
 * Defines the print-settings record, joining the header's ten columns to a table, a key and the
 * class and interface identifiers.
 */
#include "core/bank/CheckWriterPrintSettings.h"

namespace tol {

// The key column is a Double, so positions need not be whole numbers.
TOL_DEFINE_RECORD(CheckWriterPrintSettings, CHECKWRITERPRINTSETTINGS_COLUMNS, .table = "Check Writer Print Settings",
                  .key = "Check Position", .clsid = "{AB0E0D0B-05B3-4D59-81D2-E5CEA28F675C}",
                  .iid = "{98E66129-7D8A-4F12-A315-1CA6D993DBCC}",
                  .eventsIid = "{183D0DFF-D9ED-405E-B529-94EF033DE3B8}",
                  .listClsid = "{BA855FE9-7AC0-4607-B5DB-195702F51491}",
                  .listIid = "{735725CC-D6E4-4D4D-8425-72533C8A2EA9}",
                  .listEventsIid = "{3DC33EDA-F1EC-4E6C-AB22-FD8F8F105F0F}")

}  // namespace tol
