#pragma once
// A stand-in for the network between a till and the tests' PostgreSQL
// server: a unix socket of its own that forwards every connection to the
// server's socket, until it is frozen. Frozen, it forwards nothing and
// takes no new connection, yet closes none: a server that stops answering
// without a word (a cable pulled, a machine switched off, a network that
// drops its packets). Thawed, it takes new connections again; those it held
// frozen are closed on both sides, what they held lost (the network dropped
// it, and the connections across it were reset).
#include <atomic>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"

namespace testsupport {

class FreezingProxy {
public:
    // In front of the server whose socket folder is given (its port's socket file).
    explicit FreezingProxy(const std::string& serverSocketFolder);
    // The same, taking connections on a TCP port of an IPv4 address (a
    // server's address and port, for a libpq host named by it) in place of a
    // socket of its own.
    FreezingProxy(const std::string& serverSocketFolder, const std::string& address, int port);
    ~FreezingProxy();
    FreezingProxy(const FreezingProxy&) = delete;
    FreezingProxy& operator=(const FreezingProxy&) = delete;

    // The folder of the proxy's socket: a libpq host, as the server's socket folder is (on TCP it holds none).
    const std::string& folder() const { return dir_.path(); }
    void freeze() { change(true); }
    void thaw() { change(false); }
    // The connections it has taken so far.
    long taken() const { return taken_; }
    // Those of them that one side ended, the other side told so (closed).
    long closed() const { return closed_; }

private:
    void start();
    void change(bool frozen);
    void run();
    void wake();

    TempDir dir_;
    std::string target_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> frozen_{false};
    std::atomic<bool> stop_{false};
    std::atomic<long> asked_{0};  // changes asked of the thread ...
    std::atomic<long> seen_{0};   // ... and those it has taken in
    std::atomic<long> taken_{0};
    std::atomic<long> closed_{0};
    std::thread thread_;
};

// The test server's connection string (TOLBASE_TEST_PG_SOCKET) with the proxy
// in place of the server's socket folder.
std::string ThroughProxy(const std::string& connectionString, const FreezingProxy& proxy);

}  // namespace testsupport
