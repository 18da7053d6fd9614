#include "tests/support/CommitCut.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

int Listen(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0)
        throw std::runtime_error("the commit cutter cannot listen at " + path);
    return fd;
}

int Dial(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool SendAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// One connection passed on: the client's side, the server's, the server's
// bytes not yet passed on (part of a message, or the answers of a round trip
// held back), and whether the session's start has been answered.
struct Pair {
    int client;
    int server;
    std::string fromServer;
    bool started = false;
};

// A message of the server (a type byte, then its length, itself included)
// at the start of p, n bytes on: its whole size, or 0 while part of it is still to come.
size_t MessageSize(const char* p, size_t n) {
    if (n < 5) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const size_t size = ((size_t{b[1]} << 24) | (size_t{b[2]} << 16) | (size_t{b[3]} << 8) | b[4]) + 1;
    return n < size ? 0 : size;
}

}  // namespace

CommitCut::CommitCut(const std::string& serverFolder) : server_(serverFolder + "/.s.PGSQL.5432") {
    listener_ = Listen(dir_.path() + "/.s.PGSQL.5432");
    if (::pipe(wake_) != 0) throw std::runtime_error("the commit cutter cannot make its pipe");
    thread_ = std::thread([this] { Serve(); });
}

CommitCut::~CommitCut() {
    (void)!::write(wake_[1], "x", 1);
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::close(listener_);
}

void CommitCut::Serve() {
    std::vector<Pair> pairs;
    auto drop = [&](size_t i) {
        ::close(pairs[i].client);
        ::close(pairs[i].server);
        pairs.erase(pairs.begin() + static_cast<long>(i));
    };
    for (;;) {
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) break;
        // The connections polled; one accepted now is read from the next poll on.
        const size_t polled = pairs.size();
        if (fds[1].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = accept_ && client >= 0 ? Dial(server_) : -1;
            if (server < 0) {
                if (client >= 0) ::close(client);
            } else {
                pairs.push_back({client, server, {}});
            }
        }
        for (size_t i = polled; i-- > 0;) {
            const pollfd& c = fds[2 + 2 * i];
            const pollfd& s = fds[3 + 2 * i];
            char buf[65536];
            if (c.revents) {
                const ssize_t n = ::recv(pairs[i].client, buf, sizeof buf, 0);
                if (n <= 0 || !SendAll(pairs[i].server, buf, static_cast<size_t>(n))) {
                    drop(i);
                    continue;
                }
            }
            if (!s.revents) continue;
            const ssize_t n = ::recv(pairs[i].server, buf, sizeof buf, 0);
            if (n <= 0) {
                drop(i);
                continue;
            }
            std::string& in = pairs[i].fromServer;
            in.append(buf, static_cast<size_t>(n));
            // Whole messages are passed on as they come; while a cut before
            // the round trip is armed, those of a round trip (after the
            // session's start) wait for its end (ReadyForQuery).
            size_t whole = 0;
            size_t passed = 0;
            bool cut = false;
            while (const size_t size = MessageSize(in.data() + whole, in.size() - whole)) {
                const char type = in[whole];
                const bool commit = type == 'C' && in.compare(whole + 5, 7, std::string("COMMIT\0", 7)) == 0;
                const Cut armed = cut_;
                if (commit && armed != Cut::None) {
                    if (armed == Cut::AfterAnswer) passed = whole + size;
                    if (armed == Cut::BeforeAnswer) passed = whole;
                    cut_ = Cut::None;
                    cut = true;
                    break;
                }
                whole += size;
                const bool ready = type == 'Z';
                if (armed != Cut::BeforeRoundTrip || !pairs[i].started || ready) passed = whole;
                pairs[i].started = pairs[i].started || ready;
            }
            const bool sent = SendAll(pairs[i].client, in.data(), passed);
            in.erase(0, passed);
            if (cut || !sent) drop(i);
        }
    }
    for (size_t i = pairs.size(); i-- > 0;) drop(i);
}

std::string WithHost(const std::string& s, const std::string& folder) {
    const size_t at = s.find("Host=");
    if (at == std::string::npos) return s;
    const size_t end = s.find(';', at);
    return s.substr(0, at) + "Host=" + folder + (end == std::string::npos ? "" : s.substr(end));
}

}  // namespace testsupport
