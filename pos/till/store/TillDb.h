#pragma once
// The shared connection for the till's own statements; a till without one
// raises an error its caller reports, instead of failing outright.
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modGlobal.h"

inline ado::Connection& Db() {
    if (!gAdoConnection) rt::Raise(3704, "Operation is not allowed when the object is closed.");
    return *gAdoConnection;
}
