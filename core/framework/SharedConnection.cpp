/*
 * Holds each thread's shared connection and its last error. KeepError overwrites number,
 * description and kind together, so the three describe the same error until the next call.
 */
#include "core/framework/SharedConnection.h"

#include "platform/runtime/Error.h"

namespace tol {

thread_local SharedConnection gobjConnection;
thread_local bool gbolIsConnected = false;
thread_local long glngErrNumber = 0;
thread_local std::string gstrErrDescription;

namespace {
thread_local ado::ErrorKind gLastErrorKind = ado::ErrorKind::Other;
}  // namespace

const ado::ConnectionPtr& SharedConnection::get() {
    if (!conn_) conn_ = ado::Connection::Create();
    return conn_;
}

long ErrNumberOf(const std::exception& e) {
    auto* err = dynamic_cast<const rt::Error*>(&e);
    return err ? err->Number : 0;
}

std::string ErrDescriptionOf(const std::exception& e) {
    // An exception of another type has no number: it gives 0 here and its what() text as the
    // description.
    auto* err = dynamic_cast<const rt::Error*>(&e);
    return err ? err->Description : std::string(e.what());
}

void KeepError(const std::exception& e) {
    glngErrNumber = ErrNumberOf(e);
    gstrErrDescription = ErrDescriptionOf(e);
    gLastErrorKind = ado::KindOf(e);
}

ado::ErrorKind LastErrorKind() { return gLastErrorKind; }

}  // namespace tol
