#pragma once
// An X server of the test's own (Xvfb on a display number free at the
// time, told by the server itself), ended with the object if it still runs.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

struct XServer {
    pid_t pid = -1;
    std::string display;  // ":N"; empty when no server could start

    XServer() {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The number, then a newline: the server may write them apart.
        std::string number;
        char c = 0;
        while (pid > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (c == '\n' && !number.empty()) display = ":" + number;
    }
    ~XServer() { End(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Ends the server (a shutdown ends it so; SIGKILL: it dies) and waits for it.
    void End(int signal = SIGTERM) {
        if (pid <= 0) return;
        ::kill(pid, signal);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

}  // namespace testsupport
