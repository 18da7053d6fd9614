// The program's tests run Qt without a display, on the program's own
// application object, hash passwords cheaply and do not wait for their
// scratch databases' commits to reach the disk.
#include <QApplication>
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
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
