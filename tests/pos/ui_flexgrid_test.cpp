// The flex grid's batch of cell writes: what the screen shows once it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <memory>

#include "platform/ui/FlexGrid.h"

namespace {

std::unique_ptr<ui::FlexGrid> ShownGrid() {
    auto g = std::make_unique<ui::FlexGrid>();
    g->setRows(5);
    g->setCols(4);
    g->resize(320, 130);
    g->show();
    QApplication::processEvents();  // painted once, empty
    return g;
}

// What the window shows: its backing store, not a fresh rendering.
QImage Shown(QWidget& w) {
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage();
}

void WriteCells(ui::FlexGrid& g) {
    g.setTextMatrix(1, 1, "Kopi");
    g.setTextMatrix(3, 3, "10,000");
    g.setCellBackColor(3, 2, Qt::yellow);
    g.setCellForeColor(1, 1, Qt::red);
}

}  // namespace

TEST(FlexGridBatch, CellsWrittenInABatchAreRepaintedWhenItEnds) {
    auto direct = ShownGrid(), batched = ShownGrid();
    const QImage empty = Shown(*batched);
    WriteCells(*direct);
    {
        const ui::FlexGrid::Batch outer(*batched);
        {
            const ui::FlexGrid::Batch inner(*batched);
            WriteCells(*batched);
        }
        batched->setTextMatrix(2, 1, "Teh");  // after the inner one ended
        direct->setTextMatrix(2, 1, "Teh");
    }
    const QImage shown = Shown(*batched);
    EXPECT_NE(shown, empty);
    EXPECT_EQ(shown, Shown(*direct));
}

TEST(FlexGridBatch, TheGridReportsChangesAgainAfterABatch) {
    auto g = ShownGrid();
    g->setTextMatrix(1, 2, "-");
    QSignalSpy changed(g.get(), &QTableWidget::cellChanged);
    {
        const ui::FlexGrid::Batch batch(*g);
        g->setTextMatrix(1, 1, "A");
    }
    EXPECT_EQ(g->TextMatrix(1, 1), "A");
    g->setTextMatrix(1, 2, "B");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 2);
}
