#pragma once
// Several processes that start a step at the same moment: each child is
// forked first and waits on one pipe, and all are let go at once, so that
// what they do meets on the database as several tills starting together.
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Forks count children, each running step(i) once all are released, then
// ending with status 0 (a step leaves its finding where the parent reads it);
// a child never released ends with notReleased. Answers the children in
// order, for the caller to wait for.
inline std::vector<pid_t> ReleasedTogether(int count, const std::function<void(int)>& step, int notReleased = 2) {
    int go[2];
    if (::pipe(go) != 0) return {};
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(go[1]);
            char c = 0;
            if (::read(go[0], &c, 1) != 1) ::_exit(notReleased);
            step(i);
            ::_exit(0);
        }
        if (child > 0) children.push_back(child);
    }
    ::close(go[0]);
    const std::string release(children.size(), 'g');
    [[maybe_unused]] const ssize_t n = ::write(go[1], release.data(), release.size());
    ::close(go[1]);
    return children;
}

}  // namespace testsupport
