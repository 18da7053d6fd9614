// The dialog port on a terminal: boxes printed, input boxes read a line, a
// password read without echo.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/runtime/EndSignals.h"
#include "platform/win/TerminalDialogPort.h"
#include "tests/support/ReadUntil.h"
#include "tests/support/StateWait.h"

namespace {

using testsupport::ReadUntil;

// A pseudo-terminal: the program's end (slave) and the typist's (master).
struct Pty {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    int slave = master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0
                    ? ::open(::ptsname(master), O_RDWR | O_NOCTTY)
                    : -1;
    Pty() = default;
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    ~Pty() {
        for (int f : {slave, master})
            if (f >= 0) ::close(f);
    }
    bool Open() const { return master >= 0 && slave >= 0; }
};

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fd), 0); }
    ~Pipe() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void CloseWriteEnd() {
        ::close(fd[1]);
        fd[1] = -1;
    }
};

TEST(TerminalDialogPort, BoxesAndLinesOverPipes) {
    Pipe in, out;
    const std::string typed = "Rahasia\n\nsatu dua\r\n";
    ASSERT_EQ(::write(in.fd[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    in.CloseWriteEnd();
    win::TerminalDialogPort port(in.fd[0], out.fd[1]);

    struct Case {
        const char* defaultText;
        bool password;
        std::string text;
        bool cancelled;
    } cases[] = {
        {"", true, "Rahasia", false},    // one line at a time, the rest stays for the next box
        {"5", false, "5", false},        // an empty line takes the default, as Enter in the box
        {"", false, "satu dua", false},  // blanks kept, a CR before the line end dropped
        {"x", false, "", true},          // the end of the input is Cancel
    };
    for (const Case& c : cases) {
        const win::InputBoxResult r = port.InputBox("Ketikkan:", "Nuvero", c.defaultText, c.password);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.cancelled, c.cancelled);
    }
    EXPECT_EQ(port.MsgBox("Password tersimpan.", win::vbInformation, "Nuvero"), win::vbOK);
    EXPECT_EQ(port.MsgBox("Lanjut?", win::vbYesNo + win::vbDefaultButton2, "Nuvero"), win::vbNo);

    const std::string shown = ReadUntil(out.fd[0], "Lanjut?\n");
    EXPECT_EQ(shown.rfind("[Nuvero] Ketikkan: [Nuvero] Ketikkan: ", 0), 0u) << shown;
    EXPECT_NE(shown.find("[Nuvero] Password tersimpan.\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Rahasia"), std::string::npos);
}

TEST(TerminalDialogPort, PasswordIsReadWithoutEcho) {
    const Pty pty;
    ASSERT_TRUE(pty.Open());
    const int master = pty.master, slave = pty.slave;

    win::InputBoxResult result;
    std::thread asker(
        [&] { result = win::TerminalDialogPort(slave, slave).InputBox("Password:", "Nuvero", "", true); });
    // The prompt comes once the echo is off; only then is the password typed.
    EXPECT_NE(ReadUntil(master, "Password: ").find("[Nuvero] Password: "), std::string::npos);
    ASSERT_EQ(::write(master, "Rahasia\n", 8), 8);
    asker.join();
    EXPECT_EQ(result.text, "Rahasia");
    EXPECT_FALSE(result.cancelled);
    const std::string after = ReadUntil(master, "\n");
    EXPECT_EQ(after.find("Rahasia"), std::string::npos) << after;
    EXPECT_NE(after.find('\n'), std::string::npos);  // the Enter still ends the line

    termios t{};
    ASSERT_EQ(::tcgetattr(slave, &t), 0);
    EXPECT_TRUE(t.c_lflag & ECHO);  // the echo is back for whatever comes next
}

// The program blocks its end signals and reads them in its event loop,
// which does not run while the password is read in the terminal: a Ctrl+C
// or a SIGTERM there ends it at once, the echo back on.
TEST(TerminalDialogPort, ASignalAtThePasswordEndsTheProgramWithTheEchoBack) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const Pty pty;
        ASSERT_TRUE(pty.Open());
        const int master = pty.master, slave = pty.slave;
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(signal, SIG_DFL);
            rt::BlockEndSignals();
            win::TerminalDialogPort(slave, slave).InputBox("Password:", "Nuvero", "", true);
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        EXPECT_NE(ReadUntil(master, "Password: ").find("[Nuvero] Password: "), std::string::npos);
        ASSERT_EQ(::kill(child, signal), 0);
        // A child left waiting is ended once the verdict is in.
        int status = 0;
        pid_t ended = 0;
        for (auto end = std::chrono::steady_clock::now() + testsupport::kStateWait;
             (ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end;)
            ::usleep(50000);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ASSERT_EQ(ended, child) << "still waiting for the password after the signal";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        termios t{};
        ASSERT_EQ(::tcgetattr(slave, &t), 0);
        EXPECT_TRUE(t.c_lflag & ECHO);
    }
}

}  // namespace
