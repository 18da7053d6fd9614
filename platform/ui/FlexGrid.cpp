/*
 * Builds a spreadsheet-like grid on QTableWidget, where row 0 and column 0 act as fixed headings.
 * Cell items are made on demand by ItemAt, which also gives them their fixed colour and column
 * alignment; reading a cell makes none. Text and colour writes pass through Written, which records
 * the rows touched while a Batch is open, and the end of the outermost batch repaints that span.
 * Each change of the current cell arrives at OnCurrentChanged, which corrects a forbidden position
 * before LeaveCell and EnterCell are emitted.
 */
#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <algorithm>

namespace ui {
namespace {
const QColor kFixedBack(212, 208, 200);  // the button face of the fixed cells
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(4);
    // With no minimum, a column can be set to width 0.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    setColumnCount(2);
    setRowCount(2);
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::OnCurrentChanged);
}

void FlexGrid::setRows(int n) {
    n = std::max(n, 1);
    const int old = rowCount();
    // The view learns of the rows at once, in a batch too: only the cells
    // written wait for its end.
    const bool quiet = model()->blockSignals(false);
    setRowCount(n);
    // Puts back the earlier blocking state, so an open batch goes on holding its cell signals.
    model()->blockSignals(quiet);
    for (int r = old; r < n; ++r) {
        if (columnCount() > 0) ItemAt(r, 0);  // the fixed column shows its colour at once
    }
}

void FlexGrid::setCols(int n) {
    n = std::max(n, 1);
    const int old = columnCount();
    setColumnCount(n);
    for (int c = old; c < n; ++c)
        if (rowCount() > 0) ItemAt(0, c);
    for (int r = 1; r < rowCount(); ++r) ItemAt(r, 0);
}

void FlexGrid::StyleFixed(int row, int col, QTableWidgetItem* item) const {
    if (row == 0 || col == 0) {
        item->setBackground(kFixedBack);
        if (row == 0) item->setTextAlignment(Qt::AlignCenter);
    }
}

// Returns the cell's item, making it if needed, or null when the position is outside the table;
// callers test for null instead of checking ranges. A new item is enabled but neither selectable
// nor editable.
QTableWidgetItem* FlexGrid::ItemAt(int row, int col) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
        StyleFixed(row, col, it);
        if (row > 0) {
            // setColAlignment leaves the alignment in a dynamic property, so cells made after that
            // call get it too. Row 0 is left out and stays centred.
            const QVariant a = property(("colAlign" + QString::number(col)).toLatin1().constData());
            if (a.isValid()) it->setTextAlignment(Qt::Alignment(a.toInt()));
        }
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (QTableWidgetItem* it = Written(ItemAt(row, col), row)) it->setText(text);
}

// Without a current cell Col() is -1, so the maximum picks column 1, the first that is not fixed;
// setCol does the same for the row.
void FlexGrid::setRow(int row) { setCell(row, std::max(Col(), 1)); }
void FlexGrid::setCol(int col) { setCell(std::max(Row(), 1), col); }

void FlexGrid::setCell(int row, int col) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    // A fixed cell passes the range check above; OnCurrentChanged then moves the current cell off
    // it.
    setCurrentCell(row, col);
}

int FlexGrid::ColWidth(int col) const { return columnWidth(col) * TwipsPerPixel; }

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) return;
    // A negative width means the default: 64 pixels, or 960 twips.
    if (twips < 0) twips = horizontalHeader()->defaultSectionSize() * TwipsPerPixel;
    // Integer division drops part pixels: 100 twips become 6 pixels, which ColWidth reports as 90.
    setColumnWidth(col, twips / TwipsPerPixel);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    setProperty(("colAlign" + QString::number(col)).toLatin1().constData(), int(alignment));
    for (int r = 1; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(alignment);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    // Fixed cells keep their own colour. This also stops a call for the current cell when there is
    // none, since row and column are then -1.
    if (row < 1 || col < 1) return;
    if (QTableWidgetItem* it = Written(ItemAt(row, col), row)) it->setBackground(color);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    // A cell without a brush of its own reports the palette's colour, as does one whose item was
    // not made yet.
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : palette().base().color();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* it = Written(ItemAt(row, col), row)) it->setForeground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it && it->foreground().style() != Qt::NoBrush ? it->foreground().color() : palette().text().color();
}

