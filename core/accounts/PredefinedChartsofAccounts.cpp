/*
 * Defines the record and list for predefined account lines, giving their table, key and COM
 * identifiers.
 */
#include "core/accounts/PredefinedChartsofAccounts.h"

namespace tol {

// Nine of the 12 columns come from ACCOUNTLINE_COLUMNS, so a change to that macro alters this
// record and ChartofAccounts together.
TOL_DEFINE_RECORD(PredefinedChartsofAccounts, PREDEFINEDCHARTSOFACCOUNTS_COLUMNS,
                  .table = "Predefined Charts of Accounts", .key = "ID",
                  .clsid = "{46FA8C4B-40C0-4131-8681-4CE7ABEDBADE}", .iid = "{9F3F0B5B-00B9-4622-B9B7-64257E76E20B}",
                  .eventsIid = "{C1E22C07-60AD-4344-9315-6883168D0CBE}",
                  .listClsid = "{C50E9826-5265-4DBB-9C09-55CD6D90FB4E}",
                  .listIid = "{72526187-D421-421C-A6AB-98D0482140E0}",
                  .listEventsIid = "{704B675B-F1F8-4448-ACA9-CABE2695EAE6}")

}  // namespace tol
