#pragma once
// The grid pack's data grid over a two-dimensional array (rt::Array2D): the
// unbound grids of the back-office forms and the till's dialogs. Grid column
// i shows array column i; array columns past the declared ones stay hidden.
//
//     dg = new ui::ArrayGrid(this, "dg");
//     dg->SetColumns({{"", 24, ui::ArrayGrid::Tick},
//                     {"Kode", 90, ui::ArrayGrid::DropDown},
//                     {"Nama", 200},
//                     {"Harga", 90, ui::ArrayGrid::Text, "General Number"}});
//     dg->SetDropDownRows(1, {"Kode", "Keterangan"}, rows);
//     dg->SetArray(table);            // binds; after changing the array: dg->Refresh()
//
// An edit is written back into the array when it is committed (the focus
// moves on, Enter, or CommitEdit): text columns store the text as typed, a
// tick column stores a Boolean. BeforeColUpdate may refuse an edit, which
// then leaves the cell as it was. With AllowAddNew the grid shows a new-row
// line under the last row; an edit in it appends a row to the array. With
// AllowDelete the Delete key removes the current row (after BeforeDelete).
// Keys the grid does not use (function keys, Esc outside an edit) go on to
// the owner form.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Array2D.h"

namespace ui {

class ArrayGridModel;

class ArrayGrid : public QTableView {
    Q_OBJECT
public:
    enum Kind { Text, Tick, DropDown };
    struct Column {
        Column(QString caption_ = {}, int width_ = 80, Kind kind_ = Text, QString numberFormat_ = {})
            : caption(std::move(caption_)), width(width_), kind(kind_), numberFormat(std::move(numberFormat_)) {}
        QString caption;
        int width;
        Kind kind;
        QString numberFormat;  // a Format picture for showing the value ("General Number", "#,##0")
        bool button = false;   // the cell's editor carries a "..." button (ButtonClick)
        // The cell's text, shown and given to its editor, in place of the
        // picture's (empty: the picture's); an edit whose text is this text
        // stores nothing.
        std::function<QString(const rt::Variant&)> text;
    };

    ArrayGrid(QWidget* parent, const char* name);
    ~ArrayGrid() override;

    void SetColumns(const std::vector<Column>& columns);
    const std::vector<Column>& Columns() const;

    // Binds the array (shared with the form) and shows it.
    void SetArray(std::shared_ptr<rt::Array2D> array);
    const std::shared_ptr<rt::Array2D>& Array() const;
    // Shows the array again after the form changed it.
    void Refresh();

    // The rows of a drop-down column: each row's first value is what the cell
    // takes; the list shows all of them under `headings`.
    void SetDropDownRows(int col, const QStringList& headings, const std::vector<QStringList>& rows);

    void SetAllowAddNew(bool on);
    void SetAllowDelete(bool on);
    void SetLocked(int col, bool locked);
    // Every column locked, no new rows, no deleting (a document shown to be read).
    void SetReadOnly(bool on);

    // The current row and column (-1 when none); the new-row line counts as
    // the row after the last.
    int Row() const;
    int Col() const;
    void SetCurrent(int row, int col);

    // Writes a pending edit into the array (or drops it when refused).
    void CommitEdit();
    // Removes a row as the Delete key does; false when BeforeDelete refused.
    bool DeleteRow(int row);

    // Before an edited cell is stored: false refuses the edit.
    std::function<bool(int row, int col, const rt::Variant& newValue)> BeforeColUpdate;
    // Before a row is deleted: false keeps it.
    std::function<bool(int row)> BeforeDelete;

signals:
    void AfterColUpdate(int row, int col);
    void RowColChange(int row, int col);
    void ButtonClick(int col);
    // A drop-down cell took the value of drop-down row `listRow`.
    void DropDownPicked(int row, int col, int listRow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class ArrayGridDelegate;
    void EditorOpened(QWidget* editor) { editor_ = editor; }
    ArrayGridModel* model_;
    QPointer<QWidget> editor_;
};

}  // namespace ui
