#include "platform/win/TerminalDialogPort.h"

#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/runtime/EndSignals.h"

namespace win {
namespace {

// The terminal's settings while a password is read without echo; a signal
// that ends the program on the way puts them back first, so the shell is
// not left without echo.
struct termios gSavedTerminal;
int gSavedFd = -1;

void RestoreAndRaise(int sig) {
    if (gSavedFd >= 0) ::tcsetattr(gSavedFd, TCSANOW, &gSavedTerminal);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Turns the echo off for its lifetime when fd is a terminal.
class NoEcho {
public:
    explicit NoEcho(int fd) {
        struct termios t;
        if (!::isatty(fd) || ::tcgetattr(fd, &t) != 0) return;
        gSavedTerminal = t;
        gSavedFd = fd;
        struct sigaction action {};
        action.sa_handler = RestoreAndRaise;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(rt::kEndSignals); ++i) {
            ::sigaction(rt::kEndSignals[i], nullptr, &previous_[i]);
            // A signal the program was told to ignore stays ignored.
            if (previous_[i].sa_handler != SIG_IGN) ::sigaction(rt::kEndSignals[i], &action, nullptr);
        }
        // The program may read its end signals elsewhere (blocked, while
        // this thread waits for the terminal): here they come to the handler.
        const sigset_t ending = rt::EndSignals();
        pthread_sigmask(SIG_UNBLOCK, &ending, &previousMask_);
        t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        t.c_lflag |= ECHONL;  // the Enter still ends the line on the screen
        ::tcsetattr(fd, TCSANOW, &t);
        active_ = true;
    }
    ~NoEcho() {
        if (!active_) return;
        ::tcsetattr(gSavedFd, TCSANOW, &gSavedTerminal);
        gSavedFd = -1;
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
        for (size_t i = 0; i < std::size(rt::kEndSignals); ++i) ::sigaction(rt::kEndSignals[i], &previous_[i], nullptr);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    bool active_ = false;
    struct sigaction previous_[std::size(rt::kEndSignals)]{};
    sigset_t previousMask_{};
};

// One line, read a byte at a time so that nothing past it is taken from the
// input; false at the end of the input before any character.
bool ReadLine(int fd, std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return any;
        any = true;
        if (c == '\n') break;
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

void TerminalDialogPort::Write(const std::string& text) const {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(out_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

MsgBoxResult TerminalDialogPort::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    Write("[" + title + "] " + prompt + "\n");
    return DefaultAnswer(buttons);
}

InputBoxResult TerminalDialogPort::InputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText, bool password) {
    std::string line;
    bool read = false;
    if (password) {
        // The echo goes off before the prompt shows: nothing typed after it
        // can appear on the screen.
        NoEcho quiet(in_);
        Write("[" + title + "] " + prompt + " ");
        read = ReadLine(in_, line);
    } else {
        Write("[" + title + "] " + prompt + " ");
        read = ReadLine(in_, line);
    }
    if (!read) {
        Write("\n");
        return {std::string(), true};
    }
    return {line.empty() ? defaultText : line, false};
}

}  // namespace win
