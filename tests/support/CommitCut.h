#pragma once
// A go-between for the tests' PostgreSQL server: a unix socket of its own
// (libpq's Host names its folder) passing every connection on to the
// server's socket, which cuts a connection at its next commit, once: right
// after the server's answer to the COMMIT (the session ended once it had
// committed), right before it (the answer lost, the transaction committed
// all the same), or before any answer of the round trip that carried the
// COMMIT (every answer of it lost: those of the statements that went with
// the commit, the transaction's id among them when it was asked there). It
// can also refuse new connections, as a server out of reach does.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"

namespace testsupport {

class CommitCut {
public:
    enum class Cut { None, AfterAnswer, BeforeAnswer, BeforeRoundTrip };
    // Passes connections on to the server socket folder serverFolder (port 5432).
    explicit CommitCut(const std::string& serverFolder);
    ~CommitCut();
    CommitCut(const CommitCut&) = delete;
    CommitCut& operator=(const CommitCut&) = delete;

    // The folder to name as the host.
    const std::string& folder() const { return dir_.path(); }
    // The next COMMIT answered on any connection is cut so.
    void CutNextCommit(Cut cut) { cut_ = cut; }
    // Whether the cut asked for has happened.
    bool CutDone() const { return cut_ == Cut::None; }
    // Whether new connections are let through (false: closed at once).
    void Accept(bool on) { accept_ = on; }

private:
    void Serve();
    TempDir dir_;
    std::string server_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<Cut> cut_{Cut::None};
    std::atomic<bool> accept_{true};
    std::thread thread_;
};

// The connection string s with its Host named folder.
std::string WithHost(const std::string& s, const std::string& folder);

}  // namespace testsupport
