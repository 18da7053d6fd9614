/*
 * Checks starting programs, listing printers, the clipboard, and the signal mask a started program
 * receives. The programs are real ones, judged by the file they leave, their output or their exit
 * status. The printer source and the clipboard port are shared by the whole process, so a test
 * that replaces one puts a usable one back before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/runtime/EndSignals.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Printers.h"
#include "platform/win/Shell.h"
#include "tests/support/SignalMask.h"
#include "tests/support/StateWait.h"
#include "tests/support/TempDir.h"

using testsupport::TempDir;

namespace {

// StartProgram may return before the program has done its work, so the file is waited for.
bool WaitFor(const std::string& path) {
    return testsupport::WaitFor([&] { return std::filesystem::exists(path); });
}

TEST(WinShell, StartsAProgramWithItsArgumentsAsGiven) {
    TempDir dir;
    // A name with blanks and shell characters reaches the program as one argument.
    const std::string file = dir.file("a b;$(echo x)");
    EXPECT_GT(win::StartProgram("touch", {file}), 0);
    EXPECT_TRUE(WaitFor(file));
    // A shell would have cut the name at the blank and made a file called a.
    EXPECT_FALSE(std::filesystem::exists(dir.file("a")));
}

TEST(WinShell, UnknownProgramGivesZero) {
    EXPECT_EQ(win::StartProgram("/no/such/program"), 0);
    EXPECT_EQ(win::StartProgram(""), 0);
    std::string out;
    // A program that cannot be run gives -1, which no exit status (0 to 255) can be mistaken for.
    EXPECT_EQ(win::RunProgram("/no/such/program", {}, out), -1);
}

TEST(WinShell, RunProgramCollectsOutputAndStatus) {
    std::string out;
    EXPECT_EQ(win::RunProgram("echo", {"hello", "$HOME"}, out), 0);
    // The dollar sign arrives untouched because no shell expands it.
    EXPECT_EQ(out, "hello $HOME\n");
    EXPECT_EQ(win::RunProgram("false", {}, out), 1);
}

TEST(WinPrinters, ParsesLpstatOutput) {
    auto names = win::ParseLpstat(
        "EPSON_TM-U210B accepting requests since Mon 14 Dec 2026 08:00:00 AM UTC\n"
        "Office accepting requests since Mon 14 Dec 2026 08:00:00 AM UTC\n\n");
    EXPECT_EQ(names, (std::vector<std::string>{"EPSON_TM-U210B", "Office"}));
    EXPECT_TRUE(win::ParseLpstat("").empty());
}

TEST(WinPrinters, SourceCanBeReplaced) {
    auto previous = win::SetPrinterSource([] { return std::vector<std::string>{"A", "B", "A"}; });
    // The list is passed on as the source gives it, the repeated A included.
    EXPECT_EQ(win::SystemPrinters(), (std::vector<std::string>{"A", "B", "A"}));
    win::SetPrinterSource(nullptr);
    win::SystemPrinters();  // lpstat or nothing; never fails
}

TEST(WinClipboard, InMemoryTextAndReplaceablePort) {
    win::SetClipboardPort(nullptr);
    EXPECT_EQ(win::Clipboard().GetText(), "");
    win::Clipboard().SetText("abc");
    EXPECT_EQ(win::Clipboard().GetText(), "abc");
    win::Clipboard().Clear();
    EXPECT_EQ(win::Clipboard().GetText(), "");

    struct Fake : win::ClipboardPort {
        std::string GetText() override { return "fake"; }
        void SetText(const std::string&) override {}
        void Clear() override {}
    };
    auto old = win::SetClipboardPort(std::make_shared<Fake>());
    EXPECT_EQ(win::Clipboard().GetText(), "fake");
    win::SetClipboardPort(old);
    // The text was cleared before the swap, so an empty answer shows that the fake is gone.
    EXPECT_EQ(win::Clipboard().GetText(), "");
}

}  // namespace

namespace {

// The till blocks the signals that end it in every thread and reads them
// itself; a program it starts gets them as any program does, unblocked.
TEST(WinShell, AProgramStartedGetsTheEndSignalsUnblocked) {
    std::string said;
    // A signal mask belongs to a thread and is inherited by what it starts. Blocking in a thread
    // of its own leaves the test runner's mask alone.
    std::thread([&] {
        rt::BlockEndSignals();
        // Here self is grep, so the line shows the started program's mask and not the test's.
        win::RunProgram("/bin/grep", {"SigBlk", "/proc/self/status"}, said);
    }).join();
    ASSERT_NE(said.find("SigBlk:"), std::string::npos) << said;
    // Signal n is bit n-1 of the hexadecimal mask: a blocked SIGTERM (15) would show as 4000.
    const unsigned long long mask = testsupport::BlockedSignals(said);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) EXPECT_FALSE(testsupport::Blocks(mask, signal)) << signal;
}

}  // namespace
