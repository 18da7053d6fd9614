/*
 * Defines the record and list that link salesmen to their commission groups.
 */
#include "core/salesmen/SalesmanGroup.h"

namespace tol {

// The key is not declared unique, as it is for User, because one GroupID can stand on several
// rows.
TOL_DEFINE_RECORD(SalesmanGroup, SALESMANGROUP_COLUMNS, .table = "Salesman Group", .key = "GroupID",
                  .clsid = "{1DF49FCB-F956-4D8F-BF47-A7F56D082820}", .iid = "{9117A733-360D-430E-BFF3-EAF031BD4A5B}",
                  .eventsIid = "{129794EF-560A-46E2-84AE-B2A45749C2AF}",
                  .listClsid = "{24F74C66-A43A-4936-BC55-9B4539C4D532}",
                  .listIid = "{7CA62A4A-90B4-46EC-9C55-8B0C11A39602}",
                  .listEventsIid = "{A0F675C6-F5BA-4247-B12C-268A82632829}")

}  // namespace tol
