/*
 * Passes connections on to the PostgreSQL server's unix socket, taking them at a unix socket or a
 * TCP port of its own, and can freeze so that both sides meet silence instead of a closed
 * connection. One thread polls the sockets and alone handles the connection pairs; other threads
 * set flags and wake it through a pipe. A change of the frozen state returns only once that thread
 * has taken it up.
 */
#include "tests/support/FreezingProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace testsupport {

namespace {

// The socket file libpq looks for in a host folder (the default port).
const char* const kSocketFile = "/.s.PGSQL.5432";

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path must leave room for its closing zero, which the copy includes. A longer one is
    // refused, since cut short it would name another file.
    if (path.size() >= sizeof a.sun_path) throw std::runtime_error("socket path too long: " + path);
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    return a;
}

// Writes all of it; false when the other side is gone.
bool sendAll(int fd, const char* data, ssize_t n) {
    while (n > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return; otherwise SIGPIPE could end the whole test program.
        const ssize_t w = ::send(fd, data, static_cast<size_t>(n), MSG_NOSIGNAL);
        if (w <= 0) return false;
        data += w;
        n -= w;
    }
    return true;
}

}  // namespace

FreezingProxy::FreezingProxy(const std::string& serverSocketFolder) : target_(serverSocketFolder + kSocketFile) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(dir_.path() + kSocketFile);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error(std::string("the proxy's socket: ") + std::strerror(errno));
    start();
}

FreezingProxy::FreezingProxy(const std::string& serverSocketFolder, const std::string& address, int port)
    : target_(serverSocketFolder + kSocketFile) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    const int reuse = 1;
    // inet_pton takes only a numeric address, so a host name throws here. SO_REUSEADDR lets the
    // port be bound again while old connections to it linger in TIME_WAIT.
    if (listener_ < 0 || ::inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 ||
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error("the proxy's port on " + address + ": " + std::strerror(errno));
    start();
}

void FreezingProxy::start() {
    if (::listen(listener_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("the proxy's socket: ") + std::strerror(errno));
    // Started last, because the loop polls the listener and the pipe from its first round.
    thread_ = std::thread([this] { run(); });
}

FreezingProxy::~FreezingProxy() {
    // The flag goes up before the wake-up, so the woken thread finds it and leaves its loop. The
    // descriptors are closed only after the join, as the thread uses them until then.
    stop_ = true;
    wake();
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void FreezingProxy::wake() {
    const char c = 0;
    (void)!::write(wake_[1], &c, 1);
}

void FreezingProxy::change(bool frozen) {
    frozen_ = frozen;
    // The new state is stored before the number goes up, and the thread reads the two in the
    // opposite order. Once seen_ reaches this number, the thread has therefore read this state or
    // a later one.
    const long asked = ++asked_;
    wake();
    // Once the thread has seen it, nothing more goes through (or all goes again).
    while (seen_.load() < asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FreezingProxy::run() {
    struct Pair {
        int till;
        int server;
    };
    std::vector<Pair> pairs;
    auto closeAll = [&] {
        for (const Pair& p : pairs) {
            ::close(p.till);
            ::close(p.server);
        }
        pairs.clear();
    };
    std::vector<char> buffer(65536);
    // The thread's own copy of the state, changed only at a wake-up, so that one round is wholly
    // frozen or wholly open.
    bool wasFrozen = false;
    while (!stop_) {
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}};
        // While frozen only the pipe is polled. Data stays in the kernel's buffers and new
        // connections wait in the listener's queue, neither read nor refused.
        if (!wasFrozen) {
            fds.push_back({listener_, POLLIN, 0});
            for (const Pair& p : pairs) {
                fds.push_back({p.till, POLLIN, 0});
                fds.push_back({p.server, POLLIN, 0});
            }
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) {
            char drained[64];
            (void)!::read(wake_[0], drained, sizeof drained);
            const long asked = asked_.load();
            // Thawing does not resume the connections held through the freeze but closes them;
            // these are not counted in closed_.
            if (wasFrozen && !frozen_) closeAll();
            wasFrozen = frozen_;
            seen_ = asked;
            continue;  // looked at again with what the wake-up changed
        }
        // Reached only when not frozen: a frozen round polls the pipe alone and has gone back to
        // the top by now, so the listener's entry exists.
        if (fds[1].revents & POLLIN) {
            const int till = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // Counted as soon as it is accepted, even if the server then cannot be reached and the
            // connection is closed at once.
            if (till >= 0) ++taken_;
            const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un a = addressOf(target_);
            if (till >= 0 && server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) {
                pairs.push_back({till, server});
            } else {
                if (till >= 0) ::close(till);
                if (server >= 0) ::close(server);
            }
        }
        std::vector<Pair> open;
        // Pair k has its entries at 2 + 2k and 3 + 2k. With two pairs there are six entries, and i
        // = 2 takes pair 1 with entries 4 and 5. The bound comes from fds, not pairs, as a pair
        // just accepted has no entries yet.
        for (size_t i = 0; i < fds.size() - 2; i += 2) {
            const Pair p = pairs[i / 2];
            bool alive = true;
            for (const auto& [from, to, revents] :
                 {std::tuple{p.till, p.server, fds[i + 2].revents}, std::tuple{p.server, p.till, fds[i + 3].revents}}) {
                // Any event leads to a read, a hang-up included: recv then gives 0 or an error and
                // the pair ends. Once one direction has failed, the other is not tried.
                if (!alive || !revents) continue;
                const ssize_t n = ::recv(from, buffer.data(), buffer.size(), 0);
                alive = n > 0 && sendAll(to, buffer.data(), n);
            }
            if (alive) {
                // Survivors are gathered in a second list, because erasing from pairs during the
                // loop would shift the indexes that tie it to fds.
                open.push_back(p);
            } else {
                ::close(p.till);
                ::close(p.server);
                ++closed_;
            }
        }
        // A connection accepted above waits for the next round.
        for (size_t i = (fds.size() - 2) / 2; i < pairs.size(); ++i) open.push_back(pairs[i]);
        pairs.swap(open);
    }
    closeAll();
}

std::string ThroughProxy(const std::string& connectionString, const FreezingProxy& proxy) {
    const char* socket = std::getenv("TOLBASE_TEST_PG_SOCKET");
    std::string s = connectionString;
    const std::string from = std::string("Host=") + (socket ? socket : "");
    // The semicolon makes the whole folder name match, not just the beginning of a longer one; it
    // is not part of what is replaced. Without a match it throws, so a test cannot go past the
    // proxy unnoticed.
    const size_t at = s.find(from + ";");
    if (at == std::string::npos) throw std::runtime_error("no test server's socket in " + connectionString);
    return s.replace(at, from.size(), "Host=" + proxy.folder());
}

}  // namespace testsupport
