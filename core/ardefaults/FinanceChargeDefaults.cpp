/*
 * Gives the finance-charge settings record and its list their table, key column and COM
 * identifiers.
 */
#include "core/ardefaults/FinanceChargeDefaults.h"

namespace tol {

// The key is itself one of the settings: a row for 30 days past due is identified by the number
// 30.
TOL_DEFINE_RECORD(FinanceChargeDefaults, FINANCECHARGEDEFAULTS_COLUMNS, .table = "Finance Charge Defaults",
                  .key = "Minimum Days Past Due", .clsid = "{A9A4144D-6BE0-40DE-8BCA-8257E4A66488}",
                  .iid = "{7BAE1CDF-B642-4F10-B049-6C2A752F5780}",
                  .eventsIid = "{EE350B93-2D26-4E20-9816-50E7FF038F81}",
                  .listClsid = "{D144EF07-7CDD-45E3-BF8C-FE3DB0326153}",
                  .listIid = "{6E64DB32-64C8-4D7B-9305-22E67BD28EDC}",
                  .listEventsIid = "{4F90D4CD-878D-40E9-977E-D7141375588C}")

}  // namespace tol
