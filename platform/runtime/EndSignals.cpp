#include "platform/runtime/EndSignals.h"

#include <pthread.h>

namespace rt {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

}  // namespace

const sigset_t& EndSignals() {
    static const sigset_t signals = [] {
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
    }();
    return signals;
}

void BlockEndSignals() { pthread_sigmask(SIG_BLOCK, &EndSignals(), nullptr); }

void UnblockEndSignals() { pthread_sigmask(SIG_UNBLOCK, &EndSignals(), nullptr); }

int PendingEndSignal() {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return 0;
    for (int signal : kEndSignals)
        if (sigismember(&EndSignals(), signal) && sigismember(&pending, signal)) return signal;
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
