/*
 * Writes one line to standard error for an error that was passed over; the environment is read
 * once, at the first call, so later changes have no effect.
 */
#include "platform/runtime/Log.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
bool Tracing() {
    static const bool on = std::getenv("TOL_TRACE") != nullptr;
    return on;
}
}  // namespace

void LogDropped(const std::string& where, const std::exception& e) {
    if (Tracing()) std::fprintf(stderr, "tolbase: passed over in %s: %s\n", where.c_str(), e.what());
}

void LogDropped(const std::string& where) {
    if (Tracing()) std::fprintf(stderr, "tolbase: passed over in %s\n", where.c_str());
}

}  // namespace rt
