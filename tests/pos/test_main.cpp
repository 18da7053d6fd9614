// The program's tests run Qt without a display, on the program's own
// application object, hash passwords cheaply and do not wait for their
// scratch databases' commits to reach the disk.
#include <pthread.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdlib>

#include <gtest/gtest.h>

#include "db/schema/PasswordHash.h"
#include "platform/ado/Provider.h"
#include "pos/shell/startup/TillApplication.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    db::UseCheapestHashingForTests();
    ado::SkipDiskFlushForTests();
    TillApplication app(argc, argv);  // the program's own, with its guard
    // A fork (a till of its own, a program started) copies the forking
    // thread alone. Qt's pooled threads (an image converted for a paint)
    // could hold a lock of the allocator's at that moment, and the child
    // would wait for it for ever: they finish and end before every fork.
    pthread_atfork([] { QThreadPool::globalInstance()->waitForDone(); }, nullptr, nullptr);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
