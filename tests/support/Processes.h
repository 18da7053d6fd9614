#pragma once
// Other processes as the kernel lists them (/proc): a child found by the
// program it runs, whether a process has ended, what its main thread waits in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string ProcText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A child of the process parent running the program name; 0 when none.
inline pid_t ChildNamed(long parent, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = ProcText(entry.path().string() + "/stat");  // pid (comm) state ppid ...
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        if (stat.substr(open + 1, close - open - 1) == name &&
            std::atol(stat.c_str() + std::min(stat.size(), close + 4)) == parent)
            return static_cast<pid_t>(std::atol(stat.c_str()));
    }
    return 0;
}

// The process has ended (gone, or a zombie its parent has not reaped yet).
inline bool Ended(pid_t pid) {
    if (::kill(pid, 0) != 0) return true;
    const std::string stat = ProcText("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    return close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'Z';
}

// The system call the main thread of the process (a child of this one, or
// of the same account) waits in; -1 while it runs.
inline long MainThreadCall(pid_t pid) {
    std::istringstream call(ProcText("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    return call >> number ? number : -1;
}

// The descriptors the main thread of the process (a child of this one, of
// the same account, or this process itself) waits on in poll, with the
// events it waits for (read from the process's own memory); none where it
// waits otherwise, or runs.
inline std::vector<pollfd> MainThreadPolls(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::istringstream call(ProcText(proc + "/syscall"));  // number, then the arguments in hex
    long number = -1;
    unsigned long fds = 0, count = 0;
    if (!(call >> number >> std::hex >> fds >> count)) return {};
    if ((number != SYS_poll && number != SYS_ppoll) || count == 0 || count > 64) return {};
    const int mem = ::open((proc + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (mem < 0) return {};
    std::vector<pollfd> waited(count);
    const ssize_t size = static_cast<ssize_t>(count * sizeof(pollfd));
    const bool read = ::pread(mem, waited.data(), static_cast<size_t>(size), static_cast<off_t>(fds)) == size;
    ::close(mem);
    return read ? waited : std::vector<pollfd>{};
}

// What the main thread of the process waits for where it waits on one
// descriptor alone, as a program waits on its connection to a display (the
// events of its poll: POLLOUT to write more, POLLIN alone for an answer); 0
// where it waits otherwise, or runs.
inline short WaitsOnOneDescriptor(pid_t pid) {
    const std::vector<pollfd> waited = MainThreadPolls(pid);
    return waited.size() == 1 ? waited[0].events : 0;
}

}  // namespace testsupport
