/*
 * Connects the predefined report-group record and its list to their table, key and COM
 * identifiers.
 */
#include "core/accounts/PredefinedGLReportGroups.h"

namespace tol {

// These columns are not interchangeable with those of GLReportGroups: "Chart Name" and "Equity
// Type" stand here, "Company Code" and "Parent Group Type" there.
TOL_DEFINE_RECORD(PredefinedGLReportGroups, PREDEFINEDGLREPORTGROUPS_COLUMNS, .table = "Predefined GL Report Groups",
                  .key = "ID", .clsid = "{EF96B474-BF9A-4523-8A3E-263D29743C13}",
                  .iid = "{AD0E293D-4293-44F1-A67E-C5B4B602B57A}",
                  .eventsIid = "{84268ADE-63D4-4CBD-8BA6-137E8D19E114}",
                  .listClsid = "{3B31FCEF-8108-4CF6-8764-39E0A88F5098}",
                  .listIid = "{DBF1E0C1-D485-4ABF-89A8-801C25EE47D1}",
                  .listEventsIid = "{7029F542-6505-4EFC-830D-BFF3650E52AE}")

}  // namespace tol
