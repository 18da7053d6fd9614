// The program ended from outside (a shutdown's SIGTERM, the session's
// SIGHUP) while it waits at the login: it closes its database first, so the
// write-ahead log is written into data.mdb and a copy of that file alone
// holds every committed row.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillDatabase.h"
#include "tests/support/ScopedEnv.h"

namespace {

using namespace std::chrono_literals;

// The program started by a test: killed at the end of the test if it still runs.
struct ChildProgram {
    pid_t pid = -1;
    ~ChildProgram() {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

class EndSignalsTest : public ShellFixture {
protected:
    std::string Database() const { return dir_.file("data.mdb"); }

    // Starts the program on the program folder, its output thrown away.
    pid_t StartProgram() {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::unsetenv("NUVERO_SETUP_PROMPT");
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execl(NUVERO_PROGRAM, NUVERO_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return done();
    }
    static long Rows(const std::string& database, const std::string& sql) {
        auto conn = ado::Connection::Create();
        conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + database + ";");
        const long n = rt::CLng(conn->Execute(sql)->Fields(0).Value());
        conn->Close();
        return n;
    }
};

TEST_F(EndSignalsTest, TheDatabaseIsClosedWholeOnSigtermAndSighup) {
    InstallSkins();
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(Database());
        MakeTillDatabase(Database());
        WriteIniText("[POS]\nBackground=False\nAdmin Password=" + tillhash::Rahasia + "\n");
        ChildProgram child;
        const pid_t pid = child.pid = StartProgram();
        ASSERT_GT(pid, 0);
        // The program has the database open once its shared-memory index is there.
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(Database() + "-shm"); }, 30s));

        // A row committed while the program holds the database: it sits in
        // the write-ahead log until the last connection closes.
        {
            auto conn = ado::Connection::Create();
            conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + Database() + ";");
            conn->Execute("INSERT INTO [User] ([User ID], [Username]) VALUES ('KASIR9', 'Kasir Sembilan')");
            conn->Close();
        }
        ASSERT_GT(std::filesystem::file_size(Database() + "-wal"), 0u);

        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 20s));
        child.pid = -1;
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 128 + signal);
        EXPECT_FALSE(std::filesystem::exists(Database() + "-wal"));

        // The file alone, copied elsewhere, holds the row.
        testsupport::TempDir copy;
        std::filesystem::copy_file(Database(), copy.file("data.mdb"));
        EXPECT_EQ(Rows(copy.file("data.mdb"), "SELECT COUNT(*) FROM [User] WHERE [User ID]='KASIR9'"), 1);
    }
}

}  // namespace

namespace {

// A program that ends (exit) while its connection holders are still set lets
// each go once: the library's per-thread connection outlives them.
TEST_F(EndSignalsTest, EndingWithTheHoldersStillSetFreesNothingTwice) {
    // The child starts the test program afresh rather than forking this one:
    // a fork keeps only this thread, and the end of the child (the leak check
    // among it) would meet what the other threads of Qt and its libraries
    // hold half gone. Its own program folder goes into this test's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testsupport::ScopedEnv childFolders("TMPDIR", dir_.path());
    MakeTillDatabase(Database());
    WriteIniText("[POS]\nAdmin Password=" + tillhash::Rahasia + "\n");
    EXPECT_EXIT(
        {
            modPOS::OpenDatabase();
            if (!gConnect || !gCoreConnect || !gAdoConnection) std::_Exit(3);
            gAdoConnection->Execute("UPDATE [User] SET [Username]='Admin' WHERE [User ID]='ADMIN'");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
