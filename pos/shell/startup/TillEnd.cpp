#include "pos/shell/startup/TillEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ado/EndOfWaits.h"
#include "platform/runtime/EndSignals.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "pos/till/screen/frmPos.h"

namespace TillEnd {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// At the end the database is waited for a few seconds at most: each
// statement (a file another till writes, a server's lock, SQLite's busy
// wait), and the end in all (a server fallen silent, a connection opened
// again), so that a shutdown is not held up.
constexpr long kEndStatementSeconds = 3;
// How long the event loop has to begin the end after a signal before the
// display's connection is shut under it.
constexpr auto kGrace = 1s;
// From the signal (or the display's end) to the process ended in any case.
constexpr auto kLimit = 9s;
// Both made minutes long for a test program (LengthenForTests).
std::atomic<bool> gLengthenedForTests{false};
long EndStatementSeconds() { return gLengthenedForTests ? 300 : kEndStatementSeconds; }
Clock::duration Limit() { return gLengthenedForTests ? Clock::duration(300s) : Clock::duration(kLimit); }

// ---- what the signal handler and the other threads share ----

// The end signals are blocked in every thread (rt::EndSignals) and read
// here: the event loop reads them, and the watchdog is woken by them.
int gSignalFd = -1;
// A thread that does not block them (one made before Catch) takes them to
// the handler, whose pipe to the event loop carries the signal's number.
int gSignalPipe[2] = {-1, -1};
// The watchdog's: a byte wakes it (the signal, or the end begun).
int gWakePipe[2] = {-1, -1};
// The signal that asked the end, once one was noted: by the handler, the
// watchdog or the event loop, whichever came first.
std::atomic<int> gEndSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set inside a signal handler");
// The X display's connection, its socket, and whether it ended, while watched.
xcb_connection_t* gDisplay = nullptr;
std::atomic<int> gDisplayFd{-1};
std::atomic<bool> gDisplayGone{false};
QtMessageHandler gPassOn = nullptr;  // the handler Qt's messages went to before

// The end: begun (Now), keeping the bill, the bill kept or named, its status. The watchdog waits on
// gBegun through gEndMutex.
std::mutex gEndMutex;
std::condition_variable gEndBegun;
std::atomic<bool> gBegun{false};
std::atomic<bool> gKeeping{false};
std::atomic<bool> gKeepDone{false};
std::atomic<int> gStatus{1};

// The sale screen on view; the watchdog reads its bill's number under the lock.
std::mutex gScreenMutex;
frmPos* gSaleScreen = nullptr;

void Wake() noexcept {
    if (gWakePipe[1] < 0) return;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gWakePipe[1], &byte, 1);
    errno = saved;
}

// An end signal came. A command waiting for the database gives up, so that
// the event loop reads the signal now, not when the wait runs out.
// Async-signal-safe.
void NoteEndSignal(int signal) noexcept {
    int none = 0;
    gEndSignal.compare_exchange_strong(none, signal);
    ado::EndWaits();
}

extern "C" void OnEndSignal(int signal) {
    NoteEndSignal(signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &number, 1);
    errno = saved;
    Wake();
}

// The bill on the screen, as the log names it ("" for none), read from any thread.
std::string BillShown() {
    std::lock_guard lock(gScreenMutex);
    return gSaleScreen ? gSaleScreen->mNota.NumberSeen() : std::string();
}

void LogNotKept(const std::string& number, const std::string& why) {
    modError::LogDetail(0, "Nota " + number + " tidak tersimpan saat program diakhiri: " + why, "TillEnd", "TOLVANE");
}

