#pragma once
// The table model behind ArrayGrid: shows the cells of an rt::Array2D and
// writes committed edits back into it (see ArrayGrid.h for the rules).
#include <QAbstractTableModel>
#include <map>

#include "platform/ui/ArrayGrid.h"

namespace ui {

class ArrayGridModel : public QAbstractTableModel {
public:
    struct DropDownList {
        QStringList headings;
        std::vector<QStringList> rows;
    };

    explicit ArrayGridModel(ArrayGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Rows the array holds (the new-row line not counted).
    int ArrayRows() const { return array ? static_cast<int>(array->RowCount()) : 0; }
    bool RemoveArrayRow(int row);
    // Changes what the model shows, telling the view.
    template <class F>
    void Change(F f) {
        beginResetModel();
        f();
        endResetModel();
    }
    const DropDownList* DropDown(int col) const;
    ArrayGrid::Kind KindOf(int col) const;

    std::shared_ptr<rt::Array2D> array;
    std::vector<ArrayGrid::Column> columns;
    std::vector<bool> locked;
    std::map<int, DropDownList> dropDowns;
    bool addNew = false;
    bool allowDelete = false;
    bool readOnly = false;

private:
    bool InArray(int row, int col) const;
    ArrayGrid* grid_;
};

// The text of a cell as the grid shows it for editing ("" for Empty and Null).
QString CellText(const rt::Variant& v);

}  // namespace ui
