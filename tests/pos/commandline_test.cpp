// The program's command line: --help and --version print and end, also
// where there is no display; --message shows the launcher's error in a window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

#include "platform/win/DialogRecorder.h"
#include "pos/shell/startup/CommandLine.h"

namespace {

using CommandLine::Request;

TEST(CommandLine, ReadsWhatTheLineAsks) {
    struct Case {
        std::vector<std::string> arguments;
        Request::Kind kind;
        std::string text;
    } cases[] = {
        {{}, Request::Start, ""},
        {{"-platform", "offscreen"}, Request::Start, ""},  // Qt's own options stay Qt's
        {{"--help"}, Request::Help, ""},
        {{"-h"}, Request::Help, ""},
        {{"--version"}, Request::Version, ""},
        {{"--version", "--help"}, Request::Help, ""},
        {{"-style", "fusion", "--version"}, Request::Version, ""},
        {{"--message", "Folder tidak dapat dibuat"}, Request::Message, "Folder tidak dapat dibuat"},
        {{"--message", "--help"}, Request::Message, "--help"},  // the text is taken as it is
        {{"--message"}, Request::Wrong, "--message needs the text to show"},
        {{"--platform", "offscreen", "-style=fusion", "-reverse"}, Request::Start, ""},
        // Anything else is a wrong command line, whatever comes after it.
        {{"--bogus"}, Request::Wrong, "unknown option '--bogus'"},
        {{"-v"}, Request::Wrong, "unknown option '-v'"},
        {{"-platform", "offscreen", "-x", "--help"}, Request::Wrong, "unknown option '-x'"},
        {{"-reverse=yes"}, Request::Wrong, "unknown option '-reverse=yes'"},
        {{"data.mdb"}, Request::Wrong, "unexpected argument 'data.mdb'"},
        {{"-"}, Request::Wrong, "unexpected argument '-'"},
        {{"-style"}, Request::Wrong, "option '-style' needs a value"},
    };
    for (const auto& c : cases) {
        const Request r = CommandLine::Read(c.arguments);
        EXPECT_EQ(r.kind, c.kind) << testing::PrintToString(c.arguments);
        EXPECT_EQ(r.text, c.text) << testing::PrintToString(c.arguments);
    }
}

// Runs the program with the arguments, without a display; its standard output
// (with its standard error when `withErrors`) and exit status.
std::pair<std::string, int> RunProgram(const std::string& arguments, bool withErrors = false) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 " +
                                std::string(NUVERO_PROGRAM) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* out = ::popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = ::pclose(out);
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithoutStartingTheTill) {
    const auto [help, helpStatus] = RunProgram("--help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_EQ(help, CommandLine::HelpText());
    EXPECT_NE(help.find("NUVERO_HOME"), std::string::npos);

    const auto [version, versionStatus] = RunProgram("--version");
    EXPECT_EQ(versionStatus, 0);
    EXPECT_TRUE(std::regex_match(version, std::regex("nuvero [0-9]+(\\.[0-9]+)+\n"))) << version;

    const auto [nothing, wrongStatus] = RunProgram("--message");
    EXPECT_EQ(wrongStatus, 2);
    EXPECT_EQ(nothing, "");
}

// A wrong command line starts no till: the usage, and the exit status 2 that nuvero(1) names.
TEST(CommandLine, AWrongCommandLinePrintsTheUsageAndEndsWithTwo) {
    ASSERT_EQ(CommandLine::UsageText().rfind("Usage: nuvero ", 0), 0u);
    for (const char* arguments : {"--bogus", "-v", "--version extra"}) {
        SCOPED_TRACE(arguments);
        const auto [said, status] = RunProgram(arguments, true);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(said.rfind("nuvero: ", 0), 0u) << said;
        EXPECT_NE(said.find("\n" + CommandLine::UsageText()), std::string::npos) << said;
    }
}

// The launcher's check-only call: the line is judged as the program would
// judge it, and nothing starts; 0 and no word when the till would start.
TEST(CommandLine, ACheckOnlyCallJudgesTheLineWithoutStartingTheTill) {
    const struct {
        const char* arguments;
        int status;
        std::string printed;
    } cases[] = {
        {"", 0, ""},
        {"-platform offscreen", 0, ""},
        {"--message Gagal", 0, ""},  // the launcher's own message is no wrong line
        {"--help", CommandLine::kAnsweredStatus, CommandLine::HelpText()},
        {"--bogus", CommandLine::kWrongStatus, ""},
        {"-platform offscreen data.mdb", CommandLine::kWrongStatus, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto [printed, status] = RunProgram(std::string(CommandLine::kCheckOption) + " " + c.arguments);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(printed, c.printed);
    }
    const auto [said, status] = RunProgram(std::string(CommandLine::kCheckOption) + " --bogus", true);
    EXPECT_NE(said.find("\n" + CommandLine::UsageText()), std::string::npos) << said;
}

TEST(CommandLine, TheMessageIsShownAsAnErrorBox) {
    auto rec = win::DialogRecorder::Install();
    CommandLine::ShowMessage("Folder program /srv/kasir tidak dapat dibuat");
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_EQ(rec->Last().prompt, "Folder program /srv/kasir tidak dapat dibuat");
    EXPECT_EQ(rec->Last().icon(), win::vbCritical);
    EXPECT_EQ(rec->Last().title, "Nuvero");
}

}  // namespace
