#pragma once
// What a grid's column needs for its heading to be read whole, measured in
// the font the heading is drawn in: a header that highlights sections draws
// the heading of a column holding the selection in bold (a grid of whole
// rows: every heading), so the heading is measured bold.
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

namespace headingneed {

inline int Width(QHeaderView* h, int column) {
    QFont font = h->font();
    font.setBold(true);
    const QString text = h->model()->headerData(column, Qt::Horizontal).toString();
    return QFontMetrics(font).horizontalAdvance(text) +
           2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
}

}  // namespace headingneed
