#pragma once
// The inside of a Recordset, shared with Field and Connection (same module).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Error.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetFilter.h"
#include "platform/ado/RowStore.h"

namespace ado {

struct Recordset::Impl {
    ConnectionPtr conn;
    std::string source;
    CursorTypeEnum cursorType = adOpenForwardOnly;
    LockTypeEnum lockType = adLockReadOnly;
    long options = adCmdUnspecified;
    bool open = false;

    // A forward-only, read-only recordset streams its rows from the cursor.
    std::unique_ptr<Cursor> cursor;
    bool streaming = false;
    bool atEnd = false;
    long streamed = 0;  // rows read so far

    // Any other recordset holds its rows. A stored value that cannot be read
    // as its field's type is Null there and kept as the row's fault: reading
    // that field raises the error, as a streamed row does.
    ColumnSet columns;
    RowStore rows;
    std::vector<size_t> view;  // the rows the filter shows, in order
    long pos = -1;             // index into view; view.size() is EOF
    bool currentDeleted = false;
    std::string baseTable;
    bool hasRowId = false;
    std::string filter;
    std::unique_ptr<RecordsetFilter> compiledFilter;

    // Editing
    EditModeEnum editMode = adEditNone;
    std::vector<rt::Variant> pending;
    std::vector<bool> changed;
    long posBeforeAdd = -1;

    // Hands over a cursor that Connection::Execute opened (forward-only, read-only).
    void attach(ConnectionPtr c, const std::string& text, std::unique_ptr<Cursor> cur);

    void run();                                // runs the source and reads its rows (or the first one)
    void takeRow(const Cursor& cur);           // appends the cursor's current row, its unreadable values kept as faults
    void stream(std::unique_ptr<Cursor> cur);  // reads rows one at a time from the cursor
    void materialize();                        // a streaming recordset reads the rest of its rows
    void applyFilter();
    const ColumnSet& cols() const { return streaming ? cursor->columns() : columns; }
    void requireOpen() const;
    void requireCurrent() const;
    void requireUpdatable() const;
    void commitEdit();                                   // ADO's implicit Update when leaving an edited row
    size_t currentRow() const;                           // the current row's index in rows (requireCurrent first)
    long positionOf(const rt::Variant& bookmark) const;  // the bookmarked row's place in view; raises 3001
    rt::Variant value(int column) const;
    void setValue(int column, const rt::Variant& v);
    DataTypeEnum type(int column) const;
    long actualSize(int column) const;
    [[noreturn]] void fail(const rt::Error& e) const;  // records in the connection's Errors, rethrows

    // Runs one operation of the recordset: a failure goes into the
    // connection's Errors and on to the caller.
    template <class F>
    decltype(auto) guarded(F&& f) const {
        try {
            return f();
        } catch (const rt::Error& e) {
            fail(e);
        }
    }
};

}  // namespace ado
