#pragma once
// The rows of a pick list: a statement's result read once into memory, and
// the filter of its filter row applied to those rows in memory (never sent
// to the database), so that typing in the filter row costs no query.
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Variant.h"

class LovRows {
public:
    // Runs the statement on the connection and reads every row; raises the
    // database's error for a statement that cannot run. Clears the filter.
    void Load(const std::string& source, const ado::ConnectionPtr& connection);

    const std::string& Source() const { return source_; }
    long ColumnCount() const { return static_cast<long>(columns_.columns.size()); }
    const std::string& ColumnName(long column) const { return columns_.columns[static_cast<size_t>(column)].name; }
    // The size the database gives for a column's value in the first row read
    // (0 for Null or when there is no row) and the column's defined size.
    long FirstActualSize(long column) const;
    long DefinedSize(long column) const { return columns_.columns[static_cast<size_t>(column)].definedSize; }
    // The size of a value as the grid sizes its columns: the length of a text,
    // 0 for Null, the column's defined size otherwise.
    long ValueSize(long row, long column) const;

    // The rows that pass the filter, 0-based.
    long Count() const { return static_cast<long>(visible_.size()); }
    const rt::Variant& Value(long row, long column) const;
    long LoadedCount() const { return static_cast<long>(rows_.size()); }

    // The filter of the filter row: one condition per column whose text is
    // not blank, joined by " AND ": a number keeps values at or above its
    // leading number, a date keeps values after it, any other text keeps the
    // values that begin with it. The typed text is a literal: quotes are
    // doubled and the pattern characters * ? # [ match themselves.
    static std::string BuildFilter(const std::vector<std::string>& fieldNames, const std::vector<std::string>& texts);
    // Applies filter criteria ("" shows every row). Criteria that cannot be
    // read raise, and the previous filter stays in force.
    void SetFilter(const std::string& criteria);
    const std::string& Filter() const { return filter_; }

private:
    ado::ColumnSet columns_;
    std::vector<long> firstSizes_;
    std::vector<std::vector<rt::Variant>> rows_;
    std::vector<long> visible_;
    std::string filter_;
    std::string source_;
};
