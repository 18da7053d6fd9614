// nuvero: the cashier's program.
#include <unistd.h>
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/ui/QtDialogPort.h"
#include "platform/win/Dialogs.h"
#include "platform/win/TerminalDialogPort.h"
#include "pos/shell/startup/EndSignals.h"
#include "pos/shell/startup/TillApplication.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"

int main(int argc, char** argv) {
    TillApplication app(argc, argv);
    QApplication::setApplicationVersion("0.1.0");
    QApplication::setQuitOnLastWindowClosed(false);
    win::SetAppTitle("Nuvero");
    win::SetDialogPort(std::make_shared<ui::QtDialogPort>());
    EndSignals::Catch();
    // Started on a display nobody looks at yet (scripts/run.sh without a
    // screen): a new till's administrator password is asked in the terminal.
    const char* setup = std::getenv("NUVERO_SETUP_PROMPT");
    if (setup && std::strcmp(setup, "terminal") == 0 && ::isatty(STDIN_FILENO))
        modPOS::SetSetupDialogPort(std::make_shared<win::TerminalDialogPort>(STDIN_FILENO, STDOUT_FILENO));
    return modMain::Main();
}
