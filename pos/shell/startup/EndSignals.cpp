#include "pos/shell/startup/EndSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/ado/EndOfWaits.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modMain.h"

namespace EndSignals {
namespace {

int gSignalPipe[2] = {-1, -1};
// The signal that asked the end, once one came: set by the handler on
// whichever thread takes the signal, read on the main thread.
std::atomic<int> gEndSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set inside a signal handler");

extern "C" void OnEndSignal(int signal) {
    gEndSignal = signal;
    // A command waiting for the database gives up, so that the event loop
    // reads the signal now, not when the wait runs out.
    ado::EndWaits();
    const unsigned char number = static_cast<unsigned char>(signal);
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &number, 1);
    errno = saved;
}

// A program the signal asked to end may be ended another way before its
// event loop reads the signal: a shutdown ends the X server at the same
// moment, and Qt, finding the display gone, calls exit(). The end is still
// the signal's: the database closed, the signal's status.
extern "C" void EndAsTheSignalAsked() {
    if (const int signal = gEndSignal) modMain::EndNow(128 + signal);
}

}  // namespace

void Catch() {
    if (gSignalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
    ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        unsigned char number = 0;
        if (::read(gSignalPipe[0], &number, 1) != 1) return;
        // The first signal ends the program; one more while its bill is
        // being stored is not read again in the middle of that.
        notifier->setEnabled(false);
        modMain::EndNow(128 + number);
    });
    ado::CatchEndOfWaits();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        // The terminal's keys (Ctrl+C, Ctrl+\) are left alone where they
        // came ignored: a script that starts the program in the background
        // (scripts/run.sh) takes them itself and ends the program in turn.
        struct sigaction before {};
        if ((signal == SIGINT || signal == SIGQUIT) && ::sigaction(signal, nullptr, &before) == 0 &&
            before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    std::atexit(EndAsTheSignalAsked);
    // A command the signal cut short (its wait for the database given up)
    // would tell the cashier it failed, or ask on: the end comes first, and
    // a question so asked counts as No.
    win::SetBeforeBox([] {
        if (const int signal = gEndSignal; signal && !modMain::EndUnderWay()) modMain::EndNow(128 + signal);
    });
}

int EndStatus(int otherwise) {
    const int signal = gEndSignal;
    return signal ? 128 + signal : otherwise;
}

}  // namespace EndSignals
