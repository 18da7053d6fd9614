#pragma once
// Whether a text box shows its whole text, none of it scrolled out of sight:
// with the text selected from its first character to its last, both ends of
// the selection lie inside the box as it is painted.
#include <QApplication>
#include <QLineEdit>
#include <QString>

namespace boxshowswhole {

inline bool ShowsWhole(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setSelection(0, static_cast<int>(text.size()));
    box->grab();  // a line edit scrolls its text when it paints
    const QRect first = box->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
    const QRect last = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The rectangles stand astride the text cursor; the frame takes two pixels each side.
    return first.center().x() >= 2 && last.center().x() <= box->width() - 3;
}

}  // namespace boxshowswhole
