// The program started from its binary alone (neither scripts/run.sh nor the
// installed launcher) on an empty program folder: it gives the folder its
// starter settings and skin pictures and sets the till up, as a till started
// by the script. Its terminal is a pseudo-terminal the test types into.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/FileMode.h"
#include "tests/support/ReadUntil.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::FileText;
using testsupport::ReadUntil;

// The program on a pseudo-terminal; ended at the end of the test.
struct TerminalProgram {
    int terminal = -1;
    pid_t pid = -1;
    TerminalProgram(const std::string& home) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) return;
        const std::string side = ::ptsname(terminal);
        pid = ::fork();
        if (pid == 0) {
            ::setsid();
            const int tty = ::open(side.c_str(), O_RDWR);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(tty, STDIN_FILENO);
            ::dup2(tty, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::setenv("NUVERO_HOME", home.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("NUVERO_SETUP_PROMPT", "terminal", 1);
            ::setenv("LC_ALL", "en_US.UTF-8", 1);
            ::unsetenv("NUVERO_DRIVE_ROOT");
            ::execl(NUVERO_PROGRAM, NUVERO_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~TerminalProgram() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (terminal >= 0) ::close(terminal);
    }
    void Type(const std::string& line) const {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(terminal, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
};

TEST(DirectStart, AnEmptyFolderGetsWhatItNeedsAndTheTillIsSetUp) {
    testsupport::TempDir dir;
    const std::string home = dir.file("till");
    ASSERT_TRUE(std::filesystem::create_directory(home));
    TerminalProgram program(home);
    ASSERT_GT(program.pid, 0);

    const std::string asked = ReadUntil(program.terminal, "Ketikkan password administrator yang baru");
    ASSERT_NE(asked.find("Belum ada password administrator untuk kasir ini."), std::string::npos) << asked;
    program.Type("Rahasia");
    ASSERT_NE(ReadUntil(program.terminal, "sekali lagi").find("sekali lagi"), std::string::npos);
    program.Type("Rahasia");
    ASSERT_NE(ReadUntil(program.terminal, "Password tersimpan.").find("Password tersimpan."), std::string::npos);

    EXPECT_TRUE(std::filesystem::exists(home + "/data.mdb"));
    EXPECT_NE(FileText(home + "/tolvane.ini").find("Admin Password=$argon2"), std::string::npos);
    for (const char* f : {"back.gif", "back2.gif", "back3.gif", "back4.gif", "logo.bmp"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(FileText(home + "/" + f), FileText(std::string(NUVERO_SOURCE_DIR) + "/resources/skin/" + f));
        EXPECT_EQ(testsupport::ModeOf(home + "/" + f), 0600u);
    }
}

}  // namespace
