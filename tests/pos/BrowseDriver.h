#pragma once
// Drives the browse window's grid as a person does: a cell's editor opened
// with F2, its text replaced by typing, Enter to store it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <string>

#include "pos/shell/common/frmTDBrowseChild.h"

namespace browsedriver {

// The cell editor open in the grid (null when none).
inline QLineEdit* OpenEditor(frmTDBrowseChild* w) {
    for (QLineEdit* e : w->TDBGrid1->grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

inline void TypeIntoCell(frmTDBrowseChild* w, int row, int column, const QString& text) {
    QTableView* grid = w->TDBGrid1->grid;
    grid->setFocus();
    grid->setCurrentIndex(w->Model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = OpenEditor(w);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid takes the value once the editor has closed
}

// The first row whose cell in the column shows the text (-1 when none).
inline int RowOf(frmTDBrowseChild* w, int column, const std::string& text) {
    for (int r = 0; r < w->Model()->RecordCount(); ++r)
        if (w->Model()->index(r, column).data().toString().toStdString() == text) return r;
    return -1;
}

}  // namespace browsedriver
