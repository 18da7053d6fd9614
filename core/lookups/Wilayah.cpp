/*
 * Ties the one-column region record and its list to the [Wilayah] table.
 */
#include "core/lookups/Wilayah.h"

namespace tol {

// The only column is also the key, so changing a region's name changes its key; nothing else
// identifies the row.
TOL_DEFINE_RECORD(Wilayah, WILAYAH_COLUMNS, .table = "Wilayah", .key = "Wilayah",
                  .clsid = "{A83C9885-C8FD-4995-885F-7D5362E28D41}", .iid = "{AA5578BC-25B0-4B29-B82E-BA171399D9BB}",
                  .eventsIid = "{D05C3E84-5BF1-4C13-8BCD-DFAC124CBFEE}",
                  .listClsid = "{E85558A6-DADD-4405-8E72-F6C7C308038C}",
                  .listIid = "{B433CDBC-4AA3-4B41-9BEF-F510024ACC33}",
                  .listEventsIid = "{C739DE8B-AD1D-48C0-90BC-6A9F73F5D7DE}")

}  // namespace tol
