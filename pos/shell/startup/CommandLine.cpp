#include "pos/shell/startup/CommandLine.h"

#include "platform/win/Dialogs.h"

namespace CommandLine {

Request Read(const std::vector<std::string>& arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--help" || a == "-h") return {Request::Help, ""};
        if (a == "--version") {
            request = {Request::Version, ""};
        } else if (a == "--message" && request.kind == Request::Start) {
            if (i + 1 == arguments.size()) return {Request::Wrong, "--message needs the text to show"};
            request = {Request::Message, arguments[++i]};
        }
    }
    return request;
}

std::string HelpText() {
    return "Usage: nuvero [--help | --version]\n"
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
           "See nuvero(1) for more.\n";
}

std::string VersionText(const std::string& version) { return "nuvero " + version + "\n"; }

void ShowMessage(const std::string& text) { win::MsgBox(text, win::vbCritical, "Nuvero"); }

}  // namespace CommandLine
