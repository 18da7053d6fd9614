/*
 * Defines the department record and its list, with the table, key and COM identifiers they use.
 */
#include "core/assets/Departments.h"

namespace tol {

// The number is the key, not "Dept Code", so a department's code can change without changing which
// row it is.
TOL_DEFINE_RECORD(Departments, DEPARTMENTS_COLUMNS, .table = "Departments", .key = "ID",
                  .clsid = "{0AC87AF7-6715-4A70-9EA5-EFBA12258522}", .iid = "{CBEA9026-8EEB-43DD-8EF5-F3F8DD3D7FD5}",
                  .eventsIid = "{7CEFDE0B-901F-48CB-8F20-F401B3C42BD8}",
                  .listClsid = "{C2F99393-3E69-4007-A623-A023BBD6C282}",
                  .listIid = "{89FDE41F-2224-4858-BB67-1911CD91D391}",
                  .listEventsIid = "{403A02DE-2215-4038-8450-B0C408CDB9C1}")

}  // namespace tol
