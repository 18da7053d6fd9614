#pragma once
// Message boxes of the recorder that take the keyboard while they are up and
// give it back when they are answered, as a real box does: the window under
// a box loses the focus (its boxes' editing finishes) and gets it back.
// After a few boxes they stop taking it, so that a series of boxes, each
// brought by the answer to the last, ends and shows as more than one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "platform/win/DialogRecorder.h"
#include "tests/support/StateWait.h"

namespace boxestakethekeyboard {

inline void From(win::DialogRecorder& recorder) {
    recorder.WhileShown([taken = 0]() mutable {
        if (++taken > 8) return;
        QPointer<QWidget> owner = QApplication::activeWindow();
        QWidget box(nullptr, Qt::Dialog);
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box, testsupport::kStateWaitMs)) << "a box takes the keyboard";
        box.hide();
        if (owner && owner->isVisible()) owner->activateWindow();
    });
}

// The turns of the event loop after a command, while the window takes the
// keyboard back from its last box.
inline void AfterTheBoxes() {
    for (int turn = 0; turn < 5; ++turn) QTest::qWait(20);
}

}  // namespace boxestakethekeyboard
