#pragma once
// A name server of the test's own on an IPv4 loopback address (UDP port 53,
// where the C library's resolver asks; see resolv.conf), answering one
// name's IPv4 addresses from answers the test sets, as a server giving a
// name's records in turn does: each look-up of the name takes the next
// answer, round and round. An answer of no address is the server's failure
// (SERVFAIL). The name has no IPv6 address; another name is not found.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class NameServer {
public:
    // Throws when the address's port 53 cannot be taken.
    explicit NameServer(const std::string& address);
    ~NameServer();
    NameServer(const NameServer&) = delete;
    NameServer& operator=(const NameServer&) = delete;

    // The name's answers from the next look-up on, the first answer first.
    void answer(const std::string& name, const std::vector<std::vector<std::string>>& answers);
    // The look-ups of the name's IPv4 addresses since its answers were set.
    long lookups() const { return lookups_.load(); }

private:
    void serve();
    std::string reply(const unsigned char* query, size_t size);

    int socket_ = -1;
    int stop_[2] = {-1, -1};
    std::mutex mutex_;
    std::string name_;
    std::vector<std::vector<std::string>> answers_;
    std::atomic<long> lookups_{0};
    std::thread thread_;
};

}  // namespace testsupport
