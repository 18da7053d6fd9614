#include "core/framework/SysLog.h"

namespace tol {

// LogText is a memo: the entry of a join names every joined bill. The stamp
// is not unique: two entries of one second are both kept.
static void SysLogDepartures(TableDef& d) { d.col("LogText").sqlType = "MEMO"; }

TOL_DEFINE_RECORD(SysLog, SYSLOG_COLUMNS, .table = "SysLog", .key = "TglJam", .departures = SysLogDepartures)

}  // namespace tol
