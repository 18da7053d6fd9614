#pragma once
// SysLog: one entry of the activity log [SysLog], keyed by its date and time.
#include "core/framework/TableRecord.h"

namespace tol {

#define SYSLOG_COLUMNS(X)         \
    X("TglJam", TglJam, Date)     \
    X("Computer", Computer, Text) \
    X("UserID", UserID, Text)     \
    X("LogText", LogText, Text, memo)

class SysLogList;
class TOL_API SysLog : public TableRecord {
    TOL_RECORD(SysLog, SYSLOG_COLUMNS)
};
TOL_LIST(SysLog, SYSLOG_COLUMNS)

}  // namespace tol
