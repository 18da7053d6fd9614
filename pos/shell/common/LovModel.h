#pragma once
// The pick list's rows (LovRows) as the grid's model: one column per field,
// headed by the field's name, each value as its text.
#include <QAbstractTableModel>

#include "pos/shell/common/LovRows.h"

class LovModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LovModel(LovRows* rows, QObject* parent = nullptr) : QAbstractTableModel(parent), rows_(rows) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Tells the grid that the rows changed (a new filter, a new load).
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    LovRows* rows_;
};
