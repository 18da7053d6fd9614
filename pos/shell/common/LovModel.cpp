/*
 * Answers the grid directly from LovRows at each call and keeps no copy, so the rows must outlive
 * the model and Reset must follow a change to them.
 */
#include "pos/shell/common/LovModel.h"

#include "platform/runtime/Conversions.h"

int LovModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_->Count());
}

int LovModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_->ColumnCount());
}

QVariant LovModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const rt::Variant& v = rows_->Value(index.row(), index.column());
    // Null and Empty show as blank text and do not reach CStr.
    if (v.isNull() || v.isEmpty()) return QString();
    return QString::fromStdString(rt::CStr(v));
}

QVariant LovModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= rows_->ColumnCount()) return {};
    return QString::fromStdString(rows_->ColumnName(section));
}
