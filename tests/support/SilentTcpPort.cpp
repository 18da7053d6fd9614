/*
 * Listens on a TCP port, never accepts, and fills the queue with connections of its own. The
 * constructor adds them one at a time until full() holds, judging by the counters info() reads
 * from the kernel; they stay open until the destructor, which keeps the queue full.
 */
#include "tests/support/SilentTcpPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace testsupport {

SilentTcpPort::SilentTcpPort(const std::string& address, int port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof a;
    // getsockname() writes the bound address back into a, so with port 0 the fillers below connect
    // to the port the machine picked.
    if (listener_ < 0 || ::inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 ||
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        const std::string why = std::strerror(errno);
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("a port on " + address + ": " + why);
    }
    port_ = ntohs(a.sin_port);
    // Connections that wait to be taken, until the queue holds no more.
    while (!full()) {
        // With a backlog of 1, full() holds once two connections wait (2 > 1), so this many means
        // the counters do not behave as expected.
        if (fillers_.size() > 8) throw std::runtime_error("the port's queue never filled");
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // On Linux the send timeout also bounds connect(), which would otherwise wait much longer
        // if its first packet were dropped.
        const timeval bound{10, 0};
        if (f >= 0) fillers_.push_back(f);
        if (f < 0 || ::setsockopt(f, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound) != 0 ||
            ::connect(f, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error(std::string("a connection to fill the port's queue: ") + std::strerror(errno));
        // The listener counts it once the connection's last packet is in.
        for (int look = 0; look < 1000 && queued() < fillers_.size(); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SilentTcpPort::~SilentTcpPort() {
    for (int f : fillers_) ::close(f);
    ::close(listener_);
}

tcp_info SilentTcpPort::info() const {
    tcp_info i{};
    socklen_t size = sizeof i;
    if (::getsockopt(listener_, IPPROTO_TCP, TCP_INFO, &i, &size) != 0)
        throw std::runtime_error(std::string("the port's queue: ") + std::strerror(errno));
    return i;
}

}  // namespace testsupport
