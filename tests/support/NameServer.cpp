/*
 * Answers DNS questions over UDP from a list the test can replace while it runs. The constructor
 * binds the socket and starts one thread, which loops in serve(), passes each datagram to reply()
 * and sends back what that returns; an empty string means no answer is sent. The test's thread and
 * the serving thread share the name and its answers under the mutex. The destructor ends the loop
 * through a pipe.
 */
#include "tests/support/NameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {

NameServer::NameServer(const std::string& address) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(53);
    if (socket_ < 0 || ::inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 ||
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::pipe2(stop_, O_CLOEXEC) != 0) {
        // Taken before close(), which may change errno. The pipe is made last in the condition
        // above, so a failure leaves only the socket to close here; the destructor does not run
        // when a constructor throws.
        const std::string why = std::strerror(errno);
        if (socket_ >= 0) ::close(socket_);
        throw std::runtime_error("a name server on " + address + ": " + why);
    }
    thread_ = std::thread([this] { serve(); });
}

NameServer::~NameServer() {
    (void)!::write(stop_[1], "x", 1);
    // The byte in the pipe wakes poll() even when no query comes. The descriptors are closed after
    // the join because serve() uses them until it returns.
    thread_.join();
    ::close(stop_[0]);
    ::close(stop_[1]);
    ::close(socket_);
}

void NameServer::answer(const std::string& name, const std::vector<std::vector<std::string>>& answers) {
    // Every address is checked before anything is stored, so a throw leaves the earlier name and
    // answers in force.
    for (const auto& addresses : answers)
        for (const std::string& address : addresses)
            if (in_addr a{}; ::inet_pton(AF_INET, address.c_str(), &a) != 1)
                throw std::runtime_error("no IPv4 address: " + address);
    const std::lock_guard<std::mutex> hold(mutex_);
    name_.clear();
    // Lower case here and in reply(), so that a query matches whatever its case.
    for (char c : name) name_ += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    answers_ = answers;
    lookups_ = 0;
}

void NameServer::serve() {
    for (;;) {
        pollfd p[2] = {{socket_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        // An interrupted poll() leaves both revents at 0, so the loop simply goes round again.
        if (::poll(p, 2, -1) < 0 && errno != EINTR) return;
        if (p[1].revents) return;
        if (!(p[0].revents & POLLIN)) continue;
        unsigned char query[512];
        sockaddr_storage from{};
        socklen_t fromSize = sizeof from;
        const ssize_t n = ::recvfrom(socket_, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (n <= 0) continue;
        const std::string r = reply(query, static_cast<size_t>(n));
        if (!r.empty()) ::sendto(socket_, r.data(), r.size(), 0, reinterpret_cast<const sockaddr*>(&from), fromSize);
    }
}

// The answer to one question (RFC 1035): its header and question again, then
// the name's IPv4 addresses where it asks for them.
std::string NameServer::reply(const unsigned char* query, size_t size) {
    if (size < 12 || query[4] != 0 || query[5] != 1) return "";
    std::string name;
    size_t at = 12;
    while (at < size && query[at] != 0) {
        // Each label is a length byte and its characters: 2 d b 4 t e s t 0 gives "db.test".
        const size_t length = query[at++];
        if (length > 63 || at + length > size) return "";
        if (!name.empty()) name += '.';
        for (size_t k = 0; k < length; ++k)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(query[at + k])));
        at += length;
    }
    if (at + 5 > size) return "";
    const size_t end = at + 5;                                        // the name's last byte, its type and its class
    const bool addresses = query[at + 1] == 0 && query[at + 2] == 1;  // type A
    std::vector<std::string> found;
    int code = 0;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (name != name_ || answers_.empty())
            code = 3;  // no such name
        else if (addresses)
            found = answers_[static_cast<size_t>(lookups_++) % answers_.size()];
        if (code == 0 && addresses && found.empty()) code = 2;  // the server failed
    }
    // Whatever followed the question is cut off, so the counts of the later sections are zeroed
    // below to match.
    std::string r(reinterpret_cast<const char*>(query), end);
    r[2] = static_cast<char>(0x84 | (query[2] & 0x01));  // an answer, with authority; recursion as asked
    r[3] = static_cast<char>(0x80 | code);
    r[6] = 0;
    r[7] = static_cast<char>(found.size());
    for (size_t k = 8; k < 12; ++k) r[k] = 0;
    for (const std::string& address : found) {
        in_addr a{};
        if (::inet_pton(AF_INET, address.c_str(), &a) != 1) continue;  // none: answer() lets none in
        // The question's name, type A, class IN, no time to be kept, four bytes.
        r += std::string("\xc0\x0c\x00\x01\x00\x01\x00\x00\x00\x00\x00\x04", 12);
        r.append(reinterpret_cast<const char*>(&a), 4);
    }
    return r;
}

}  // namespace testsupport
