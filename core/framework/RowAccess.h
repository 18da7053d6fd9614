#pragma once
// The engine's road to rows: a statement's rows read together with their row
// identities, and writes addressed to exactly one row by that identity. This
// is how a loaded object saves or deletes the row it was read from, also when
// other rows hold the same key value. It speaks to the connection's provider,
// the interface the recordset itself stands on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Variant.h"

namespace tol {

class TOL_API RowReader {
public:
    // Runs a Jet statement on an open connection; raises as opening a
    // recordset would (a closed connection, a statement that fails).
    RowReader(ado::Connection& conn, const std::string& sql);
    // The rows of a cursor the provider gave (not null).
    explicit RowReader(std::unique_ptr<ado::Cursor> cursor);
    ~RowReader();
    RowReader(RowReader&&) noexcept = default;
    bool Next();                                           // the next row; false at the end
    int IndexOf(const std::string& name) const;            // letter case ignored; -1 when absent
    int IndexOf(const std::string& name, int hint) const;  // the same, the column at hint tried first
    int Column(const std::string& name) const;             // as IndexOf, but raises "Item cannot be found..."
    rt::Variant Value(int column) const;                   // of the row just read
    std::optional<int64_t> RowId() const;                  // its identity; none when rows carry none
    const std::string& BaseTable() const;                  // "" unless the statement reads one table
    const ado::ColumnSet& Columns() const;

private:
    std::unique_ptr<ado::Cursor> cur_;
};

// A statement's rows, with their identities, taken only after the caller's
// next statement: inside a transaction on the server the query goes with
// that statement, in its round trip (ado::Provider::readLater); elsewhere
// it runs at Take(). The caller writes nothing in between that it reads.
class TOL_API LaterRows {
public:
    LaterRows(ado::Connection& conn, const std::string& sql);
    ~LaterRows();
    LaterRows(LaterRows&&) noexcept;
    LaterRows& operator=(LaterRows&&) noexcept;
    RowReader Take();  // raises as RowReader's constructor does

private:
    std::unique_ptr<ado::LaterRead> read_;
};

// The columns written to one row, and what the row holds meanwhile: a value
// set in this write, else the stored one (Null in a row being added).
class TOL_API RowWrite {
public:
    RowWrite(const RowReader* stored) : stored_(stored) {}
    void Set(const std::string& column, const rt::Variant& value);
    rt::Variant Get(const std::string& column) const;
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<rt::Variant>& Values() const { return values_; }

private:
    const RowReader* stored_;  // the row being changed; null when adding
    std::vector<std::string> names_;
    std::vector<rt::Variant> values_;
};

// Writes addressed by row identity, in the table the reader read.
TOL_API int64_t InsertRow(ado::Connection& conn, const std::string& table, const RowWrite& row);
// The same, with the stored values of the columns named in readBack: a
// reader on the new row (its identity, those columns as the table keeps
// them), in one round trip on the server.
TOL_API RowReader InsertRowReading(ado::Connection& conn, const std::string& table, const RowWrite& row,
                                   const std::vector<std::string>& readBack);
// A new row whose identity the caller does not wait for: inside a
// transaction on the server it goes with the next statement or the commit,
// in that round trip, and its failure is raised there (ado::Error's
// WrittenLater names the table); elsewhere it is written at once.
TOL_API void InsertRowLater(ado::Connection& conn, const std::string& table, const RowWrite& row);
// New rows of one table that set the same columns, in one statement (as the
// engine's limit on parameters allows): each row's value of the table's
// counter column, in the order of the rows. Run it inside a transaction: a
// failure leaves rolling back to the caller.
TOL_API std::vector<int64_t> InsertRows(ado::Connection& conn, const std::string& table,
                                        const std::vector<RowWrite>& rows, const std::string& counterColumn);
TOL_API void UpdateRow(ado::Connection& conn, const std::string& table, int64_t rowId, const RowWrite& row);
TOL_API void DeleteRow(ado::Connection& conn, const std::string& table, int64_t rowId);
// One column of a stored row as the database now holds it (Null when the row is gone).
TOL_API rt::Variant ReadStored(ado::Connection& conn, const std::string& table, int64_t rowId,
                               const ado::ColumnInfo& column);

}  // namespace tol
