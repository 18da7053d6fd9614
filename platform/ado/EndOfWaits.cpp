/*
 * An atomic state and a pipe that is never drained let a signal handler cut waits short: a poller
 * sees the pipe turn readable, other code asks the state.
 */
#include "platform/ado/EndOfWaits.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace ado {
namespace {

enum State : int { kRunning, kEnding, kEndsOwnWork };

// The pipe is never read: once the end is written to it, it stays readable.
int gEndPipe[2] = {-1, -1};
std::atomic<int> gState{kRunning};
static_assert(std::atomic<int>::is_always_lock_free, "read and written in a signal handler");

}  // namespace

void CatchEndOfWaits() {
    if (gEndPipe[0] >= 0) return;
    if (::pipe2(gEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) gEndPipe[0] = gEndPipe[1] = -1;
}

void EndWaits() noexcept {
    int running = kRunning;
    // Only the first call moves on from kRunning and writes, so a repeated signal cannot cut the
    // end's own work once that has begun.
    if (!gState.compare_exchange_strong(running, kEnding)) return;
    if (gEndPipe[1] < 0) return;
    const int saved = errno;
    const char end = 1;
    [[maybe_unused]] const ssize_t n = ::write(gEndPipe[1], &end, 1);
    errno = saved;
}

void WaitForTheEndsOwnWork() noexcept { gState.store(kEndsOwnWork); }

bool WaitsCut() noexcept { return gState.load() == kEnding; }

int EndOfWaitFd() noexcept { return gState.load() == kEndsOwnWork ? -1 : gEndPipe[0]; }

}  // namespace ado
