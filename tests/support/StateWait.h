#pragma once
// How long a test waits for a state it expects before it takes the wait
// for a failure. It only keeps a broken test from hanging: on a machine
// loaded by many tests at once, under the sanitizers, what takes
// milliseconds alone can take many seconds, and no verdict may hang on that.
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline constexpr std::chrono::milliseconds kStateWait = std::chrono::minutes(2);
// The same for Qt's waits, which take milliseconds as an int.
inline constexpr int kStateWaitMs = static_cast<int>(kStateWait.count());

// Looks every 50 ms until done() holds, or the limit has passed: whether it
// held.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = kStateWait) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

}  // namespace testsupport
