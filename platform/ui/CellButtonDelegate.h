#pragma once
// A grid delegate that puts a small "..." button into the cells of the
// columns it is told, at the cell's right edge; a click on it reports the
// cell (the grid's own editing of the cell goes on as before).
#include <QStyledItemDelegate>
#include <set>

namespace ui {

class CellButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetButton(int column, bool on);
    bool HasButton(int column) const { return columns_.count(column) != 0; }
    void Clear() { columns_.clear(); }
    // The button's place in a cell of the given rectangle.
    static QRect ButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void ButtonClicked(const QModelIndex& index);

private:
    std::set<int> columns_;
};

}  // namespace ui
