#pragma once
// The library's module data: one shared connection and the last reported
// error, once per thread that uses the library.
#include <exception>
#include <string>

#include "platform/Export.h"
#include "platform/ado/Connection.h"

namespace tol {

// gobjConnection creates itself on demand: a routine that uses it while it is
// empty finds a new, closed connection there (on which every call fails).
class TOL_API SharedConnection {
public:
    const ado::ConnectionPtr& get();  // the connection, created when empty
    ado::Connection* operator->() { return get().get(); }
    bool empty() const { return !conn_; }
    void reset() { conn_.reset(); }  // empties the variable
    void replace(ado::ConnectionPtr c) { conn_ = std::move(c); }

private:
    ado::ConnectionPtr conn_;
};

extern TOL_API thread_local SharedConnection gobjConnection;
extern TOL_API thread_local bool gbolIsConnected;
extern TOL_API thread_local long glngErrNumber;
extern TOL_API thread_local std::string gstrErrDescription;

// Keeps an error's number and description in glngErrNumber and
// gstrErrDescription, as every error path does before its error box, and its
// kind for LastErrorKind.
TOL_API void KeepError(const std::exception& e);
// The kind of the error KeepError kept last (ado::ErrorKind::Other for one
// that is no database layer error): a command whose Save or LoadList gave
// False reads here whether another till or a lost connection caused it.
TOL_API ado::ErrorKind LastErrorKind();
// An error's number (0 for one that carries none) and description.
TOL_API long ErrNumberOf(const std::exception& e);
TOL_API std::string ErrDescriptionOf(const std::exception& e);

}  // namespace tol
