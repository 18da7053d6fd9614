#pragma once
// Other processes as the kernel lists them (/proc): a child found by the
// program it runs, whether a process has ended.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace testsupport
