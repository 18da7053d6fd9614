#pragma once
// The signals that end the program from outside: SIGTERM, SIGHUP, SIGINT
// and SIGQUIT, the last two not where the program came with them ignored (a
// script that starts it in the background takes the terminal's keys
// itself).
//
// The program blocks them in every thread and reads them where it decides
// how it ends (TillEnd). A signal that a thread took to its handler could
// wait there, between its taking and the handler, while the main thread met
// what came after it (a shutdown ends the X display as well) and took that
// for the end; blocked, it stays pending, and whoever asks sees it.
#include <spawn.h>

#include <csignal>

namespace rt {

// Each of the four, for a loop that installs or restores their handlers.
inline constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The signals above, as the program's signals stand when asked (a child
// that takes Ctrl+C again gets it back in the set).
sigset_t EndSignals();

// The calling thread blocks the end signals, and every thread it makes
// from now inherits that: call it on the main thread before any other
// thread is made (the application object's).
void BlockEndSignals();

// The calling thread takes the end signals again (a program that ends
// before it reads them: they end it as they would by themselves).
void UnblockEndSignals();

// An end signal sent to the program (or to the calling thread) and not
// read yet; 0 for none.
int PendingEndSignal();

// A program started from here starts with the end signals unblocked, as a
// program started afresh: for posix_spawn (initialised attributes).
void StartsWithEndSignals(posix_spawnattr_t& attributes);

}  // namespace rt