// The write to a display that stopped reading returns (the connection
// fails as on a display gone), and so does a wait for its answer.
void ShutDisplay() noexcept {
    if (const int fd = gDisplayFd.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

// Waits for an end signal pending or a byte on its pipe (the handler's,
// the end begun).
void WaitToBeWoken() {
    for (;;) {
        pollfd p[2] = {{gWakePipe[0], POLLIN, 0}, {gSignalFd, POLLIN, 0}};
        if (::poll(p, gSignalFd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The event loop may have read the signal meanwhile: its end is
        // then begun.
        if (p[1].revents & POLLIN)
            if (const int signal = rt::PendingEndSignal()) NoteEndSignal(signal);
        if (p[0].revents || p[1].revents) return;
    }
}

// Woken by the signal, or by the end begun: the end begins within the
// grace, or the display is shut under the event loop; past the limit the
// bill on the screen is named in the log and the process ends here, with
// the end's status (what the program's own thread did not finish is
// rolled back with its connection).
void Watchdog() {
    WaitToBeWoken();
    const auto woken = Clock::now();
    {
        std::unique_lock lock(gEndMutex);
        if (!gEndBegun.wait_until(lock, woken + kGrace, [] { return gBegun.load(); })) ShutDisplay();
    }
    std::this_thread::sleep_until(woken + Limit());
    if (const std::string bill = gKeepDone ? std::string() : BillShown(); !bill.empty())
        LogNotKept(bill, gKeeping ? "database tidak menjawab." : "program tidak menjawab.");
    modError::CloseLog();
    std::_Exit(gBegun ? gStatus.load() : Status(1));
}

// The window a question open now was asked for: the owner of the box, or
// the window on top; nullptr for none.
QWidget* WindowAsking() {
    QWidget* top = QApplication::activeModalWidget();
    if (top && (qobject_cast<QMessageBox*>(top) || qobject_cast<QInputDialog*>(top)))
        top = top->parentWidget() ? top->parentWidget()->window() : nullptr;
    return top ? top : QApplication::activeWindow();
}

// A question up when the end comes counts as No: it is named in the log,
// with the bill on the screen where it was asked there, or else with the
// window that asked it.
void LogQuestionLeftOpen() {
    std::string question = win::OpenQuestion();
    if (question.empty()) return;
    std::replace(question.begin(), question.end(), '\n', ' ');
    std::string where;
    const QWidget* asking = WindowAsking();
    frmPos* screen = gSaleScreen;
    if (screen && (!asking || asking == screen || asking == screen->window()))
        where = "Nota " + screen->GetNotaNo() + ": ";
    else if (asking && !asking->windowTitle().isEmpty())
        where = "Jendela \"" + asking->windowTitle().toStdString() + "\": ";
    modError::LogDetail(0,
                        where + "pertanyaan \"" + question + "\" belum dijawab saat program diakhiri, dianggap Tidak.",
                        "TillEnd", "TOLVANE");
}

// The sale screen's bill stored before the program ends; the watchdog
// ends it past the limit.
void KeepTheBill() {
    frmPos* screen = gSaleScreen;
    if (!screen || !gAdoConnection) return;
    // A command stopped halfway in its transaction (a box of it was up):
    // what the save stored would be rolled back with it.
    if (gAdoConnection->TransactionLevel() > 0) {
        LogNotKept(screen->GetNotaNo(), "perintah lain sedang berjalan.");
        return;
    }
    gAdoConnection->setCommandTimeout(EndStatementSeconds());
    // The waits the end cut short: the end's own wait again, as bounded here.
    ado::WaitForTheEndsOwnWork();
    gKeeping = true;
    screen->KeepBillAtEnd();
    gKeeping = false;
}

// A program the signal asked to end may be ended another way before its
// event loop reads the signal: a shutdown ends the X server at the same
// moment, and Qt, finding the display gone, calls exit(). The end is still
// the signal's: the bill kept, the database closed, the signal's status.
extern "C" void EndAsTheSignalAsked() {
    if (const int status = Status(0)) Now(status);
}

// Every message of Qt's comes here, on the thread that has it, and goes on
// to where it went before. One that comes on the main thread once the
// display's connection is broken (Qt's own word of it, before its exit())
// ends the program there, as the event loop ends it on a signal.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gPassOn(type, context, text);
    if (!gDisplay || !xcb_connection_has_error(gDisplay) || gBegun) return;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    // A shutdown signals the till and ends its X server at once: a signal
    // sent before is pending (or noted), and the end is then the signal's.
    Now(Status(1));
}

// The display's socket watched from a thread of its own: its end (the X
// server gone, the connection closed) cuts a wait for the database as a
// signal does, so that the program's own thread comes back to find it.
int gStopWatch[2] = {-1, -1};
std::thread gWatchThread;

void WatchDisplaySocket(int fd, int stop) {
    for (;;) {
        pollfd p[2] = {{fd, 0, 0}, {stop, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (p[1].revents) return;
        if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            gDisplayGone = true;
            ado::EndWaits();
            return;
        }
    }
}

}  // namespace

void Catch() {
    if (gSignalPipe[0] >= 0) return;
    rt::BlockEndSignals();  // done already where main() made no thread before
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) {
        rt::UnblockEndSignals();  // no end of its own: a signal ends the program by itself
        return;
    }
    ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
    const sigset_t ending = rt::EndSignals();
    gSignalFd = ::signalfd(-1, &ending, SFD_NONBLOCK | SFD_CLOEXEC);
    if (::pipe2(gWakePipe, O_CLOEXEC) == 0) {
        ::fcntl(gWakePipe[1], F_SETFL, O_NONBLOCK);
        std::thread(Watchdog).detach();
    }
    // The event loop reads the signal: the first ends the program; one more
    // while its bill is being stored is not read again in the middle of that.
    auto* fromHandler = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    auto* pending =
        gSignalFd < 0 ? nullptr : new QSocketNotifier(gSignalFd, QSocketNotifier::Read, QCoreApplication::instance());
    const auto endOn = [fromHandler, pending](int signal) {
        fromHandler->setEnabled(false);
        if (pending) pending->setEnabled(false);
        NoteEndSignal(signal);
        if (!gBegun) Now(Status(1));
    };
    QObject::connect(fromHandler, &QSocketNotifier::activated, [endOn] {
        unsigned char number = 0;
        if (::read(gSignalPipe[0], &number, 1) == 1) endOn(number);
    });
    if (pending)
        QObject::connect(pending, &QSocketNotifier::activated, [endOn] {
            signalfd_siginfo info{};
            if (::read(gSignalFd, &info, sizeof info) == sizeof info) endOn(static_cast<int>(info.ssi_signo));
        });
    ado::CatchEndOfWaits();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : rt::kEndSignals)
        if (sigismember(&ending, signal)) ::sigaction(signal, &action, nullptr);
    std::atexit(EndAsTheSignalAsked);
    // A command the end cut short (its wait for the database given up)
    // would tell the cashier it failed, or ask on: the end comes first, and
    // a question so asked counts as No.
    win::SetBeforeBox([] {
        if ((Status(0) || gDisplayGone) && !gBegun) Now(Status(1));
    });
}

DisplayWatch::DisplayWatch() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || gDisplay) return;
    if (::pipe2(gStopWatch, O_CLOEXEC) != 0) return;
    gDisplay = x11->connection();
    gDisplayFd = xcb_get_file_descriptor(gDisplay);
    gPassOn = qInstallMessageHandler(OnMessage);
    // A request written to a display that has gone would end the program
    // by SIGPIPE before Qt reads of the loss: the write fails instead, and
    // the connection keeps the error for the message above.
    std::signal(SIGPIPE, SIG_IGN);
    gWatchThread = std::thread(WatchDisplaySocket, gDisplayFd.load(), gStopWatch[0]);
    watching_ = true;
}

