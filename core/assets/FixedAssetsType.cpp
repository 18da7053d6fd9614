/*
 * Defines the record behind FixedAssetsType, binding the header's column macro to its table, key
 * and six identifiers; the column itself is spelled only in that macro.
 */
#include "core/assets/FixedAssetsType.h"

namespace tol {

TOL_DEFINE_RECORD(FixedAssetsType, FIXEDASSETSTYPE_COLUMNS, .table = "Fixed Assets Type", .key = "TypeX",
                  .clsid = "{01DE18B2-4E6A-405E-9C01-901777F26C45}", .iid = "{BEB85D03-B238-4D11-8AF4-7947F4D0399B}",
                  .eventsIid = "{9FC1C9C2-7CE2-46BB-B476-852481811DC7}",
                  .listClsid = "{3E1269BD-6A3D-41CD-9CC6-5D61BFE9E71A}",
                  .listIid = "{189BF0FF-2EF0-42A0-9924-61AD87365E18}",
                  .listEventsIid = "{992A1582-4626-4E3C-96A1-60C3257DF31B}")

}  // namespace tol
