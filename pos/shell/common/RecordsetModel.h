#pragma once
// A recordset's rows as a grid's model: the open recordset itself (the
// window's data control, holding its rows), one column per field, and, when
// new rows are allowed, an empty new-row line at the end. An edit in a cell is written
// back at once through the recordset to exactly the row it was read from; a
// value typed into the new-row line adds a row. A value the row cannot take
// (a text longer than its field, letters in a number, a negative price, an
// empty or existing key) is refused before anything is written. The recordset's filter (the
// filter row) decides which rows the grid shows.
#include <QAbstractTableModel>
#include <set>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Runs the statement on the connection and shows its rows: updatable
    // (edits written back) or read-only. Raises when it cannot run.
    void Open(const std::string& sql, const ado::ConnectionPtr& connection, bool updatable);
    // Shows the recordset's rows (null shows none).
    void SetRecordset(const ado::RecordsetPtr& rs);
    const ado::RecordsetPtr& Recordset() const { return rs_; }
    // Tells the grid that the rows changed.
    void Reset();
    // The statement again, the filter kept.
    void Requery();
    // Criteria of the filter row ("" shows every row). Criteria that cannot
    // be read raise, and the previous filter stays in force.
    void SetFilter(const std::string& criteria);
    std::string Filter() const;

    // The grid's permissions, the key column and the value that a row
    // started in the new-row line gets in its key column ("" for none).
    void SetPermissions(bool allowAddNew, bool allowUpdate, const std::string& keyField, const std::string& keyValue);
    // A column that holds a price: a price below zero is refused. A column
    // that holds a rate: read as the forms read a typed rate (1 or more a
    // percent, below 1 a fraction) and stored as the fraction. Until another
    // recordset is shown. Every amount column (a price among them) takes an
    // amount as typed, of 0 or more, that the column holds; emptied, it is
    // refused (0 is typed for none).
    void SetPriceColumn(int column);
    void SetRateColumn(int column);

    // The rows of the recordset (the new-row line not counted).
    long RecordCount() const;
    bool IsNewRow(int row) const { return row >= 0 && row == RecordCount(); }
    // Puts the recordset on the grid's row; false for the new-row line or no row.
    bool GoTo(int row) const;
    int ColumnOf(const std::string& fieldName) const;  // -1 when the recordset has no such field
    long ColumnCount() const { return columnCount(); }
    std::string ColumnName(long column) const;
    long DefinedSize(long column) const;
    // A row's value (Null for the new-row line) and the size the database
    // gives for it (0 for Null).
    rt::Variant Value(int row, int column) const;
    long ActualSize(int row, int column) const;
    // A row's values, and the first row that holds the same values (-1 when
    // none): a row found again after the statement ran again.
    std::vector<rt::Variant> RowValues(int row) const;
    int FindRow(const std::vector<rt::Variant>& values) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

signals:
    // The database refused an edit, a new row or a deletion; nothing was written.
    void DataError();
    // A typed text was refused before anything was written (see Problem).
    void Refused(const QModelIndex& index, const QString& text, const QString& message);
    // A row was deleted (before the grid is told).
    void RowDeleted();

private:
    bool KeyExists(const std::string& key, int exceptRow) const;
    // A number typed into a cell that the typed-number reader serves (a
    // price, an amount or a rate): the value to store (Null for an empty
    // cell), or why it is refused. `served` is false for any other cell.
    struct Reading {
        bool served = false;
        rt::Variant value;
        std::string refusal;
    };
    // A price column, or any other column of money: an amount as typed.
    bool IsAmountColumn(int column) const;
    Reading ReadNumber(int column, const std::string& text) const;
    // What is wrong with a text typed into a cell, as the person is told it
    // (`number` is the text as ReadNumber read it); "" when the cell may take it.
    std::string Problem(const QModelIndex& index, const std::string& text, const Reading& number) const;

    ado::RecordsetPtr rs_;
    bool allowAddNew_ = false;
    bool allowUpdate_ = false;
    std::string keyField_;
    std::string keyValue_;
    std::set<int> priceColumns_;
    std::set<int> rateColumns_;
};
