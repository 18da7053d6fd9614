/*
 * Builds one [SysLog] row and hands it to the caller's connection. Add opens no transaction
 * itself, so callers must already be in one.
 */
#include "pos/till/store/ActivityLog.h"

#include "core/framework/RowAccess.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Variant.h"
#include "pos/shell/startup/modGlobal.h"

namespace ActivityLog {

void Add(ado::Connection& conn, const std::string& text) {
    tol::RowWrite row(nullptr);
    row.Set("TglJam", rt::Now());
    row.Set("Computer", rt::CStr(rt::Variant(gComputerNo)));
    row.Set("UserID", gUserID);
    row.Set("LogText", text);
    tol::InsertRowLater(conn, "SysLog", row);
}

}  // namespace ActivityLog
