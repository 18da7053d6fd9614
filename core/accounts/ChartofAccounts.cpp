/*
 * Defines the record and list for a company's account lines, with their table, key and COM
 * identifiers.
 */
#include "core/accounts/ChartofAccounts.h"

namespace tol {

// The column list expands to 13 columns: two leading ones, the nine of ACCOUNTLINE_COLUMNS, then
// two more.
TOL_DEFINE_RECORD(ChartofAccounts, CHARTOFACCOUNTS_COLUMNS, .table = "Chart of Accounts", .key = "ID",
                  .clsid = "{94E2CECD-04CE-41F9-A21F-D22A59C1E9A6}", .iid = "{DD0C35CF-DD59-4810-B1A4-76F374A5EAC1}",
                  .eventsIid = "{388D2FD6-7267-400C-BFF0-BC1B0A74DB79}",
                  .listClsid = "{C5151F1D-A9F4-4439-AB82-AFA5A0B4024C}",
                  .listIid = "{A87F9ECD-165A-4273-9ACB-6EBE14B50346}",
                  .listEventsIid = "{1808056F-119B-4E40-BE1E-0084945EE76C}")

}  // namespace tol
