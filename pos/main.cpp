// nuvero: the cashier's program.
#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/EndSignals.h"
#include "platform/ui/QtDialogPort.h"
#include "platform/win/Dialogs.h"
#include "platform/win/TerminalDialogPort.h"
#include "pos/shell/startup/CommandLine.h"
#include "pos/shell/startup/HeapSettings.h"
#include "pos/shell/startup/TillApplication.h"
#include "pos/shell/startup/TillEnd.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"

namespace {

// The till's icon in every window (the desktop menu's comes from the icon theme).
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icon/nuvero-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    // What the command line asks, before Qt needs a display. The launcher
    // asks first whether the line would start the till (a check-only call).
    const bool checkOnly = argc > 1 && std::strcmp(argv[1], CommandLine::kCheckOption) == 0;
    const CommandLine::Request request =
        CommandLine::Read(std::vector<std::string>(argv + 1 + (checkOnly ? 1 : 0), argv + argc));
    const int status = CommandLine::AnswerWithoutWindow(request, checkOnly, NUVERO_VERSION);
    if (status >= 0) return status;

    HeapSettings::KeepListMemory();
    // The signals that end the program are blocked in every thread, the
    // ones the application object makes among them, and read by the end
    // (TillEnd::Catch).
    rt::BlockEndSignals();
    TillApplication app(argc, argv);
    QApplication::setApplicationVersion(NUVERO_VERSION);
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    win::SetAppTitle("Nuvero");
    win::SetDialogPort(std::make_shared<ui::QtDialogPort>());
    if (request.kind == CommandLine::Request::Message) {
        rt::UnblockEndSignals();
        CommandLine::ShowMessage(request.text);
        return 0;
    }
    TillEnd::Catch();
    const TillEnd::DisplayWatch display;
    // Started on a display nobody looks at yet (scripts/run.sh without a
    // screen): a new till's administrator password is asked in the terminal.
    const char* setup = std::getenv("NUVERO_SETUP_PROMPT");
    if (setup && std::strcmp(setup, "terminal") == 0 && ::isatty(STDIN_FILENO))
        modPOS::SetSetupDialogPort(std::make_shared<win::TerminalDialogPort>(STDIN_FILENO, STDOUT_FILENO));
    return modMain::Main();
}
