/*
 * Answers the table view's questions about an array and writes accepted edits into it. Values are
 * read from the array at each call, so there is no copy to keep in step, but a change of its size
 * must be announced to the view. Cells outside the array read as Empty. A conversion that throws
 * rt::Error leaves the cell blank, unformatted or unticked.
 */
#include "platform/ui/ArrayGridModel.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

namespace ui {

QString CellText(const rt::Variant& v) {
    if (v.isEmpty() || v.isNull() || v.isObject()) return {};
    try {
        return QString::fromStdString(rt::CStr(v));
    } catch (const rt::Error&) {
        return {};
    }
}

namespace {

QString Shown(const rt::Variant& v, const QString& picture) {
    if (picture.isEmpty() || v.isEmpty() || v.isNull() || !rt::IsNumeric(v)) return CellText(v);
    try {
        // Edited cells hold text, so numeric text becomes a Double first and the picture is
        // applied to a number.
        const rt::Variant number = v.isString() ? rt::Variant(rt::CDbl(v)) : v;
        return QString::fromStdString(rt::Format(number, picture.toStdString()));
    } catch (const rt::Error&) {
        return CellText(v);
    }
}

bool Ticked(const rt::Variant& v) {
    if (v.isEmpty() || v.isNull()) return false;
    try {
        return rt::CBool(v);
    } catch (const rt::Error&) {
        return false;
    }
}

}  // namespace

int ArrayGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !array) return 0;
    // Three array rows give 4 with AllowAddNew, and 3 again when read-only.
    return ArrayRows() + (addNew && !readOnly ? 1 : 0);
}

int ArrayGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // More columns may be declared than the array has; the extra ones have no value, and flags
    // keeps them from being edited.
    if (!columns.empty()) return static_cast<int>(columns.size());
    return array ? static_cast<int>(array->ColCount()) : 0;
}

ArrayGrid::Kind ArrayGridModel::KindOf(int col) const {
    return col >= 0 && col < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(col)].kind
                                                              : ArrayGrid::Text;
}

const ArrayGridModel::DropDownList* ArrayGridModel::DropDown(int col) const {
    auto f = dropDowns.find(col);
    return f == dropDowns.end() ? nullptr : &f->second;
}

bool ArrayGridModel::InArray(int row, int col) const {
    return array && row >= 0 && row < ArrayRows() && col >= 0 && col < array->ColCount();
}

QVariant ArrayGridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row(), col = index.column();
    const rt::Variant value = InArray(row, col) ? array->Value(row, col) : rt::Variant();
    const bool tick = KindOf(col) == ArrayGrid::Tick;
    if (role == Qt::CheckStateRole && tick) return Ticked(value) ? Qt::Checked : Qt::Unchecked;
    // Tick cells answer no other role, so no text appears beside the box.
    if (tick) return {};
    const ArrayGrid::Column* column =
        col < static_cast<int>(columns.size()) ? &columns[static_cast<size_t>(col)] : nullptr;
    // Serves both roles ahead of the picture, so setData compares an edit with the same text that
    // was shown.
    if ((role == Qt::EditRole || role == Qt::DisplayRole) && column && column->text) return column->text(value);
    if (role == Qt::EditRole) return CellText(value);
    if (role == Qt::TextAlignmentRole && col < static_cast<int>(columns.size()) &&
        !columns[static_cast<size_t>(col)].numberFormat.isEmpty())
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);  // amounts line up on the right
    if (role == Qt::DisplayRole) {
        const QString picture =
            col < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(col)].numberFormat : QString();
        return Shown(value, picture);
    }
    return {};
}

QVariant ArrayGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section >= ArrayRows() ? QVariant("*") : QVariant();
    if (section < static_cast<int>(columns.size())) return columns[static_cast<size_t>(section)].caption;
    return QString::number(section);
}

Qt::ItemFlags ArrayGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column();
    const bool isLocked = readOnly || (col < static_cast<int>(locked.size()) && locked[static_cast<size_t>(col)]);
    if (isLocked || !array || col >= array->ColCount()) return f;
    // Tick cells are not editable, so no editor opens for them; a click reaches setData as a check
    // state.
    return f | (KindOf(col) == ArrayGrid::Tick ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool ArrayGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = index.row(), col = index.column();
    if (!array || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const bool tick = KindOf(col) == ArrayGrid::Tick;
    if (tick != (role == Qt::CheckStateRole) || (!tick && role != Qt::EditRole)) return false;
    const rt::Variant newValue =
        tick ? rt::Variant(value.toInt() == Qt::Checked) : rt::Variant(value.toString().toStdString());
    const bool newRow = row == ArrayRows();
    // The editor closing on a cell it did not change stores nothing.
    if (!newRow) {
        const rt::Variant& old = array->Value(row, col);
        // Ticks compare as Booleans, so Empty and False are the same unticked cell; text compares
        // as the editor got it, so a number retyped unchanged stays a number. Neither
        // BeforeColUpdate nor AfterColUpdate is called.
        if (tick ? Ticked(old) == newValue.asBoolean() : data(index, Qt::EditRole).toString() == value.toString())
            return true;
    }
    // Asked before the insert, so a refused edit adds no row.
    if (grid_->BeforeColUpdate && !grid_->BeforeColUpdate(row, col, newValue)) return false;
    if (newRow) {
        // With 3 rows, the edited new-row line is row 3 and becomes array row 3; what appears for
        // the view is a fresh new-row line at row 4. Announcing row 3 instead would push the
        // current cell and its editor down one.
        beginInsertRows({}, row + 1, row + 1);
        array->InsertRows(row);
        endInsertRows();
        emit headerDataChanged(Qt::Vertical, row, row + 1);
    }
    array->SetValue(row, col, newValue);
    emit dataChanged(index, index);
    // Comes last, so a handler finds the value already in the array.
    emit grid_->AfterColUpdate(row, col);
    return true;
}

bool ArrayGridModel::RemoveArrayRow(int row) {
    if (row < 0 || row >= ArrayRows()) return false;
    // rowCount reads the array itself, so the deletion must stand between the begin and end calls.
    beginRemoveRows({}, row, row);
    array->DeleteRows(row);
    endRemoveRows();
    return true;
}

}  // namespace ui
