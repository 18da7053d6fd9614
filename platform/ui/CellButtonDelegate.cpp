/*
 * Paints a "..." button at the right end of the cells in chosen columns and reports clicks on it.
 * The button is no widget: paint and editorEvent both take its place from ButtonRect, so the area
 * drawn and the area clicked agree.
 */
#include "platform/ui/CellButtonDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

void CellButtonDelegate::SetButton(int column, bool on) {
    if (on)
        columns_.insert(column);
    else
        columns_.erase(column);
}

QRect CellButtonDelegate::ButtonRect(const QRect& cell) {
    // QRect::right() is left + width - 1, hence the + 1: a cell starting at 100 and 80 wide ends
    // at 179, and its button covers 162 to 179. A cell narrower than 18 is all button.
    const int w = qMin(18, cell.width());
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void CellButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!HasButton(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem text = option;
    text.rect.setRight(ButtonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton button;
    button.rect = ButtonRect(option.rect);
    button.text = "...";
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}

bool CellButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (HasButton(index.column()) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            emit ButtonClicked(index);
            // The release is used up here, so the base delegate does not handle it too.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace ui
