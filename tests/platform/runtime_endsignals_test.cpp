// The signals that end the program from outside.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/runtime/EndSignals.h"

namespace {

// A Ctrl+C (or Ctrl+\) the program came with ignored is left to its
// starter; one it takes again later (a child of a background job set back
// to a terminal's ways, as the tests' tills are) counts from then on: the
// set follows the signals as they stand when asked, not as they stood at
// the first question.
TEST(EndSignals, FollowWhatCtrlCAndCtrlBackslashStandAtWhenAsked) {
    struct sigaction savedInt {};
    struct sigaction savedQuit {};
    ::sigaction(SIGINT, nullptr, &savedInt);
    ::sigaction(SIGQUIT, nullptr, &savedQuit);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ::signal(SIGINT, SIG_IGN);
        ::signal(SIGQUIT, SIG_IGN);
        sigset_t asked = rt::EndSignals();
        EXPECT_FALSE(sigismember(&asked, SIGINT));
        EXPECT_FALSE(sigismember(&asked, SIGQUIT));
        EXPECT_TRUE(sigismember(&asked, SIGTERM));
        EXPECT_TRUE(sigismember(&asked, SIGHUP));
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGQUIT, SIG_DFL);
        asked = rt::EndSignals();
        EXPECT_TRUE(sigismember(&asked, SIGINT));
        EXPECT_TRUE(sigismember(&asked, SIGQUIT));
    }
    ::sigaction(SIGINT, &savedInt, nullptr);
    ::sigaction(SIGQUIT, &savedQuit, nullptr);
}

}  // namespace
