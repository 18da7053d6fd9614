#pragma once
// Keys a person presses on a form's controls, found by their names.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/FormKit.h"

namespace formkeys {

// A form's edit box by its name.
inline QLineEdit* Box(QWidget* w, const char* name) { return ui::Find<QLineEdit>(w, name); }

// Presses a button with the space bar, as from the keyboard after Tab.
inline void Press(QWidget* w, const char* button) {
    auto* b = ui::Find<QPushButton>(w, button);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

// Replaces a box's text by typing, as a person does after the box selected its text.
inline void Retype(QWidget* w, const char* name, const char* text) {
    QLineEdit* box = Box(w, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// A text pasted from elsewhere into a box (Ctrl+V), in place of its text.
inline void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace formkeys
