// nuvero: the cashier's program.
#include <QApplication>
#include <memory>

#include "platform/ui/QtDialogPort.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion("0.1.0");
    QApplication::setQuitOnLastWindowClosed(false);
    win::SetAppTitle("Nuvero");
    win::SetDialogPort(std::make_shared<ui::QtDialogPort>());
    return modMain::Main();
}
