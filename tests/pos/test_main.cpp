// The program's tests run Qt without a display, hash passwords cheaply and do
// not wait for their scratch databases' commits to reach the disk.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "db/schema/PasswordHash.h"
#include "platform/ado/Provider.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    db::UseCheapestHashingForTests();
    ado::SkipDiskFlushForTests();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