DisplayWatch::~DisplayWatch() {
    if (!watching_) return;
    [[maybe_unused]] const ssize_t n = ::write(gStopWatch[1], "s", 1);
    gWatchThread.join();
    ::close(gStopWatch[0]);
    ::close(gStopWatch[1]);
    gStopWatch[0] = gStopWatch[1] = -1;
    qInstallMessageHandler(gPassOn);
    gDisplayFd = -1;
    gDisplay = nullptr;
}

void SetSaleScreen(frmPos* screen) {
    std::lock_guard lock(gScreenMutex);
    gSaleScreen = screen;
}

void Now(int exitCode) {
    if (gBegun.exchange(true)) {
        // Asked again in the middle of the end (Qt's own exit when its
        // display goes, reached from an event loop run in there): the end's
        // save cannot go on; its bill is named.
        if (gKeeping)
            modError::LogDetail(0,
                                "Nota " + BillShown() +
                                    ": program diakhiri di tengah penyimpanannya; yang diketik terakhir mungkin "
                                    "tidak tersimpan.",
                                "TillEnd", "TOLVANE");
        modError::CloseLog();
        std::_Exit(gStatus);
    }
    gStatus = exitCode;
    { std::lock_guard lock(gEndMutex); }
    gEndBegun.notify_all();
    Wake();  // the limit holds from here where no signal came first
    try {
        LogQuestionLeftOpen();
        KeepTheBill();
    } catch (...) {
        // Ending regardless: KeepBillAtEnd logs what it could not store.
    }
    gKeeping = false;
    gKeepDone = true;
    try {
        modMain::ReleaseDatabase();
    } catch (...) {
        // Ending regardless: SQLite rolls back what was not committed.
    }
    modError::CloseLog();
    std::_Exit(exitCode);
}

bool UnderWay() { return gBegun; }

int Status(int otherwise) {
    int signal = gEndSignal;
    if (!signal) signal = rt::PendingEndSignal();
    return signal ? 128 + signal : otherwise;
}

void LetEventsRun() {
    if (!gBegun) QCoreApplication::processEvents();
}

void LengthenForTests() { gLengthenedForTests = true; }

}  // namespace TillEnd
