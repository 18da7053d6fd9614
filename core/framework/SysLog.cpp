#include "core/framework/SysLog.h"

namespace tol {

TOL_DEFINE_RECORD(SysLog, SYSLOG_COLUMNS, .table = "SysLog", .key = "TglJam")

}  // namespace tol
