#pragma once
// The program's command line: --help and --version print and end before any
// window (a terminal without a display answers them too); --message shows a
// text in a window and ends, for the launcher, whose errors nobody reads on
// its standard error when the till was started from the desktop menu. Qt's
// own options (-platform, -style ...) are left to Qt; any other argument is
// a wrong command line (Wrong), which the program answers with its usage.
//
// The launcher lets the program judge the line before it makes the program
// folder: "nuvero --check-arguments ARGS..." answers --help, --version and a
// wrong line as "nuvero ARGS..." would (a wrong line ends with status 2), but
// ends with kAnsweredStatus after --help or --version and with 0, without a
// word and without a window, when the line would start the till.
#include <string>
#include <vector>

namespace CommandLine {

struct Request {
    enum Kind { Start, Help, Version, Message, Wrong };
    Kind kind = Start;
    std::string text;  // Message: the text to show; Wrong: what is wrong with the line
};

Request Read(const std::vector<std::string>& arguments);  // the arguments after the program's name

constexpr char kCheckOption[] = "--check-arguments";
constexpr int kWrongStatus = 2;
constexpr int kAnsweredStatus = 3;  // a check-only call printed the help or the version

// Answers a request that ends the program before any window (help, version, a
// wrong line; any request at all for a check-only call) on the standard
// output or error and gives the exit status; -1 when the program goes on.
int AnswerWithoutWindow(const Request& request, bool checkOnly, const std::string& version);

std::string HelpText();
std::string UsageText();  // the usage line and where the help is, for a wrong command line
std::string VersionText(const std::string& version);

// Shows the text in an error box titled with the program's name; returns when it is closed.
void ShowMessage(const std::string& text);

}  // namespace CommandLine
