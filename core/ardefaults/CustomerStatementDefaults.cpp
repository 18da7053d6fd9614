#include "core/ardefaults/CustomerStatementDefaults.h"

namespace tol {

// The customer selection is the one property in lower case; setting a field
// by name knows it by the column's spelling, "Customer".
static void CustomerStatementDefaultsDepartures(TableDef& d) { d.col("Customer").setName = "Customer"; }

TOL_DEFINE_RECORD(CustomerStatementDefaults, CUSTOMERSTATEMENTDEFAULTS_COLUMNS, .table = "Customer Statement Defaults",
                  .key = "Aging Date", .clsid = "{51C050E3-FC20-47B1-AB7D-20DF73A1E761}",
                  .iid = "{DC5F521D-5FC6-4B64-AE05-08818FFE1430}",
                  .eventsIid = "{B5E1040B-B0A4-42B2-B222-F51B1E5695F4}",
                  .listClsid = "{40E85AA9-0652-4525-96EA-A4B7BEC34C5B}",
                  .listIid = "{5C7306F0-FE38-462B-89B5-CF265A4D417B}",
                  .listEventsIid = "{ACEFED6A-3E79-4BA7-B187-4265C746A2A3}",
                  .departures = CustomerStatementDefaultsDepartures)

}  // namespace tol
