#pragma once
// The one place an error goes that a routine passes over on purpose (a
// rollback after the error that caused it, a cleanup that may find nothing
// to clean). Nothing is shown; with TOL_TRACE set in the environment each
// such error is written to standard error, to follow a fault.
#include <exception>
#include <string>

#include "platform/Export.h"

namespace rt {

TOL_API void LogDropped(const std::string& where, const std::exception& e);
TOL_API void LogDropped(const std::string& where);  // inside catch (...)

}  // namespace rt
