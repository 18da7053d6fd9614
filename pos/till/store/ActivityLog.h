#pragma once
// The activity log [SysLog]: the entry of a command that changed data,
// written inside the command's own transaction, so that it stands or falls
// with what it tells, and a command whose commit stood writes nothing after
// it.
#include <string>

#include "platform/ado/Connection.h"

namespace ActivityLog {

// Adds the entry (the till's number, now, the user, text) to the caller's
// transaction on conn: on the server it goes with the transaction's next
// statement or its commit, whose failure it then is.
void Add(ado::Connection& conn, const std::string& text);

}  // namespace ActivityLog
