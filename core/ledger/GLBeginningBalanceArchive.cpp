/*
 * Ties the archived balance record and its list to their table, with the fields coming from the
 * header's column macro.
 */
#include "core/ledger/GLBeginningBalanceArchive.h"

namespace tol {

// The key is [Year], third in the column list, so the account takes no part in it.
TOL_DEFINE_RECORD(GLBeginningBalanceArchive, GLBEGINNINGBALANCEARCHIVE_COLUMNS, .table = "GL Beginning Balance Archive",
                  .key = "Year", .clsid = "{9F28640E-8610-4046-A64F-3F1A1AFBCDA8}",
                  .iid = "{B2777AEE-4A77-4DB3-9D88-BC74A1F76A00}",
                  .eventsIid = "{ED70C27E-1CBC-4DE4-8836-8A505CB8CF6D}",
                  .listClsid = "{29A09F89-F2E6-448F-A95D-D55B53FBA013}",
                  .listIid = "{3376C037-F543-4FA1-8B83-E4BF5AF1BA60}",
                  .listEventsIid = "{A1B40322-2229-41EE-8FE4-8F4E03465367}")

}  // namespace tol
