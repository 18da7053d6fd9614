/*
 * Defines the yearly account budget record, with its table, key and identifiers.
 */
#include "core/ledger/Budget.h"

namespace tol {

// The key is the year alone and .keyUnique is not set, so several accounts can have rows for one
// year.
TOL_DEFINE_RECORD(Budget, BUDGET_COLUMNS, .table = "Budget", .key = "Budget Year",
                  .clsid = "{7EB411FE-E154-4AAD-90A3-F75C52D460F0}", .iid = "{686894F3-A8CF-4642-9E07-55E86264732C}",
                  .eventsIid = "{297B86A8-ACFD-4354-88E7-C585222A174F}",
                  .listClsid = "{2DA0BF92-4CFA-4CDE-8833-2942D788726F}",
                  .listIid = "{254629E9-E2D0-4FC0-8E6D-02C8B00A073A}",
                  .listEventsIid = "{0FA683A1-63A2-4C41-AD8D-11EAD15E5252}")

}  // namespace tol
