// The program's tests run Qt without a display, on the program's own
// application object, hash passwords cheaply and do not wait for their
// scratch databases' commits to reach the disk.
#include <pthread.h>
#include <unistd.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/schema/PasswordHash.h"
#include "platform/ado/Provider.h"
#include "pos/shell/startup/TillApplication.h"

namespace {

// The threads of this program but the calling one.
std::vector<std::string> OtherThreads() {
    std::vector<std::string> names;
    const std::string self = std::to_string(::gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

// Before a fork: Qt's pooled threads end, and so does every other thread
// ending now. One that stays (a test's own server) is named, and the fork
// goes on.
void WaitForThisThreadAlone() {
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 2000 && !OtherThreads().empty(); ++i) ::usleep(5000);
    for (const std::string& name : OtherThreads())
        std::fprintf(stderr, "forked with thread \"%s\" at work\n", name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    db::UseCheapestHashingForTests();
    ado::SkipDiskFlushForTests();
    TillApplication app(argc, argv);  // the program's own, with its guard
    // A fork (a till of its own, a program started) copies the forking
    // thread alone. Another thread of this program could hold a lock of the
    // allocator's at that moment (Qt's pooled threads convert images for a
    // paint, and free their memory as they end), and the child would wait
    // for it for ever: the pool's threads finish, and the fork waits until
    // every other thread is gone.
    pthread_atfork(WaitForThisThreadAlone, nullptr, nullptr);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
