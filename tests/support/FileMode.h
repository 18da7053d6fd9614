#pragma once
// The files a test makes the program write: their text and permission bits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testsupport {

// The whole of a file; empty when it cannot be read.
inline std::string FileText(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// The permission bits of a file; 0 when it is not there.
inline mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// While it lives, new files get the usual umask 022: readable by every
// account unless the program asks for less.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask = 022) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved_;
};

// Has the program write the file twice: made new, it is its owner's only;
// given to a group meanwhile (0640), it keeps that mode when written again.
inline void ExpectOwnerOnlyAndKept(const std::string& path, const std::function<void()>& write) {
    ScopedUmask usual;
    write();
    EXPECT_EQ(ModeOf(path), 0600u) << path << " when new";
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0) << path;
    write();
    EXPECT_EQ(ModeOf(path), 0640u) << path << " written again";
}

// Has the program write again a file that an earlier version left readable
// by every account (0644): the others lose their bits, the group keeps its own.
inline void ExpectOthersTakenAwayWhenWrittenAgain(const std::string& path, const std::function<void()>& write) {
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0) << path;
    write();
    EXPECT_EQ(ModeOf(path), 0640u) << path << " left readable by others";
}

}  // namespace testsupport
