/*
 * Starts other programs with posix_spawnp, giving each its arguments as an array. Spawn does the
 * common work; StartProgram leaves the child to a detached thread that waits for it, while
 * RunProgram reads the child's output through a pipe and then waits itself. OpenDocument is
 * StartProgram with xdg-open.
 */
#include "platform/win/Shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/runtime/EndSignals.h"
#include "platform/win/Paths.h"

extern char** environ;

namespace win {
namespace {

// Spawns `program` with `args`; standard output goes to `outFd` when it is
// not -1, standard input and (with outFd) standard error come from /dev/null.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int outFd) {
    const std::string path = MapPath(program);
    std::vector<char*> argv;
    // The array only borrows the text of `path` and `args`, which must stay alive and unchanged
    // until posix_spawnp returns.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        // The copy made by dup2 does not carry close-on-exec, so the child keeps it as standard
        // output while the pipe's own descriptors close.
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    rt::StartsWithEndSignals(attributes);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return rc == 0 ? pid : 0;
}

int Wait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

long StartProgram(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) return 0;
    pid_t pid = Spawn(program, args, -1);
    // Nobody waits for the program; a thread of its own collects its end so
    // that it leaves no zombie behind.
    if (pid > 0) std::thread([pid] { Wait(pid); }).detach();
    return pid;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args, std::string& output) {
    output.clear();
    int fds[2];
    if (program.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t pid = Spawn(program, args, fds[1]);
    ::close(fds[1]);
    // The parent's write end is closed by now; held open, it would keep the loop below from ever
    // seeing the end of the output.
    if (pid <= 0) {
        ::close(fds[0]);
        return -1;
    }
    char buf[4096];
    // Reads to the end before waiting: a child that fills the pipe blocks until someone reads, so
    // waiting first might never return.
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n > 0)
            output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fds[0]);
    return Wait(pid);
}

bool OpenDocument(const std::string& target) {
    if (target.empty()) return false;
    return StartProgram("xdg-open", {MapPath(target)}) > 0;
}

}  // namespace win
