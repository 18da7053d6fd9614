/*
 * Reads a statement's rows and writes rows through the connection's provider. A reader owns its
 * cursor, which stands on one row at a time: Next moves it, and Value answers for the row it
 * stands on. A RowWrite gathers column values in the order they are first set and, when changing a
 * row, falls back on the reader it points to, so that reader must outlive it and stay on that row.
 * The insert and update functions hand the names and values on as two parallel lists.
 */
#include "core/framework/RowAccess.h"

#include <algorithm>

#include "platform/ado/Error.h"
#include "platform/runtime/Strings.h"

namespace tol {

namespace {

void RequireOpen(ado::Connection& conn) {
    if (conn.State() != ado::adStateOpen)
        throw ado::Error(ado::adErrInvalidConnection,
                         "The connection cannot be used to perform this operation. It is either closed or invalid in "
                         "this context.",
                         "Recordset");
}

[[noreturn]] void NotFound() {
    throw ado::Error(ado::adErrItemNotFound,
                     "Item cannot be found in the collection corresponding to the requested "
                     "name or ordinal.",
                     "Recordset");
}

// The rows a statement gave; none: the connection was closed under it.
std::unique_ptr<ado::Cursor> Opened(std::unique_ptr<ado::Cursor> rows) {
    if (!rows)
        throw ado::Error(ado::adErrObjectClosed, "Operation is not allowed when the object is closed.", "Recordset");
    return rows;
}

// An empty value goes in as Null, as a recordset field takes it.
std::vector<rt::Variant> Stored(const RowWrite& row) {
    // Works on a copy: the RowWrite keeps its Empty values, so Get still returns what was set
    // while the provider receives Null.
    std::vector<rt::Variant> values = row.Values();
    for (auto& v : values)
        if (v.isEmpty()) v = rt::Variant::Null();
    return values;
}

}  // namespace

RowReader::RowReader(ado::Connection& conn, const std::string& sql) {
    RequireOpen(conn);
    ado::Command command;
    command.text = sql;
    command.withRowId = true;
    cur_ = Opened(conn.provider().run(command, nullptr));
}

RowReader::RowReader(std::unique_ptr<ado::Cursor> cursor) : cur_(std::move(cursor)) {}

RowReader::~RowReader() = default;

LaterRows::LaterRows(ado::Connection& conn, const std::string& sql) {
    RequireOpen(conn);
    ado::Command command;
    command.text = sql;
    command.withRowId = true;
    read_ = conn.provider().readLater(command);
}

LaterRows::~LaterRows() = default;
LaterRows::LaterRows(LaterRows&&) noexcept = default;
LaterRows& LaterRows::operator=(LaterRows&&) noexcept = default;

// Needs an object that has not been moved from, since a move leaves read_ null. A take that yields
// no cursor raises adErrObjectClosed through Opened.
RowReader LaterRows::Take() { return RowReader(Opened(read_->take())); }

bool RowReader::Next() { return cur_->next(); }

int RowReader::IndexOf(const std::string& name) const { return cur_->columns().indexOf(name); }

int RowReader::IndexOf(const std::string& name, int hint) const { return cur_->columns().indexOf(name, hint); }

int RowReader::Column(const std::string& name) const {
    int i = IndexOf(name);
    if (i < 0) NotFound();
    return i;
}

rt::Variant RowReader::Value(int column) const { return cur_->value(column); }

std::optional<int64_t> RowReader::RowId() const {
    if (!cur_->hasRowId()) return std::nullopt;
    return cur_->rowId();
}

const std::string& RowReader::BaseTable() const { return cur_->baseTable(); }

const ado::ColumnSet& RowReader::Columns() const { return cur_->columns(); }

void RowWrite::Set(const std::string& column, const rt::Variant& value) {
    // A column set again keeps its first place and takes the new value: setting A=1, B=2, then a=3
    // leaves the names A, B with the values 3, 2. No column is therefore written twice in one
    // statement.
    for (size_t i = 0; i < names_.size(); ++i)
        if (rt::EqualsNoCase(names_[i], column)) {
            values_[i] = value;
            return;
        }
    // Only a change of a stored row can be checked here, against the columns its reader selected;
    // in a row being added an unknown name is accepted.
    if (stored_ && stored_->IndexOf(column) < 0) NotFound();
    names_.push_back(column);
    values_.push_back(value);
}

rt::Variant RowWrite::Get(const std::string& column) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (rt::EqualsNoCase(names_[i], column)) return values_[i];
    // Without a stored row an unset column reads as Null, even one the table does not have; with
    // one, an unknown name raises.
    if (!stored_) return rt::Variant::Null();
    return stored_->Value(stored_->Column(column));
}

int64_t InsertRow(ado::Connection& conn, const std::string& table, const RowWrite& row) {
    return conn.provider().insertRow(table, row.Names(), Stored(row));
}

void InsertRowLater(ado::Connection& conn, const std::string& table, const RowWrite& row) {
    conn.provider().insertRowLater(table, row.Names(), Stored(row));
}

RowReader InsertRowReading(ado::Connection& conn, const std::string& table, const RowWrite& row,
                           const std::vector<std::string>& readBack) {
    RequireOpen(conn);
    return RowReader(Opened(conn.provider().insertRowReturning(table, row.Names(), Stored(row), readBack)));
}

std::vector<int64_t> InsertRows(ado::Connection& conn, const std::string& table, const std::vector<RowWrite>& rows,
                                const std::string& counterColumn) {
    // Must come first: front() below needs at least one row.
    if (rows.empty()) return {};
    const std::vector<std::string>& names = rows.front().Names();
    std::vector<std::vector<rt::Variant>> values;
    values.reserve(rows.size());
    for (const RowWrite& row : rows) {
        // The first row's names serve for all rows, so the others must list the same columns in
        // the same order, letter case aside: A, B matches a, b but not B, A. The sizes are
        // compared first because std::equal would otherwise run past the end of a shorter list.
        // The check raises before anything is sent.
        if (row.Names().size() != names.size() ||
            !std::equal(names.begin(), names.end(), row.Names().begin(), rt::NoCaseEqual()))
            throw ado::Error(ado::adErrIllegalOperation, "The rows of one insert must set the same columns.",
                             "Recordset");
        values.push_back(Stored(row));
    }
    return conn.provider().insertRows(table, names, values, counterColumn);
}

void UpdateRow(ado::Connection& conn, const std::string& table, int64_t rowId, const RowWrite& row) {
    conn.provider().updateRow(table, rowId, row.Names(), Stored(row));
}

void DeleteRow(ado::Connection& conn, const std::string& table, int64_t rowId) {
    conn.provider().deleteRow(table, rowId);
}

rt::Variant ReadStored(ado::Connection& conn, const std::string& table, int64_t rowId, const ado::ColumnInfo& column) {
    std::vector<rt::Variant> values;
    // A row that is gone and a stored Null give the same result, so the caller cannot tell them
    // apart here.
    if (!conn.provider().readRow(table, rowId, {&column}, values) || values.empty()) return rt::Variant::Null();
    return values[0];
}

}  // namespace tol
