#pragma once
// How long a test waits for a state it expects before it takes the wait
// for a failure. It only keeps a broken test from hanging: on a machine
// loaded by many tests at once, under the sanitizers, what takes
// milliseconds alone can take many seconds, and no verdict may hang on that.
#include <chrono>

namespace testsupport {

inline constexpr std::chrono::milliseconds kStateWait = std::chrono::minutes(2);
// The same for Qt's waits, which take milliseconds as an int.
inline constexpr int kStateWaitMs = static_cast<int>(kStateWait.count());

}  // namespace testsupport
