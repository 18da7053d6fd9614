/*
 * Shows a two-dimensional array in a table view and lets the user edit it in place. The view keeps
 * the settings and the keys, the model reads and writes the array, and the delegate makes the
 * editors. A committed edit goes from the delegate's setModelData to the model's setData, which
 * asks BeforeColUpdate before it stores. The delegate reports each editor it opens, so the grid
 * can commit or close it. Call SetLocked after SetColumns, which clears the locks.
 */
#include "platform/ui/ArrayGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "platform/ui/ArrayGridModel.h"

namespace ui {
namespace {

// An edit box with a "..." button at its right end (a button column's editor).
class ButtonEdit : public QLineEdit {
public:
    explicit ButtonEdit(QWidget* parent) : QLineEdit(parent), button_(new QToolButton(this)) {
        button_->setObjectName("cmdButton");
        button_->setText("...");
        button_->setCursor(Qt::ArrowCursor);
        button_->setFocusPolicy(Qt::NoFocus);
    }
    QToolButton* Button() const { return button_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        // The button is a square as wide as the box is high; a right text margin of the same width
        // keeps typed text from running under it.
        const int w = height();
        button_->setGeometry(width() - w, 0, w, height());
        setTextMargins(0, 0, w, 0);
    }

private:
    QToolButton* button_;
};

// A drop-down whose list shows every column of its rows under their headings.
QComboBox* DropDownEditor(QWidget* parent, const ArrayGridModel::DropDownList& list) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Enter on a typed text must not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The headings set the number of columns: with two headings, a row's third value is not shown.
    // Without headings the first value still is.
    const int cols = static_cast<int>(std::max<qsizetype>(1, list.headings.size()));
    auto* items = new QStandardItemModel(static_cast<int>(list.rows.size()), cols, combo);
    items->setHorizontalHeaderLabels(list.headings);
    for (size_t r = 0; r < list.rows.size(); ++r)
        for (int c = 0; c < cols && c < list.rows[r].size(); ++c)
            items->setItem(static_cast<int>(r), c, new QStandardItem(list.rows[r][c]));
    auto* view = new QTableView(combo);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setStretchLastSection(true);
    combo->setModel(items);
    combo->setView(view);
    combo->setModelColumn(0);
    // The view gets its model in setView, so the columns are measured only now. Columns 400 wide
    // in all give a list of 424, 200 wide the minimum of 300.
    view->resizeColumnsToContents();
    view->setMinimumWidth(std::max(300, view->horizontalHeader()->length() + 24));
    return combo;
}

}  // namespace

class ArrayGridDelegate : public QStyledItemDelegate {
public:
    explicit ArrayGridDelegate(ArrayGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const int col = index.column();
        QWidget* editor = nullptr;
        // Rows set for the column decide on the combo box, whatever the column's Kind, and they
        // win over its button.
        if (const auto* list = grid_->model_->DropDown(col)) {
            editor = DropDownEditor(parent, *list);
        } else if (col < static_cast<int>(grid_->Columns().size()) &&
                   grid_->Columns()[static_cast<size_t>(col)].button) {
            auto* edit = new ButtonEdit(parent);
            QObject::connect(edit->Button(), &QToolButton::clicked, grid_,
                             [g = grid_, col] { emit g->ButtonClick(col); });
            editor = edit;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        grid_->EditorOpened(editor);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Clearing the index also clears the edit text, so the cell's text goes in afterwards.
            // It need not be in the list.
            combo->setCurrentIndex(-1);
            combo->setEditText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo) return QStyledItemDelegate::setModelData(editor, model, index);
        const QString text = combo->currentText().trimmed();
        // A refused edit reports no pick; an unchanged text still can, because setData returns
        // true for it.
        if (!model->setData(index, text, Qt::EditRole)) return;
        const auto* list = grid_->model_->DropDown(index.column());
        for (size_t r = 0; list && r < list->rows.size(); ++r) {
            // Typing "ab1" for a row "AB1" stores "ab1" and reports that row; of two equal rows
            // the first is reported.
            if (!list->rows[r].isEmpty() && list->rows[r].front().compare(text, Qt::CaseInsensitive) == 0) {
                emit grid_->DropDownPicked(index.row(), index.column(), static_cast<int>(r));
                break;
            }
        }
    }

private:
    ArrayGrid* grid_;
};

