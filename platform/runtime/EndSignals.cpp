#include "platform/runtime/EndSignals.h"

#include <pthread.h>

namespace rt {

// Nothing kept between calls: a child forked after the first call (a
// program started, a test's till) asks its own signals again. Only calls
// safe in a forked child or a signal handler.
sigset_t EndSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals) {
        struct sigaction before {};
        if ((signal == SIGINT || signal == SIGQUIT) && ::sigaction(signal, nullptr, &before) == 0 &&
            before.sa_handler == SIG_IGN)
            continue;
        sigaddset(&set, signal);
    }
    return set;
}

void BlockEndSignals() {
    const sigset_t signals = EndSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void UnblockEndSignals() {
    const sigset_t signals = EndSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

int PendingEndSignal() {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return 0;
    const sigset_t signals = EndSignals();
    for (int signal : kEndSignals)
        if (sigismember(&signals, signal) && sigismember(&pending, signal)) return signal;
    return 0;
}

void StartsWithEndSignals(posix_spawnattr_t& attributes) {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    for (int signal : kEndSignals) sigdelset(&mask, signal);
    posix_spawnattr_setsigmask(&attributes, &mask);
    short flags = 0;
    posix_spawnattr_getflags(&attributes, &flags);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETSIGMASK));
}

}  // namespace rt
