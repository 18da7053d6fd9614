#pragma once
// Reading what a program writes to a pipe or terminal until a text shows up.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/StateWait.h"

namespace testsupport {

// Everything that can be read from fd until `until` shows up (or the writer
// has gone quiet for `quiet`: a guard against a hanging test, not a timing).
inline std::string ReadUntil(int fd, const std::string& until, std::chrono::milliseconds quiet = kStateWait) {
    std::string got;
    while (got.find(until) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) break;
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    return got;
}

}  // namespace testsupport
