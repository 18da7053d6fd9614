/*
 * Judges the program's arguments and prints the answers that need no window. Read reduces the
 * whole list to one Request, and AnswerWithoutWindow prints what that request asks for and turns
 * it into an exit status, or -1 to go on. ShowMessage is the one function here that opens a
 * window.
 */
#include "pos/shell/startup/CommandLine.h"

#include <cstdio>

#include "platform/win/Dialogs.h"

namespace CommandLine {

namespace {

// Qt's own options (QGuiApplication's and QApplication's), which Qt takes
// from the line itself: those followed by a value, and those without one.
// Qt takes them with one dash or two, and a value also after "=".
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                       "display",         "geometry",           "style",         "stylesheet"};
// These stand alone: Read refuses "--reverse=1" as an unknown option.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// N is deduced from the table, so a name can be added there without a count to keep. The match is
// exact, letter case included.
template <size_t N>
bool Among(const std::string& name, const char* const (&names)[N]) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

constexpr char kUsageLine[] = "Usage: nuvero [--help | --version]\n";

}  // namespace

// Reads from left to right. The first wrong argument or --help ends the reading, so whichever of
// the two comes first decides.
Request Read(const std::vector<std::string>& arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--help" || a == "-h") return {Request::Help, ""};
        // Reading goes on after --version, so a later wrong argument is still refused and a later
        // --help still wins. It also replaces a message read before it.
        if (a == "--version") {
            request = {Request::Version, ""};
            continue;
        }
        if (a == "--message") {
            if (i + 1 == arguments.size()) return {Request::Wrong, "--message needs the text to show"};
            ++i;
            // The text is stepped over in any case, but kept only while nothing else was asked:
            // the first --message wins, and one after --version changes nothing.
            if (request.kind == Request::Start) request = {Request::Message, arguments[i]};
            continue;
        }
        // A lone "-" is refused here too, which also makes a[1] below exist.
        if (a.size() < 2 || a[0] != '-') return {Request::Wrong, "unexpected argument '" + a + "'"};
        // Strips one dash or two, then cuts at "=": "--style=x" and "-style=x" both become
        // "style".
        std::string name = a.substr(a[1] == '-' ? 2 : 1);
        const size_t equals = name.find('=');
        const bool valueGiven = equals != std::string::npos;
        if (valueGiven) name.resize(equals);
        if (Among(name, kQtValueOptions)) {
            if (valueGiven) continue;
            if (i + 1 == arguments.size()) return {Request::Wrong, "option '" + a + "' needs a value"};
            // The next argument is the option's value and is not judged itself, even when it
            // starts with a dash.
            ++i;
        } else if (!Among(name, kQtFlags) || valueGiven) {
            return {Request::Wrong, "unknown option '" + a + "'"};
        }
    }
    return request;
}

int AnswerWithoutWindow(const Request& request, bool checkOnly, const std::string& version) {
    switch (request.kind) {
    case Request::Help: std::fputs(HelpText().c_str(), stdout); return checkOnly ? kAnsweredStatus : 0;
    case Request::Version: std::fputs(VersionText(version).c_str(), stdout); return checkOnly ? kAnsweredStatus : 0;
    case Request::Wrong:
        std::fprintf(stderr, "nuvero: %s\n%s", request.text.c_str(), UsageText().c_str());
        return kWrongStatus;
    // Start and Message both come here: the line is good, so a check-only call ends with 0 and a
    // real one goes on.
    default: return checkOnly ? 0 : -1;
    }
}

std::string UsageText() { return std::string(kUsageLine) + "Try 'nuvero --help' for more.\n"; }

std::string HelpText() {
    return kUsageLine + std::string(
                            "Starts Nuvero, the cashier's program: bills, payments, the receipt printer\n"
                            "and the back office.\n"
                            "\n"
                            "  -h, --help     print this text and end\n"
                            "      --version  print the version and end\n"
                            "\n"
                            "Environment:\n"
                            "  NUVERO_HOME    the program folder: tolvane.ini, data.mdb and the skin\n"
                            "                 pictures (default: ~/.local/share/nuvero, made at the first start)\n"
                            "  NUVERO_SETUP_PROMPT=terminal\n"
                            "                 ask a new till's administrator password in the terminal\n"
                            "\n"
                            "See nuvero(1) for more.\n");
}

std::string VersionText(const std::string& version) { return "nuvero " + version + "\n"; }

void ShowMessage(const std::string& text) { win::MsgBox(text, win::vbCritical, "Nuvero"); }

}  // namespace CommandLine
