#pragma once
// The signals a process or thread blocks, read from its status in /proc
// (its "SigBlk:" line: one bit for each signal, the signal's number less one).
#include <string>

namespace testsupport {

// Every bit set where the status has no such line.
inline unsigned long long BlockedSignals(const std::string& status) {
    const size_t at = status.find("SigBlk:");
    return at == std::string::npos ? ~0ull : std::stoull(status.substr(at + 7), nullptr, 16);
}

inline bool Blocks(unsigned long long mask, int signal) { return ((mask >> (signal - 1)) & 1) != 0; }

}  // namespace testsupport
