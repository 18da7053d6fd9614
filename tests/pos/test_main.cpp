// The program's tests run Qt without a display.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "db/schema/PasswordHash.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    db::UseCheapestHashingForTests();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
