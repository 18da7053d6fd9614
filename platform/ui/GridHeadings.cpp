/*
 * Measures a header section's text and uses the result as the least width a shown column may get.
 */
#include "platform/ui/GridHeadings.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace ui {

int HeadingWidth(const QHeaderView* header, int section) {
    const QAbstractItemModel* model = header->model();
    // Without a model the need is 0, so SizeColumn applies the given width unchanged.
    if (!model) return 0;
    const QString text = model->headerData(section, header->orientation()).toString();
    const QVariant own = model->headerData(section, header->orientation(), Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : header->font();
    if (header->highlightSections()) font.setBold(true);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The margin counts once per side: text of 60 with margin 4 gives 60 + 8 + 2 = 70.
    return QFontMetrics(font).horizontalAdvance(text) + 2 * margin + 2;
}

void SizeColumn(QHeaderView* header, int section, int width) {
    header->resizeSection(section, width > 0 ? std::max(width, HeadingWidth(header, section)) : 0);
}

}  // namespace ui
