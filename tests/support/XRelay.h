#pragma once
// A display of the test's own (":M", an abstract unix socket) that relays
// every connection made to it to an X server, in a child process. It then
// ends as a display ends:
// - Die(): as a server that dies, it closes every connection relayed; a
//   program's next write to its display fails (EPIPE, SIGPIPE where the
//   program lets that signal end it), a read finds the end;
// - Hang(): as a hung server (or a remote display whose network stopped),
//   it stops reading what the programs write, and passes on what the
//   server sends them: a program's writes fill the connection and then
//   wait, closing nothing; Resume() reads on.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace testsupport {

class XRelay {
public:
    // Relays to the X server of display (":N").
    explicit XRelay(const std::string& server) {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int m = 4000; listener >= 0 && m < 4500 && display_.empty(); ++m)
            if (Bind(listener, "/tmp/.X11-unix/X" + std::to_string(m))) display_ = ":" + std::to_string(m);
        int control[2];
        if (display_.empty() || ::listen(listener, 8) != 0 ||
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0) {
            display_.clear();
            if (listener >= 0) ::close(listener);
            return;
        }
        const std::string path = "/tmp/.X11-unix/X" + server.substr(1);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(control[0]);
            Serve(listener, control[1], path.c_str());
            ::_exit(0);
        }
        ::close(listener);
        ::close(control[1]);
        control_ = control[0];
    }
    ~XRelay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (control_ >= 0) ::close(control_);
    }
    XRelay(const XRelay&) = delete;
    XRelay& operator=(const XRelay&) = delete;

    // The display that relays; empty when none could be made.
    const std::string& Display() const { return display_; }

    // Closes every connection relayed, and takes none from now. True once done.
    bool Die() { return Tell('d'); }
    // Reads nothing more of what the programs write. True once done.
    bool Hang() { return Tell('h'); }
    bool Resume() { return Tell('r'); }

private:
    bool Tell(char command) {
        char done = 0;
        return control_ >= 0 && ::write(control_, &command, 1) == 1 && ::read(control_, &done, 1) == 1 && done == 'k';
    }

    static bool Bind(int fd, const std::string& name) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path + 1, name.data(), name.size());  // abstract: a leading NUL
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&a), length) == 0;
    }

    // In the child: relays until killed; no allocation after the fork.
    static void Serve(int listener, int control, const char* path) {
        constexpr int kPairs = 16;
        int client[kPairs], server[kPairs];
        for (int i = 0; i < kPairs; ++i) client[i] = server[i] = -1;
        bool hung = false;
        char buffer[65536];
        for (;;) {
            pollfd fds[2 + 2 * kPairs];
            int n = 0;
            fds[n++] = {listener, POLLIN, 0};
            fds[n++] = {control, POLLIN, 0};
            for (int i = 0; i < kPairs; ++i) {
                fds[n++] = {client[i] >= 0 && !hung ? client[i] : -1, POLLIN, 0};
                fds[n++] = {server[i], POLLIN, 0};
            }
            if (::poll(fds, static_cast<nfds_t>(n), -1) < 0) continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un a{};
                a.sun_family = AF_UNIX;
                std::strncpy(a.sun_path, path, sizeof a.sun_path - 1);
                int i = 0;
                while (i < kPairs && client[i] >= 0) ++i;
                if (c >= 0 && s >= 0 && i < kPairs &&
                    ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) {
                    client[i] = c;
                    server[i] = s;
                } else {
                    if (c >= 0) ::close(c);
                    if (s >= 0) ::close(s);
                }
            }
            if (fds[1].revents & POLLIN) {
                char command = 0;
                if (::read(control, &command, 1) != 1) return;
                if (command == 'd') {
                    for (int i = 0; i < kPairs; ++i) {
                        if (client[i] >= 0) ::close(client[i]);
                        if (server[i] >= 0) ::close(server[i]);
                        client[i] = server[i] = -1;
                    }
                    ::close(listener);
                    listener = -1;
                } else {
                    hung = command == 'h';
                }
                if (::write(control, "k", 1) != 1) return;
                continue;  // the descriptors polled may have changed
            }
            for (int i = 0; i < kPairs; ++i) {
                const pollfd& fromClient = fds[2 + 2 * i];
                const pollfd& fromServer = fds[3 + 2 * i];
                bool ended = false;
                if (fromClient.fd >= 0 && fromClient.revents)
                    ended = !Pass(client[i], server[i], buffer, sizeof buffer);
                if (!ended && fromServer.fd >= 0 && fromServer.revents)
                    ended = !Pass(server[i], client[i], buffer, sizeof buffer);
                if (ended) {
                    ::close(client[i]);
                    ::close(server[i]);
                    client[i] = server[i] = -1;
                }
            }
        }
    }
    // Passes what one side has sent to the other; false when a side has ended.
    static bool Pass(int from, int to, char* buffer, size_t size) {
        const ssize_t got = ::read(from, buffer, size);
        if (got <= 0) return false;
        for (ssize_t sent = 0; sent < got;) {
            const ssize_t n = ::send(to, buffer + sent, static_cast<size_t>(got - sent), MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += n;
        }
        return true;
    }

    pid_t pid_ = -1;
    int control_ = -1;
    std::string display_;
};

}  // namespace testsupport
