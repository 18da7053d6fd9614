#pragma once
// The signals that end the program from outside: SIGTERM (a shutdown, kill)
// and SIGHUP (the end of the session that started it). Either ends the
// program as modMain::EndNow does: the sale screen's bill holding a change
// stored first, then the database closed cleanly: the last connection's close
// writes the write-ahead log into data.mdb, so that the file alone holds
// every committed row. The signal only wakes the event loop; the closing
// runs there, never inside the signal handler, or at exit() where the
// program is ended another way first (Qt ends it when the display goes
// away, as at a shutdown that ends the X server with it).
namespace EndSignals {

// Installs the handlers; call once, after the application object exists.
void Catch();

}  // namespace EndSignals
