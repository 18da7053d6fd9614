#pragma once
// The run-time error number a call raises (0 when it raises none), for tests
// of the original language's error rules.
#include <functional>

#include "platform/runtime/Error.h"

namespace rt::test {

inline long errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.Number;
    }
    return 0;
}

}  // namespace rt::test
