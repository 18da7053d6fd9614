#include "core/framework/SysLog.h"

namespace tol {

// The stamp is not unique: two entries of one second are both kept.
TOL_DEFINE_RECORD(SysLog, SYSLOG_COLUMNS, .table = "SysLog", .key = "TglJam")

}  // namespace tol