QRect FlexGrid::CellRect() const {
    const QRect cell = visualRect(model()->index(std::max(Row(), 0), std::max(Col(), 0)));
    QWidget* p = parentWidget();
    // visualRect answers in viewport coordinates, so the viewport's offset within the parent is
    // added.
    return cell.translated(p ? viewport()->mapTo(p, QPoint(0, 0)) : viewport()->pos());
}

void FlexGrid::setRedraw(bool on) {
    setUpdatesEnabled(on);
    if (on) viewport()->update();
}

// In a batch the model keeps its change signals (each one would repaint its
// cell at once); the rows written are repainted when the batch ends.
FlexGrid::Batch::Batch(FlexGrid& grid) : grid_(grid) {
    // Only the outermost batch saves the blocking state; a nested one would save the blocked state
    // and leave the model silent for good.
    if (grid_.batches_++ == 0) grid_.modelWasQuiet_ = grid_.model()->blockSignals(true);
}

FlexGrid::Batch::~Batch() {
    if (--grid_.batches_ > 0) return;
    grid_.model()->blockSignals(grid_.modelWasQuiet_);
    if (grid_.dirtyBottom_ < grid_.dirtyTop_) return;
    // Positions are taken at the end of the batch, so scrolling or row height changes made during
    // it are counted.
    const int top = grid_.rowViewportPosition(grid_.dirtyTop_);
    const int bottom = grid_.rowViewportPosition(grid_.dirtyBottom_) + grid_.rowHeight(grid_.dirtyBottom_);
    grid_.viewport()->update(QRect(0, top, grid_.viewport()->width(), bottom - top));
    // With the bottom at -1 the range is empty again, as a recorded top is at least 0.
    grid_.dirtyBottom_ = -1;
}

// Passes the item through unchanged, null included, and widens the range of rows to repaint:
// writes to rows 5, 2 and 9 leave 2 to 9, untouched rows between them included.
QTableWidgetItem* FlexGrid::Written(QTableWidgetItem* item, int row) {
    if (!item || batches_ == 0) return item;
    if (dirtyBottom_ < dirtyTop_) {
        dirtyTop_ = dirtyBottom_ = row;
    } else {
        dirtyTop_ = std::min(dirtyTop_, row);
        dirtyBottom_ = std::max(dirtyBottom_, row);
    }
    return item;
}

void FlexGrid::OnCurrentChanged(int row, int col, int previousRow, int previousCol) {
    // The corrective setCurrentCell below raises this signal again; the flag ends that inner call,
    // so the move is reported once.
    if (moving_) return;
    // The fixed row and column never hold the current cell, nor does a row
    // below the last one allowed.
    const int last = lastRow_ ? std::max(lastRow_(), 1) : rowCount() - 1;
    if ((row == 0 && rowCount() > 1) || (col == 0 && columnCount() > 1) || row > last) {
        moving_ = true;
        // With a last row of 5, a click on row 8, column 0 lands on row 5, column 1. The inner
        // maximum keeps the clamp's upper bound from falling below 1.
        setCurrentCell(std::clamp(row, 1, std::max(last, 1)), std::max(col, 1));
        moving_ = false;
        row = currentRow();
        col = currentColumn();
    }
    // A move corrected back to where it began is no move: the up arrow from row 1 raises neither
    // signal.
    if (row == previousRow && col == previousCol) return;
    // The previous position is -1 when there was no current cell, so the first move raises
    // EnterCell alone.
    if (previousRow >= 1 && previousCol >= 1) emit LeaveCell(previousRow, previousCol);
    if (row >= 1 && col >= 1) emit EnterCell(row, col);
}

}  // namespace ui
