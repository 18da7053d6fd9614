#include "pos/shell/startup/DisplayEnd.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <QGuiApplication>
#include <QThread>

#include "pos/shell/startup/EndSignals.h"
#include "pos/shell/startup/modMain.h"

namespace DisplayEnd {
namespace {

xcb_connection_t* gDisplay = nullptr;  // the application's X connection, while watched
QtMessageHandler gPassOn = nullptr;    // the handler Qt's messages went to before

// Every message of Qt's comes here, on the thread that has it, and goes on
// to where it went before. One that comes on the main thread once the
// display's connection is broken (Qt's own word of it, before its exit())
// ends the program there, as the event loop ends it on a signal.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gPassOn(type, context, text);
    if (!gDisplay || !xcb_connection_has_error(gDisplay)) return;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    // A shutdown signals the till and ends its X server at once: the
    // signal, taken by another thread of the program, may not be noted yet.
    // It is given a moment, and the end is then the signal's.
    using namespace std::chrono_literals;
    for (auto limit = std::chrono::steady_clock::now() + 100ms;
         !EndSignals::EndStatus(0) && std::chrono::steady_clock::now() < limit;)
        std::this_thread::sleep_for(5ms);
    modMain::EndNow(EndSignals::EndStatus(1));
}

}  // namespace

Watch::Watch() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || gDisplay) return;
    gDisplay = x11->connection();
    gPassOn = qInstallMessageHandler(OnMessage);
    // A request written to a display that has gone would end the program
    // by SIGPIPE before Qt reads of the loss: the write fails instead, and
    // the connection keeps the error for the message above.
    std::signal(SIGPIPE, SIG_IGN);
    watching_ = true;
}

Watch::~Watch() {
    if (!watching_) return;
    qInstallMessageHandler(gPassOn);
    gDisplay = nullptr;
}

}  // namespace DisplayEnd
