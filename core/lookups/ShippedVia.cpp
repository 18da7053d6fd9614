/*
 * Ties the shipping method record and its list to their table.
 */
#include "core/lookups/ShippedVia.h"

namespace tol {

// Table and key column share the class's name; the property is ShippedVia_ because C++ reserves a
// class's own name for its constructors.
TOL_DEFINE_RECORD(ShippedVia, SHIPPEDVIA_COLUMNS, .table = "Shipped Via", .key = "Shipped Via",
                  .clsid = "{43B2E4F0-ED1D-483D-BADB-E17B4842110B}", .iid = "{608741BC-EB7B-4E37-A71A-25986E439350}",
                  .eventsIid = "{03A7A7CF-DBCA-419F-A6D8-67D537D4A49C}",
                  .listClsid = "{690D29B8-3D47-4EFE-8A36-A64F8902D53B}",
                  .listIid = "{78F7541F-D557-4869-B008-B6FC25EF76B6}",
                  .listEventsIid = "{C8976D50-3515-4474-B131-5B3865C30C13}")

}  // namespace tol
