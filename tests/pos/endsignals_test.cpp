// The program ended from outside (a shutdown's SIGTERM, the session's
// SIGHUP) while it waits at the login: it closes its database first, so the
// write-ahead log is written into data.mdb and a copy of that file alone
// holds every committed row.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillDatabase.h"
#include "tests/pos/TillProgram.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SignalMask.h"
#include "tests/support/StateWait.h"
#include "tests/support/XServer.h"

namespace {

using namespace std::chrono_literals;

using tillprogram::ChildProgram;
using tillprogram::Said;
using tillprogram::StartProgram;
using tillprogram::WaitFor;

class EndSignalsTest : public ShellFixture {
protected:
    std::string Database() const { return dir_.file("data.mdb"); }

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
        const std::string log = dir_.file("qt-" + std::to_string(signal) + ".log");
        const pid_t pid = child.pid = StartProgram("", log);
        ASSERT_GT(pid, 0);
        // The program holds the database open at its login window (on its
        // way there it opens and closes it more than once).
        ASSERT_TRUE(WaitFor([&] { return ReadFile(log).find("name=\"frmLogin\"") != std::string::npos; },
                            testsupport::kStateWait))
            << Said(log);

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
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, testsupport::kStateWait));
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

namespace {

// No thread of the till takes a signal that ends it to a handler: one that
// did could hold it there while the main thread met the display's end that
// came after it, and the till ended as the display asked (1), not as the
// signal did. Every thread the till runs at the login window, the ones Qt
// makes among them, blocks them, and the end reads them pending.
TEST_F(EndSignalsTest, EveryThreadOfTheTillLeavesTheSignalsThatEndItPending) {
    InstallSkins();
    MakeTillDatabase(Database());
    WriteIniText("[POS]\nBackground=False\nAdmin Password=" + tillhash::Rahasia + "\n");
    testsupport::XServer x;
    if (x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
    ChildProgram program;
    const std::string log = dir_.file("qt.log");
    program.pid = StartProgram(x.display, log, dir_.path());
    ASSERT_GT(program.pid, 0);
    ASSERT_TRUE(
        WaitFor([&] { return ReadFile(log).find("name=\"frmLogin\"") != std::string::npos; }, testsupport::kStateWait))
        << Said(log);
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(program.pid) + "/task")) {
        std::string name = ReadFile((task.path() / "comm").string());
        if (!name.empty() && name.back() == '\n') name.pop_back();
        const unsigned long long mask = testsupport::BlockedSignals(ReadFile((task.path() / "status").string()));
        for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
            EXPECT_TRUE(testsupport::Blocks(mask, signal)) << "thread " << name << ", signal " << signal;
        ++threads;
    }
    EXPECT_GT(threads, 1) << "the display's reader, the watchdog";
}

// A shutdown at the login window: SIGTERM to every program, the X server
// among them. The signal came first; the program meets the display's end
// at the same moment, and still ends as the signal asks, its database
// closed. Ten tills at once, each on its own program folder and display.
TEST_F(EndSignalsTest, ASigtermAtTheLoginWindowEndsCleanlyAlsoWhenTheDisplayEndsWithIt) {
    InstallSkins();
    MakeTillDatabase(Database());
    WriteIniText("[POS]\nBackground=False\nAdmin Password=" + tillhash::Rahasia + "\n");
    struct Till {
        std::string folder;
        testsupport::XServer x;
        ChildProgram program;
    };
    std::vector<Till> tills(10);
    for (size_t i = 0; i < tills.size(); ++i) {
        Till& t = tills[i];
        if (t.x.display.empty()) GTEST_SKIP() << "no X server (Xvfb, package xvfb)";
        t.folder = dir_.file("till" + std::to_string(i));
        std::filesystem::create_directory(t.folder);
        for (const auto& f : std::filesystem::directory_iterator(dir_.path()))
            if (f.is_regular_file()) std::filesystem::copy_file(f.path(), t.folder / f.path().filename());
        t.program.pid = StartProgram(t.x.display, t.folder + "/qt.log", t.folder);
        ASSERT_GT(t.program.pid, 0);
    }
    for (Till& t : tills) {
        SCOPED_TRACE(t.folder);
        const std::string log = t.folder + "/qt.log";
        ASSERT_TRUE(WaitFor([&] { return ReadFile(log).find("name=\"frmLogin\"") != std::string::npos; },
                            testsupport::kStateWait))
            << Said(log);
        // The signal first; the display gone before the program runs on.
        const pid_t pid = t.program.pid;
        int status = 0;
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        t.x.End();
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, testsupport::kStateWait));
        t.program.pid = -1;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
        EXPECT_FALSE(std::filesystem::exists(t.folder + "/data.mdb-wal"));
    }
}

}  // namespace
