/*
 * Defines the fixed-asset record and its list, with their table, key column and COM identifiers.
 */
#include "core/assets/FixedAssets.h"

namespace tol {

// Designated initializers must follow the order in which the fields are declared, so keep this
// sequence when editing the entries.
TOL_DEFINE_RECORD(FixedAssets, FIXEDASSETS_COLUMNS, .table = "Fixed Assets", .key = "Fixed Asset ID",
                  .clsid = "{196969DE-D529-40CE-8C7E-B588E1F6F426}", .iid = "{D6C2D782-2ACD-47A8-8142-331200A4F4CC}",
                  .eventsIid = "{182D9007-3CEF-46BD-8292-733AE276793E}",
                  .listClsid = "{84B0AC7B-53C6-45A9-BE12-B014CBF36367}",
                  .listIid = "{B7E903B1-71CD-4F81-A55F-AB0604D37B51}",
                  .listEventsIid = "{CEFAED6D-DEB0-47FA-B25C-7CC004680ED2}")

}  // namespace tol
