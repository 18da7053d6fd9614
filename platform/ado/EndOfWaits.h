#pragma once
// The program's end cuts short the waits for the database: a statement
// waiting behind another connection's lock, a server that does not answer.
// From the end's coming, the command waiting (and whatever it runs again
// meanwhile) fails at once, its transaction rolled back and nothing
// half-done, so that the program ends within the few seconds its end
// promises rather than after the connection's CommandTimeout. The end's own
// keeping of what was typed then waits as any command does, within the
// limits the end gives it.
namespace ado {

// Makes ready what EndWaits needs; call once, before the handlers that call
// EndWaits are installed. Until then EndWaits only marks the end.
void CatchEndOfWaits();

// The program ends: the waits going on and begun from now give up.
// Async-signal-safe (a flag and a byte written to a pipe), for a signal
// handler.
void EndWaits() noexcept;

// The end's own work begins: its waits wait again, within their limits.
void WaitForTheEndsOwnWork() noexcept;

// Whether a wait gives up now: the end came, and its own work has not begun.
bool WaitsCut() noexcept;

// For a wait about to begin: a descriptor that is readable while waits are
// cut, to be polled with what the wait is for; -1 in the end's own work, or
// when CatchEndOfWaits was not called.
int EndOfWaitFd() noexcept;

}  // namespace ado
