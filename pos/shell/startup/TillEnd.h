#pragma once
// Every end of the till that does not come through its menus, in one place:
//
// - a signal from outside: SIGTERM (a shutdown, kill), SIGHUP (the end of
//   the session that started it), SIGINT and SIGQUIT (Ctrl+C and Ctrl+\ in
//   its terminal);
// - its X display ended: the X server ended or died, or the connection to
//   it broken (Qt says so and ends the program with exit(), after which the
//   bill could no longer be stored).
//
// Either ends the till as Now does: the sale screen's bill holding a change
// stored first, as the logout stores it, without a box (nobody may be there
// to answer it); what could not be stored is named in the log; then the
// database closed cleanly (the last connection's close writes the
// write-ahead log into data.mdb) and the process ended with the signal's
// status (128 + its number), or 1 for a display that ended by itself.
//
// The end comes within a few seconds whatever the program's own thread is
// waiting on:
// - a wait for the database is cut short at once (ado::EndWaits), by a
//   signal and by the display's end alike; the command cut short shows no
//   box, the end comes before it (win::SetBeforeBox);
// - a watchdog woken by the signal shuts the display's connection when the
//   event loop has not begun the end a moment after, so that a write to a
//   display that stopped reading (a hung X or VNC server, a remote display
//   whose network stopped) returns and the end runs;
// - past its limit the watchdog names the bill on the screen in the log and
//   ends the process itself.
// A question left open at the end counts as No, and the log names it with
// the window it was asked for.
class frmPos;

namespace TillEnd {

// Reads the end signals from here and installs the watchdog; call once, on
// the main thread, after the application object exists. The signals are
// blocked in every thread made after; the program blocks them before it
// makes any (rt::BlockEndSignals), and a thread made before that takes them
// to a handler of the end's.
void Catch();

// Watches the application's X display, if it is on one, while it lives
// (make it after the application object exists, and let it go before).
class DisplayWatch {
public:
    DisplayWatch();
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

private:
    bool watching_ = false;
};

// The sale screen on view, whose bill the end keeps (nullptr: none).
void SetSaleScreen(frmPos* screen);

// Ends the process at once with exitCode, whatever window or dialog is open:
// the sale screen's bill kept first (frmPos::KeepBillAtEnd), the database
// waited for a few seconds at most, then closed, with the error log. A
// transaction of a command under way is rolled back by the close. Nothing
// the cashier did not confirm is taken: a question up counts as No (named
// in the log), and the command that asked it goes no further.
[[noreturn]] void Now(int exitCode);

// The end is under way: the boxes its own keeping of the bill raises are
// answered there, not another end.
bool UnderWay();

// The status of an end that a signal asked (128 + its number), or otherwise
// when none has come.
int Status(int otherwise);

// Lets the event loop do what waits (a repaint) in the middle of a command,
// except while the end is under way: there it could run Qt's own end of a
// display gone in the middle of the end's save.
void LetEventsRun();

// For test programs only: the end's waits for the database and the
// watchdog's limit are made minutes long, so that a test whose end is to run
// its whole course meets no limit that a loaded machine's speed decides. The
// program never calls this.
void LengthenForTests();

}  // namespace TillEnd
