#pragma once
// A TCP port on a loopback address that answers nothing: its queue of
// connections not yet taken is full and never taken from, so the machine
// drops each new connection's first packet without a word, as a host that
// is switched off or behind a network that drops its packets.
#include <netinet/tcp.h>

#include <string>
#include <vector>

namespace testsupport {

class SilentTcpPort {
public:
    // On the IPv4 address given, at the port given (0: one the machine picks).
    explicit SilentTcpPort(const std::string& address = "127.0.0.1", int port = 0);
    ~SilentTcpPort();
    SilentTcpPort(const SilentTcpPort&) = delete;
    SilentTcpPort& operator=(const SilentTcpPort&) = delete;
    int port() const { return port_; }

private:
    // A listener's TCP_INFO holds its queue: those waiting, and how many it takes.
    tcp_info info() const;
    size_t queued() const { return info().tcpi_unacked; }
    bool full() const { return info().tcpi_unacked > info().tcpi_sacked; }  // as the kernel measures it

    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace testsupport
