#pragma once
// A flex grid: a table of text cells with one fixed heading row and one fixed
// first column, addressed by (row, col) from 0 as the heading row and column
// count in. The current cell is never a fixed one; moving it (by the arrow
// keys, a click or setRow/setCol) raises LeaveCell for the old cell and
// EnterCell for the new one. Widths are in twips (15 to a pixel), as the
// forms are laid out.
#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <functional>

namespace ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell.
    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }
    void setRow(int row);
    void setCol(int col);
    void setCell(int row, int col);
    // The lowest row the current cell may reach, asked at each move (none:
    // the last row). A key, a click or setCell below it lands on that row.
    void setLastRow(std::function<int()> lastRow) { lastRow_ = std::move(lastRow); }

    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    void setColAlignment(int col, Qt::Alignment alignment);

    // Colours of one cell (the current cell unless given).
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellBackColor(const QColor& color) { setCellBackColor(Row(), Col(), color); }
    QColor CellBackColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    QColor CellForeColor(int row, int col) const;

    // The current cell's rectangle in the coordinates of the grid's parent.
    QRect CellRect() const;

    // Suspends and resumes drawing while many cells change.
    void setRedraw(bool on);

    // Cells written while a batch is open (texts, colours) are repainted
    // once, when the outermost batch ends, instead of one by one; nothing
    // else is held back. Batches nest.
    class Batch {
    public:
        explicit Batch(FlexGrid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        FlexGrid& grid_;
    };

signals:
    void EnterCell(int row, int col);
    void LeaveCell(int row, int col);

private:
    QTableWidgetItem* ItemAt(int row, int col);
    void StyleFixed(int row, int col, QTableWidgetItem* item) const;
    void OnCurrentChanged(int row, int col, int previousRow, int previousCol);
    // A cell of the row about to be written: repainted now, or at the end of the open batch.
    QTableWidgetItem* Written(QTableWidgetItem* item, int row);
    bool moving_ = false;
    std::function<int()> lastRow_;
    int batches_ = 0;
    bool modelWasQuiet_ = false;
    int dirtyTop_ = 0, dirtyBottom_ = -1;  // the rows written in a batch; none while bottom < top
};

}  // namespace ui
