// The dialog port on a terminal: boxes printed, input boxes read a line, a
// password read without echo.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/win/TerminalDialogPort.h"
#include "tests/support/ReadUntil.h"

namespace {

using testsupport::ReadUntil;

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
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);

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
    ::close(slave);
    ::close(master);
}

}  // namespace
