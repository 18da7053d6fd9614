#include "platform/printing/PrinterPort.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/runtime/EndSignals.h"
#include "platform/win/Ini.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"

extern char** environ;

namespace printing {
namespace {

// The port's name as the settings file keys it: upper case, without the colon.
std::string PortKey(std::string name) {
    if (!name.empty() && name.back() == ':') name.pop_back();
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string InProgramFolder(const std::string& path) {
    const std::string mapped = win::MapPath(path);
    if (!mapped.empty() && mapped[0] == '/') return mapped;
    return win::ProgramFolder() + "/" + mapped;
}

bool IsDevicePath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISCHR(st.st_mode);
    return path.rfind("/dev/", 0) == 0;
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A CUPS queue's name as lp takes it after -d: letters, digits, "_", "-"
// and ".", beginning with a letter or digit (so it can never be an option).
bool IsQueueName(const std::string& s) {
    if (s.empty() || s.size() > 127 || !std::isalnum(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool IsHostName(const std::string& s) {
    if (s.empty() || s.size() > 253) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return s[0] != '-';
}

// "host:port", "[v6 address]:port"; false when the text is no such pair.
bool SplitHostPort(const std::string& s, std::string& host, std::string& service) {
    const size_t colon = s.rfind(':');
    if (colon == std::string::npos || colon + 1 >= s.size() || s.size() - colon - 1 > 5) return false;
    service = s.substr(colon + 1);
    for (char c : service)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const long port = std::strtol(service.c_str(), nullptr, 10);
    if (port < 1 || port > 65535) return false;
    host = s.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
        for (char c : host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        return !host.empty();
    }
    return IsHostName(host);
}

// Whether a program of that name is in one of the folders of PATH.
bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string dir = end > start ? folders.substr(start, end - start) : ".";
        if (::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool IsFifo(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// While it lives, a write to a pipe whose reader has gone fails with EPIPE
// instead of ending the program with SIGPIPE; a SIGPIPE it caused is taken
// back before the signal mask is restored.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t saved_{};
    bool pendingBefore_ = false;
};

// The seconds a printer that stops taking bytes (a network printer, a pipe
// nobody reads on) has before the write fails instead of holding the till.
constexpr int kWriteTimeoutSeconds = 30;

bool SendAll(int fd, std::string_view bytes, bool socket) {
    while (!bytes.empty()) {
        const ssize_t n =
            socket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) : ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {  // a pipe opened without blocking: its buffer is full
                pollfd p{fd, POLLOUT, 0};
                int r;
                do r = ::poll(&p, 1, kWriteTimeoutSeconds * 1000);
                while (r < 0 && errno == EINTR);
                if (r > 0) continue;
                if (r == 0) errno = ETIMEDOUT;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

int PrinterPort::ConnectTimeoutSeconds = 3;
int PrinterPort::ReaderWaitMilliseconds = 3000;

PortSetting ParsePortSetting(const std::string& value) {
    PortSetting s;
    if (StartsWithNoCase(value, "tcp://")) {
        if (SplitHostPort(value.substr(6), s.host, s.service)) s.kind = PortSetting::Network;
        return s;
    }
    if (StartsWithNoCase(value, "cups:")) {
        s.queue = value.substr(5);
        if (IsQueueName(s.queue)) s.kind = PortSetting::Queue;
        return s;
    }
    if (value.find_first_of("/\\") != std::string::npos) {
        s.path = InProgramFolder(value);
        s.kind = IsDevicePath(s.path) ? PortSetting::Device : PortSetting::File;
        return s;
    }
    if (SplitHostPort(value, s.host, s.service)) {
        s.kind = PortSetting::Network;
        return s;
    }
    if (IsQueueName(value)) {
        s.queue = value;
        s.kind = PortSetting::Queue;
    }
    return s;
}

PortSetting ResolvePort(const std::string& name) {
    if (!win::IsPrinterDevice(name)) {
        PortSetting s;
        s.path = win::MapPath(name);
        s.kind = s.path.empty() ? PortSetting::Invalid : IsDevicePath(s.path) ? PortSetting::Device : PortSetting::File;
        return s;
    }
    const std::string key = PortKey(name);
    const std::string ini = win::ProgramFolder() + "\\tolvane.ini";  // as the program names it
    const std::string set = win::GetPrivateProfileString("Ports", key, "", ini, 1024);
    if (set.empty()) {
        PortSetting s;
        s.kind = PortSetting::File;
        s.path = InProgramFolder(key + ".TXT");
        return s;
    }
    PortSetting s = ParsePortSetting(set);
    if (s.kind == PortSetting::Invalid) s.path = set;
    return s;
}

std::string PortTarget(const std::string& name) {
    const PortSetting s = ResolvePort(name);
    switch (s.kind) {
    case PortSetting::Network:
        return "tcp://" + (s.host.find(':') != std::string::npos ? "[" + s.host + "]" : s.host) + ":" + s.service;
    case PortSetting::Queue: return "cups:" + s.queue;
    default: return s.path;
    }
}

PrinterPort::~PrinterPort() {
    if (fd_ >= 0) ::close(fd_);
}

// `what` names the printer where it holds "%s": the port and, when it differs, its target.
bool PrinterPort::Fail(const std::string& what, int err) {
    std::string label = name_;
    if (!path_.empty() && path_ != name_) label += " (" + path_ + ")";
    error_ = what;
    if (auto at = error_.find("%s"); at != std::string::npos) error_.replace(at, 2, label);
    if (err) error_ += std::string(": ") + std::strerror(err);
    return false;
}

bool PrinterPort::Open(const std::string& name, FileStart file) {
    Close();
    error_.clear();
    name_ = name;
    const PortSetting setting = ResolvePort(name);
    path_ = PortTarget(name);
    switch (setting.kind) {
    case PortSetting::Invalid:
        if (path_.empty()) return Fail("Printer tidak bisa dibuka: nama printer kosong", 0);
        return Fail(
            "Printer %s tidak dikenal: bukan device, file dengan folder, antrian CUPS atau printer jaringan "
            "(host:port)",
            0);
    case PortSetting::Network: return OpenNetwork(setting);
    case PortSetting::Queue:
        if (!OnPath("lp")) return Fail("Printer %s tidak bisa dipakai: program lp (CUPS) tidak ditemukan", 0);
        queue_ = setting.queue;
        pending_.clear();
        queueOpen_ = true;
        return true;
    case PortSetting::File:
    case PortSetting::Device: break;
    }
    return OpenPath(setting.path, setting.kind == PortSetting::Device, file);
}

// A device is opened as it is (its driver checks the printer at the open),
// never created. A print file is created owner-only (it holds the bills) or
// emptied (or kept, written after its end), keeping its mode; it is opened without blocking, for a named pipe
// (FIFO) at its path opens only once a program reads from it: that is waited
// for a few seconds and then reported. A pipe is then written without
// blocking, a file blocking as ever.
bool PrinterPort::OpenPath(const std::string& path, bool device, FileStart file) {
    const int flags = O_WRONLY | O_NOCTTY | (device ? 0 : (file == FileStart::Keep ? O_APPEND : O_TRUNC) | O_NONBLOCK);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReaderWaitMilliseconds);
    int fd;
    for (;;) {
        if (device) {
            do fd = ::open(path.c_str(), flags | O_CLOEXEC);
            while (fd < 0 && errno == EINTR);
        } else {
            fd = win::OpenOwnerOnly(path, flags);
        }
        // ENXIO: a pipe that no program reads from yet.
        if (fd >= 0 || errno != ENXIO || !IsFifo(path)) break;
        if (std::chrono::steady_clock::now() >= giveUp)
            return Fail("Printer %s tidak bisa dibuka: tidak ada program yang membaca dari pipe ini", 0);
        ::poll(nullptr, 0, 50);
    }
    if (fd < 0) return Fail("Printer %s tidak bisa dibuka", errno);
    // A print file an earlier version left readable by every account is
    // its owner's (and its group's) from now on.
    if (!device) win::TakeAwayOthers(path);
    struct stat st {};
    pipe_ = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    if (!device && !pipe_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

bool PrinterPort::OpenNetwork(const PortSetting& setting) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(setting.host.c_str(), setting.service.c_str(), &hints, &found);
    if (rc != 0) return Fail("Printer jaringan %s tidak ditemukan: " + std::string(::gai_strerror(rc)), 0);
    int err = ETIMEDOUT;
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            err = errno;
            continue;
        }
        int r = ::connect(s, a->ai_addr, a->ai_addrlen);
        if (r != 0 && errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            do r = ::poll(&p, 1, ConnectTimeoutSeconds * 1000);
            while (r < 0 && errno == EINTR);
            int soError = ETIMEDOUT;
            socklen_t len = sizeof soError;
            if (r > 0) ::getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &len);
            r = soError == 0 ? 0 : -1;
            errno = soError;
        }
        if (r == 0) {
            ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) & ~O_NONBLOCK);
            // A printer that stops taking bytes fails the write instead of holding the till.
            timeval limit{kWriteTimeoutSeconds, 0};
            ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            ::freeaddrinfo(found);
            fd_ = s;
            socket_ = true;
            return true;
        }
        err = errno;
        ::close(s);
    }
    ::freeaddrinfo(found);
    return Fail("Printer jaringan %s tidak bisa dihubungi", err);
}

bool PrinterPort::Write(std::string_view bytes) {
    if (queueOpen_) {
        pending_.append(bytes);
        return true;
    }
    if (fd_ < 0) return Fail("Printer belum dibuka", 0);
    bool sent;
    if (pipe_) {
        PipeSignalHeld held;
        sent = SendAll(fd_, bytes, false);
    } else {
        sent = SendAll(fd_, bytes, socket_);
    }
    if (!sent) return Fail("Gagal mencetak ke printer %s", errno);
    return true;
}

bool PrinterPort::WriteLine(std::string_view line) {
    std::string out(line);
    out += "\r\n";
    return Write(out);
}

bool PrinterPort::Close() {
    if (queueOpen_) {
        queueOpen_ = false;
        return SendToQueue();
    }
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    socket_ = false;
    pipe_ = false;
    if (::close(fd) != 0 && errno != EINTR) return Fail("Gagal menutup printer %s", errno);
    return true;
}

// Hands the document to CUPS: `lp -d QUEUE -o raw`, its arguments a list
// (no shell), the bytes on its standard input; what lp says on failure is
// the reason.
bool PrinterPort::SendToQueue() {
    std::string document;
    document.swap(pending_);
    int input[2], output[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return Fail("Printer %s", errno);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, output) != 0) {
        const int err = errno;
        ::close(input[0]);
        ::close(input[1]);
        return Fail("Printer %s", err);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    std::string queue = queue_;
    char* argv[] = {const_cast<char*>("lp"), const_cast<char*>("-d"),  queue.data(),
                    const_cast<char*>("-o"), const_cast<char*>("raw"), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    rt::StartsWithEndSignals(attributes);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, "lp", &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(input[1]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[0]);
        ::close(output[0]);
        return Fail("Printer %s tidak bisa dipakai: program lp (CUPS) tidak dapat dijalankan", spawned);
    }
    const bool sent = SendAll(input[0], document, true);
    ::close(input[0]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (said.size() < 2000) said.append(buffer, static_cast<size_t>(n));
    }
    ::close(output[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (sent && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    return Fail("Printer %s tidak mencetak" + (said.empty() ? std::string() : ": " + said), 0);
}

}  // namespace printing
