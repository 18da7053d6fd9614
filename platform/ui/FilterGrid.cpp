/*
 * Stacks a strip of edit boxes above a table view and keeps the two aligned by hand, without a
 * layout. Setting a model rebuilds the boxes, one per column, and typing in one emits
 * FilterChanged, after which the owner can read the texts back in column order. Column resizing,
 * horizontal scrolling and resizing of the widget all lead to the same placing routine.
 */
#include "platform/ui/FilterGrid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace ui {

namespace {
const int kFilterHeight = 24;
}

FilterGrid::FilterGrid(QWidget* parent) : QWidget(parent) {
    filterRow_ = new QWidget(this);
    filterRow_->setObjectName("filterRow");
    grid = new QTableView(this);
    grid->setObjectName("grid");
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // no per-row measuring over many rows
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setWordWrap(false);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFilters(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceFilters(); });
}

void FilterGrid::SetModel(QAbstractItemModel* model) {
    grid->setModel(model);
    // The old boxes go first, so that a box's index in filters is again its column's logical
    // index; a null model leaves no boxes.
    for (QLineEdit* box : filters) delete box;
    filters.clear();
    const int n = model ? model->columnCount() : 0;
    for (int c = 0; c < n; ++c) {
        auto* box = new QLineEdit(filterRow_);
        box->setObjectName(QString("txtFilter%1").arg(c));
        box->setStyleSheet("QLineEdit { background: #ffffe0; }");
        box->setToolTip(model->headerData(c, Qt::Horizontal).toString());
        connect(box, &QLineEdit::textChanged, this, [this] { emit FilterChanged(); });
        box->show();
        filters.push_back(box);
    }
    // Section signals raised while the model was being set came before these boxes existed, so
    // they are placed here.
    PlaceFilters();
}

std::vector<std::string> FilterGrid::FilterTexts() const {
    std::vector<std::string> texts;
    for (QLineEdit* box : filters) texts.push_back(box->text().toStdString());
    return texts;
}

int FilterGrid::CurrentRow() const {
    const QModelIndex i = grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void FilterGrid::SetCurrentRow(int row) {
    QAbstractItemModel* m = grid->model();
    if (!m || row < 0 || row >= m->rowCount()) return;
    // Keeps the current column, so only the row changes; with no current cell it takes column 0. A
    // row out of range leaves the current cell alone.
    const int column = grid->currentIndex().isValid() ? grid->currentIndex().column() : 0;
    grid->setCurrentIndex(m->index(row, column));
    grid->scrollTo(m->index(row, column));
}

void FilterGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The strip takes a fixed slice off the top: of a height of 300, 24 go to the boxes and 276 to
    // the grid.
    filterRow_->setGeometry(0, 0, width(), kFilterHeight);
    grid->setGeometry(0, kFilterHeight, width(), height() - kFilterHeight);
    PlaceFilters();
}

// Each box over its column: the row header's width in, less the scroll.
void FilterGrid::PlaceFilters() {
    QHeaderView* h = grid->horizontalHeader();
    const int left = (grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->width()) + grid->frameWidth();
    for (size_t c = 0; c < filters.size(); ++c) {
        const int logical = static_cast<int>(c);
        // The section position already has the scroll taken off: a column starting at 150,
        // scrolled by 40 with a frame of 1, puts its box at 111.
        const int x = left + h->sectionViewportPosition(logical);
        filters[c]->setGeometry(x, 0, h->sectionSize(logical), kFilterHeight);
        filters[c]->setVisible(!h->isSectionHidden(logical) && h->sectionSize(logical) > 0);
    }
}

}  // namespace ui