ArrayGrid::ArrayGrid(QWidget* parent, const char* name) : QTableView(parent), model_(new ArrayGridModel(this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new ArrayGridDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setFixedWidth(18);
    setStyleSheet("QTableView { background: white; }");
}

ArrayGrid::~ArrayGrid() = default;

void ArrayGrid::SetColumns(const std::vector<Column>& columns) {
    model_->Change([&] {
        model_->columns = columns;
        model_->locked.assign(columns.size(), false);
    });
    // The header has these columns only after the reset, so the widths come last.
    for (size_t i = 0; i < columns.size(); ++i) setColumnWidth(static_cast<int>(i), columns[i].width);
}

const std::vector<ArrayGrid::Column>& ArrayGrid::Columns() const { return model_->columns; }

void ArrayGrid::SetArray(std::shared_ptr<rt::Array2D> array) {
    // Closing without commitData drops a pending edit; call CommitEdit first to keep it.
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::NoHint);
    model_->Change([&] { model_->array = std::move(array); });
    Refresh();
}

const std::shared_ptr<rt::Array2D>& ArrayGrid::Array() const { return model_->array; }

void ArrayGrid::Refresh() {
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::NoHint);
    // The reset clears the current cell, so its place is read first and restored if the row still
    // exists: row 5 is not when 3 rows remain. To the view this is a move from no cell, so
    // RowColChange is emitted again.
    const int row = Row(), col = Col();
    model_->Change([] {});
    for (size_t i = 0; i < model_->columns.size(); ++i) setColumnWidth(static_cast<int>(i), model_->columns[i].width);
    if (row >= 0 && row < model_->rowCount()) SetCurrent(row, std::max(col, 0));
}

void ArrayGrid::SetDropDownRows(int col, const QStringList& headings, const std::vector<QStringList>& rows) {
    // No reset is needed: the list is read when an editor opens. A combo box already open keeps
    // the rows it copied.
    model_->dropDowns[col] = {headings, rows};
}

void ArrayGrid::SetAllowAddNew(bool on) {
    // The new-row line changes the row count, hence the reset, which also leaves no current cell.
    model_->Change([&] { model_->addNew = on; });
}

void ArrayGrid::SetAllowDelete(bool on) { model_->allowDelete = on; }

void ArrayGrid::SetLocked(int col, bool locked) {
    if (col < 0) return;
    // Column 4 with two entries grows the list to five, the gap unlocked.
    if (static_cast<size_t>(col) >= model_->locked.size()) model_->locked.resize(static_cast<size_t>(col) + 1, false);
    model_->locked[static_cast<size_t>(col)] = locked;
}

void ArrayGrid::SetReadOnly(bool on) {
    model_->Change([&] { model_->readOnly = on; });
}

int ArrayGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
int ArrayGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void ArrayGrid::SetCurrent(int row, int col) { setCurrentIndex(model_->index(row, col)); }

void ArrayGrid::CommitEdit() {
    if (!editor_) return;
    QWidget* editor = editor_;
    // Runs the delegate's setModelData at once; the editor then closes whether the edit was stored
    // or refused.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool ArrayGrid::DeleteRow(int row) {
    // The new-row line is not in the array, so it cannot be deleted. AllowDelete and ReadOnly are
    // checked for the Delete key, not here.
    if (row < 0 || row >= model_->ArrayRows()) return false;
    // The edit is dropped before the row goes, so it cannot land in the row that moves up.
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
    if (BeforeDelete && !BeforeDelete(row)) return false;
    return model_->RemoveArrayRow(row);
}

void ArrayGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (state() != EditingState) {
        if (key == Qt::Key_Delete && model_->allowDelete && !model_->readOnly) {
            DeleteRow(Row());
            return;
        }
        // The owner form handles these (F2 opens the cell's editor).
        if (key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F35 && key != Qt::Key_F2)) {
            event->ignore();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void ArrayGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // With no current cell both numbers are -1.
    if (current.row() != previous.row() || current.column() != previous.column())
        emit RowColChange(current.row(), current.column());
}

}  // namespace ui
