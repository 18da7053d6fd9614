#pragma once
// The program itself started by a test as a child process, on a program
// folder; on an X display where one is named, Qt's word of each window it
// paints goes to a log the test reads (which windows are up).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/StateWait.h"

namespace tillprogram {

// A child process: killed at the end of the test if it still runs.
struct ChildProgram {
    pid_t pid = -1;
    ~ChildProgram() {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// In a child about to start a program: the signals as a program started
// from a terminal has them (Ctrl+C's SIGINT and Ctrl+\'s SIGQUIT not ignored,
// whatever started the tests, none blocked).
inline void SignalsAsFromATerminal() {
    for (int signal : {SIGINT, SIGQUIT}) ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Starts the program on the program folder (or the one named), its output
// thrown away; on an X display where one is named, the windows it paints
// then go to the log.
inline pid_t StartProgram(const std::string& display = "", const std::string& log = "",
                          const std::string& folder = "") {
    const pid_t pid = ::fork();
    if (pid == 0) {
        SignalsAsFromATerminal();
        if (!folder.empty()) ::setenv("NUVERO_HOME", folder.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb", 1);
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("NUVERO_SETUP_PROMPT");
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (!log.empty()) {
            ::setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
            ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);
            ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
        }
        ::execl(NUVERO_PROGRAM, NUVERO_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

using testsupport::WaitFor;

inline std::string ReadLog(const std::string& log) {
    std::ifstream in(log, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What the program said in its log, besides the windows it painted.
inline std::string Said(const std::string& log) {
    std::istringstream lines(ReadLog(log));
    std::string said;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("qt.widgets.painting", 0) != 0) said += line + "\n";
    return said;
}

}  // namespace tillprogram
