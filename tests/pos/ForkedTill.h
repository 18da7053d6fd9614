#pragma once
// Tills in child processes, for the tests of several tills at work on one
// database at once: each child opens a connection of its own (the parent's
// is never touched there), lends it to the library as the program does, runs
// its commands and ends with their outcome as its exit code.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/framework/SharedConnection.h"
#include "platform/ado/Connection.h"
#include "pos/shell/startup/modGlobal.h"

namespace forkedtill {

// How long a forked till's statement waits for another till's lock: what
// these tests check is what several tills store, not how long one waits,
// and on a loaded machine another till's work can take longer than a
// till's own limit (CommandTimeout) while every till still gets its turn.
constexpr long kLockWaitSeconds = 600;

// In a child process: a connection of its own on the same database.
inline void OwnConnection(const std::string& connection) {
    new ado::ConnectionPtr(gAdoConnection);  // the parent's handle stays open and unused
    auto conn = ado::Connection::Create();
    conn->Open(connection);
    conn->setCommandTimeout(kLockWaitSeconds);
    gAdoConnection = conn;
    tol::gobjConnection.replace(conn);
}

// Forks a till on the database of `connection` that runs commands; its exit
// code is what commands returns (kNoStart: the till could not start).
constexpr int kNoStart = 100;
inline pid_t Start(const std::string& connection, const std::function<int()>& commands) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = kNoStart;
    try {
        OwnConnection(connection);
        code = commands();
    } catch (...) {
    }
    ::_exit(code);
}

// Waits for the till to end; -1 when it did not end by itself.
inline int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace forkedtill
