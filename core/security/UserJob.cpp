/*
 * Defines the user-to-group membership record, whose key the database numbers.
 */
#include "core/security/UserJob.h"

namespace tol {

// COUNTER is Access SQL's auto-numbering column type.
static void UserJobDepartures(TableDef& d) { d.col("ID").sqlType = "COUNTER"; }

TOL_DEFINE_RECORD(UserJob, USERJOB_COLUMNS, .table = "User Job", .key = "ID", .keyAutoNumber = true,
                  .departures = UserJobDepartures)

}  // namespace tol
