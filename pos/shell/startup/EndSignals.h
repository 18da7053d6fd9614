#pragma once
// The signals that end the program from outside: SIGTERM (a shutdown, kill),
// SIGHUP (the end of the session that started it), and SIGINT and SIGQUIT
// (Ctrl+C and Ctrl+\ in the terminal it was started from). Each ends the
// program as modMain::EndNow does: the sale screen's bill holding a change
// stored first, then the database closed cleanly: the last connection's close
// writes the write-ahead log into data.mdb, so that the file alone holds
// every committed row. The signal only wakes the event loop; the closing
// runs there, never inside the signal handler, or at exit() where the
// program is ended another way first. A display that goes away with the
// signal (a shutdown ends the X server too) ends the program as the signal
// asks, with the signal's status (DisplayEnd).
namespace EndSignals {

// Installs the handlers; call once, after the application object exists.
void Catch();

// The status of an end that a signal asked (128 + its number), or otherwise
// when none has come.
int EndStatus(int otherwise);

}  // namespace EndSignals
