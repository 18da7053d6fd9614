/*
 * Keeps a recordset over a provider's cursor in one of two modes. Opened forward-only and
 * read-only it streams: the cursor stays open and holds the current row. Opened otherwise it reads
 * the rows into a store, and view lists the store rows neither deleted nor filtered out, with pos
 * an index into view. Edits gather in pending and changed until commitEdit writes them, which the
 * moves, Find, AddNew, Requery and the setters of filter and bookmark do first. Setting a filter
 * or calling Find turns a stream into a stored recordset, which can then move backward.
 */
#include "platform/ado/Recordset.h"

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/JetTypes.h"
#include "platform/ado/RecordsetImpl.h"
#include "platform/runtime/Conversions.h"

namespace ado {

namespace {

const long kBackward = -2147217884;  // "Rowset does not support fetching backward."
const long kNotUpdatable = adErrFeatureNotAvailable;

[[noreturn]] void raise(long number, const std::string& text) { throw Error(number, text, "Recordset"); }

[[noreturn]] void raiseClosed() { raise(adErrObjectClosed, "Operation is not allowed when the object is closed."); }

[[noreturn]] void raiseNoCurrent() {
    raise(adErrNoCurrentRecord,
          "Either BOF or EOF is True, or the current record has been deleted. "
          "Requested operation requires a current record.");
}

[[noreturn]] void raiseBackward() { raise(kBackward, "Rowset does not support fetching backward."); }

// Types without a case of their own, text among them, are reported as adVarWChar.
DataTypeEnum typeOfValue(const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Integer: return adSmallInt;
    case rt::VarType::Long: return adInteger;
    case rt::VarType::Single: return adSingle;
    case rt::VarType::Double: return adDouble;
    case rt::VarType::Currency: return adCurrency;
    case rt::VarType::Date: return adDate;
    case rt::VarType::Boolean: return adBoolean;
    default: return adVarWChar;
    }
}

}  // namespace

// ---- Impl ------------------------------------------------------------------------

void Recordset::Impl::fail(const rt::Error& e) const {
    if (conn) conn->d->record(e);
    // Rethrows the exception being handled, so this may be called only from within a catch block;
    // with none active the program would terminate.
    throw;
}

void Recordset::Impl::requireOpen() const {
    if (!open) raiseClosed();
}

void Recordset::Impl::requireCurrent() const {
    requireOpen();
    // A row being added has no place in view yet, so it counts as current even when the recordset
    // is empty.
    if (editMode == adEditAdd) return;
    if (streaming) {
        if (atEnd) raiseNoCurrent();
        return;
    }
    // After a delete pos already stands on the following row, so it takes the flag, not the
    // position, to tell that there is no current record.
    if (currentDeleted || pos < 0 || pos >= static_cast<long>(view.size())) raiseNoCurrent();
}

void Recordset::Impl::requireUpdatable() const {
    requireOpen();
    // The lock type alone does not decide: a write also needs a row identity, a single base table
    // to address and rows held in the store.
    if (lockType == adLockReadOnly || streaming || !hasRowId || baseTable.empty())
        raise(kNotUpdatable,
              "Current Recordset does not support updating. This may be a limitation of the "
              "provider, or of the selected locktype.");
}

void Recordset::Impl::attach(ConnectionPtr c, const std::string& text, std::unique_ptr<Cursor> cur) {
    conn = std::move(c);
    source = text;
    cursorType = adOpenForwardOnly;
    lockType = adLockReadOnly;
    stream(std::move(cur));
}

void Recordset::Impl::stream(std::unique_ptr<Cursor> cur) {
    cursor = std::move(cur);
    streaming = true;
    open = true;
    streamed = 0;
    // The first row is read at once, so atEnd is known before any move. streamed stays 0 only for
    // an empty result, which is how BOF_ tells an empty recordset from one read to its end.
    atEnd = !cursor->next();
    if (!atEnd) streamed = 1;
}

void Recordset::Impl::run() {
    conn->d->requireOpen(adErrInvalidConnection);
    // Any lock other than read-only rules out streaming, even with a forward-only cursor type,
    // because requireUpdatable refuses a streaming recordset.
    bool updatable = lockType != adLockReadOnly;
    std::unique_ptr<Cursor> cur = conn->d->run(source, updatable, nullptr, options);
    if (!cur) {
        // An action statement: ADO leaves the recordset closed.
        open = false;
        return;
    }
    editMode = adEditNone;
    currentDeleted = false;
    if (cursorType == adOpenForwardOnly && !updatable) {
        stream(std::move(cur));
        return;
    }
    streaming = false;
    // The width must be set before the first takeRow, which fills as many values as the store is
    // wide.
    rows.reset(cur->columns().columns.size());
    while (cur->next()) takeRow(*cur);
    columns = cur->columns();
    baseTable = cur->baseTable();
    hasRowId = cur->hasRowId();
    open = true;
    applyFilter();
}

// A value the cursor cannot give does not stop the read. Its field is stored as Null and the error
// is kept with the row, to be thrown when value() is asked for that column, so a row with one bad
// column still shows the others.
void Recordset::Impl::takeRow(const Cursor& cur) {
    const size_t row = rows.append();
    RowStore::Faults faults;
    std::string_view text;
    for (size_t i = 0; i < rows.width(); ++i) {
        try {
            // The text points into the cursor and is good only until the next row, so it goes into
            // the store at once.
            if (cur.text(static_cast<int>(i), text))
                rows.setText(row, i, text);
            else
                rows.setValue(row, i, cur.value(static_cast<int>(i)));
        } catch (const Error& e) {
            rows.setValue(row, i, rt::Variant::Null());
            faults.emplace_back(static_cast<int>(i), e);
        }
    }
    if (!faults.empty()) rows.setFaults(row, std::move(faults));
    if (cur.hasRowId()) rows.setRowId(row, cur.rowId());
}

// Reads the rest of a stream into the store, from the row it stands on: a stream on row 3 of 5
// leaves rows 3 to 5, since the earlier ones cannot be read again. Identity and base table are
// cleared, so the result stays read-only. view is not filled here; the caller must run applyFilter
// next.
void Recordset::Impl::materialize() {
    if (!streaming) return;
    columns = cursor->columns();
    rows.reset(columns.columns.size());
    if (!atEnd) {
        do {
            // The current row was already read by the last next(), so it is taken before the
            // cursor moves on.
            takeRow(*cursor);
        } while (cursor->next());
    }
    cursor.reset();
    streaming = false;
    hasRowId = false;
    baseTable.clear();
    pos = 0;
}

// Builds view anew as a list of store indexes: of rows 0 to 3, with 1 deleted and 3 refused by the
// filter, view is {0, 2}. The position goes back to the first row shown; with an empty view, pos 0
// counts as both BOF and EOF.
void Recordset::Impl::applyFilter() {
    view.clear();
    view.reserve(rows.size());  // once, for as many as the filter may show
    std::vector<rt::Variant> values;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows.deleted(i)) continue;
        if (compiledFilter) rows.read(i, values);
        if (!compiledFilter || compiledFilter->matches(values)) view.push_back(i);
    }
    pos = 0;
    currentDeleted = false;
}

size_t Recordset::Impl::currentRow() const { return view[static_cast<size_t>(pos)]; }

rt::Variant Recordset::Impl::value(int column) const {
    requireCurrent();
    const size_t c = static_cast<size_t>(column);
    // While a row is added, its columns all come from pending; while one is edited, only the
    // changed ones do. An unchanged column thus still reaches its kept error below instead of
    // showing the Null stored in its place.
    if (editMode == adEditAdd || (editMode == adEditInProgress && changed[c])) return pending[c];
    if (streaming) return cursor->value(column);
    const size_t row = currentRow();
    if (const RowStore::Faults* faults = rows.faults(row))
        for (const auto& [at, error] : *faults)
            if (at == column) throw error;
    return rows.value(row, c);
}

DataTypeEnum Recordset::Impl::type(int column) const {
    const ColumnInfo& c = cols().columns[static_cast<size_t>(column)];
    if (c.typed) return c.type;
    // A streamed expression takes its type from the row the stream stands on, so the answer can
    // differ from row to row.
    if (streaming) return atEnd ? adVarWChar : cursor->valueType(column);
    // An expression has no declared type: its first value that is not Null tells it.
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Variant v = rows.value(i, static_cast<size_t>(column));
        if (!v.isNull()) return typeOfValue(v);
    }
    return adVarWChar;
}

long Recordset::Impl::actualSize(int column) const {
    if (streaming) {
        requireCurrent();
        return cursor->actualSize(column);
    }
    // Goes through value(), so a column with a kept error raises it here too, and a pending text
    // is measured as edited.
    rt::Variant v = value(column);
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return static_cast<long>(v.asString().size());
    return JetDefinedSize(type(column));
}

void Recordset::Impl::setValue(int column, const rt::Variant& v) {
    requireUpdatable();
    requireCurrent();
    const ColumnInfo& c = columns.columns[static_cast<size_t>(column)];
    if (c.baseColumn.empty())
        raise(kNotUpdatable, "Field '" + c.name + "' cannot be updated: it is not a column of " + baseTable + ".");
    // Converted before the edit begins, so a value whose conversion raises leaves the edit mode
    // and the pending row as they were.
    rt::Variant converted = v.isEmpty() ? rt::Variant::Null() : c.typed ? JetFieldValue(v, c.type, c.name) : v;
    // The first write to a row copies the whole row into pending; later writes change only their
    // own entry. After AddNew the mode is already adEditAdd and pending is filled, so this step is
    // passed over.
    if (editMode == adEditNone) {
        rows.read(currentRow(), pending);
        changed.assign(pending.size(), false);
        editMode = adEditInProgress;
    }
    pending[static_cast<size_t>(column)] = std::move(converted);
    changed[static_cast<size_t>(column)] = true;
}

// Writes the changed columns under their base names, reads the stored row back, and only then
// changes the store and the view. A write that fails throws before any of that, so the edit is
// still pending and CancelUpdate can drop it.
void Recordset::Impl::commitEdit() {
    if (editMode == adEditNone) return;
    std::vector<std::string> names;
    std::vector<rt::Variant> values;
    for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i]) {
            names.push_back(columns.columns[i].baseColumn);
            values.push_back(pending[i]);
        }
    Provider& p = conn->provider();
    std::vector<const ColumnInfo*> readBack;
    std::vector<size_t> readIndex;
    // Expressions have no base column and are not read back. readIndex leads each value read to
    // its place: with columns Id, an expression and Price it is {0, 2}, so stored[1] belongs to
    // column 2.
    for (size_t i = 0; i < columns.columns.size(); ++i)
        if (!columns.columns[i].baseColumn.empty()) {
            readBack.push_back(&columns.columns[i]);
            readIndex.push_back(i);
        }
    int64_t rowId;
    if (editMode == adEditAdd) {
        rowId = p.insertRow(baseTable, names, values);
    } else {
        rowId = rows.rowId(currentRow());
        p.updateRow(baseTable, rowId, names, values);
    }
    // The stored row as the database now holds it (autonumber, defaults, its own conversions).
    std::vector<rt::Variant> stored;
    std::vector<rt::Variant> written = pending;
    RowStore::Faults faults;
    // An edited row carries over its kept errors for the columns not written; a written column has
    // a new value, so its old error goes. This list counts only when the read below does not give
    // the whole row, as a full read clears it.
    if (editMode != adEditAdd)
        if (const RowStore::Faults* before = rows.faults(currentRow()))
            for (const auto& fault : *before)
                if (!changed[static_cast<size_t>(fault.first)]) faults.push_back(fault);
    bool readAll = false;
    try {
        readAll = p.readRow(baseTable, rowId, readBack, stored);
    } catch (const Error& e) {
        // A column not written holds a value its field cannot read: the row
        // keeps the values written and that column its fault.
        if (e.Number != rt::errOverflow && e.Number != dbErrTypeMismatch) throw;
    }
    // Otherwise the row keeps the values written, which also covers a row that is gone by the time
    // it is read back.
    if (readAll) {
        faults.clear();
        for (size_t k = 0; k < readIndex.size(); ++k) written[readIndex[k]] = stored[k];
    }
    size_t row;
    if (editMode == adEditAdd) {
        // A new row goes to the end of view without being tested by the filter: with three rows
        // shown it gets position 3. The next applyFilter decides whether it stays.
        row = rows.append();
        view.push_back(row);
        pos = static_cast<long>(view.size()) - 1;
    } else {
        row = currentRow();
    }
    for (size_t k = 0; k < written.size(); ++k) rows.setValue(row, k, written[k]);
    rows.setRowId(row, rowId);
    rows.setFaults(row, std::move(faults));
    editMode = adEditNone;
    pending.clear();
    changed.clear();
}

// ---- Recordset -------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() {
    // An edit still pending when the recordset goes is dropped, as ADO does.
    d->editMode = adEditNone;
    // Released here, in the body, so that the cursor goes before the connection pointer whatever
    // the order of the members.
    d->cursor.reset();
}

RecordsetPtr Recordset::Create() { return RecordsetPtr(new Recordset()); }

void Recordset::Open(const std::string& source, const ConnectionPtr& activeConnection, CursorTypeEnum cursorType,
                     LockTypeEnum lockType, long options) {
    d->guarded([&] {
        if (d->open) raise(adErrObjectOpen, "Operation is not allowed when the object is open.");
        if (!activeConnection)
            raise(adErrInvalidConnection,
                  "The connection cannot be used to perform this operation. It is either "
                  "closed or invalid in this context.");
        d->conn = activeConnection;
        d->source = source;
        d->cursorType = cursorType == adOpenUnspecified ? adOpenForwardOnly : cursorType;
        d->lockType = lockType == adLockUnspecified ? adLockReadOnly : lockType;
        d->options = options;
        // A filter is compiled against the columns of its result, so one left from an earlier
        // opening must not test the rows of the new query.
        d->filter.clear();
        d->compiledFilter.reset();
        d->run();
    });
}

void Recordset::Close() {
    d->guarded([&] {
        d->requireOpen();
        // Close neither writes nor drops a pending edit: Update or CancelUpdate must come first.
        if (d->editMode != adEditNone) raise(adErrIllegalOperation, "Operation is not allowed in this context.");
        d->cursor.reset();
        d->rows.reset(0);
        d->view.clear();
        d->streaming = false;
        d->open = false;
    });
}

long Recordset::State() const { return d->open ? adStateOpen : adStateClosed; }

bool Recordset::EOF_() const {
    d->requireOpen();
    if (d->editMode == adEditAdd) return false;
    if (d->streaming) return d->atEnd;
    return d->view.empty() || d->pos >= static_cast<long>(d->view.size());
}

bool Recordset::BOF_() const {
    d->requireOpen();
    if (d->editMode == adEditAdd) return false;
    if (d->streaming) return d->atEnd && d->streamed == 0;
    return d->view.empty() || d->pos < 0;
}

void Recordset::MoveNext() {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) {
            if (d->atEnd) raiseNoCurrent();
            // Each step of a stream reads from the connection, so it must still be open; stored
            // rows can be moved through without this check.
            d->conn->d->requireOpen();
            d->atEnd = !d->cursor->next();
            if (!d->atEnd) ++d->streamed;
            return;
        }
        if (d->currentDeleted) {
            d->currentDeleted = false;  // the row after the deleted one is already in place
            return;
        }
        // EOF is one past the last row: with three rows pos runs 0, 1, 2, 3, and a further move
        // from 3 raises. From BOF, which is -1, the step leads to the first row.
        if (d->pos >= static_cast<long>(d->view.size())) raiseNoCurrent();
        ++d->pos;
    });
}

void Recordset::MovePrevious() {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) raiseBackward();
        if (d->pos < 0) raiseNoCurrent();
        // No correction is needed going back: after the row at position 2 is deleted, pos 2 is the
        // row that followed it, and one step down gives 1, the row before it.
        d->currentDeleted = false;
        --d->pos;
    });
}

void Recordset::MoveFirst() {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) {
            if (d->atEnd && d->streamed == 0) raiseNoCurrent();  // an empty recordset, as ADO
            if (d->streamed <= 1) return;                        // still on the first row
            d->run();                                            // a forward-only cursor runs its query again
            return;
        }
        if (d->view.empty()) raiseNoCurrent();  // an empty recordset, as ADO
        d->currentDeleted = false;
        d->pos = 0;
    });
}

void Recordset::MoveLast() {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) raiseBackward();
        if (d->view.empty()) raiseNoCurrent();
        d->currentDeleted = false;
        d->pos = static_cast<long>(d->view.size()) - 1;
    });
}

void Recordset::Move(long numRecords) {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) {
            if (numRecords < 0) raiseBackward();
            for (long i = 0; i < numRecords; ++i) MoveNext();
            return;
        }
        long n = static_cast<long>(d->view.size());
        // After a delete pos already stands on the next row, so a forward move counts one less:
        // with the row at position 2 deleted, a move by 1 gives 2 + 1 - 1 = 2. The result is then
        // held between -1 (BOF) and n (EOF), so a move too far does not raise here.
        long p = d->pos + numRecords - (d->currentDeleted && numRecords > 0 ? 1 : 0);
        d->currentDeleted = false;
        d->pos = p < -1 ? -1 : (p > n ? n : p);
    });
}

long Recordset::RecordCount() const {
    d->requireOpen();
    // The count of a stream is not known before its end, so -1 stands for unknown.
    if (d->streaming) return -1;
    return static_cast<long>(d->view.size());
}

long Recordset::AbsolutePosition() const {
    d->requireOpen();
    if (d->streaming) return -1;  // adPosUnknown
    // An empty view is at BOF and EOF alike; BOF is asked first, so the answer is then -2.
    if (BOF_()) return -2;        // adPosBOF
    if (EOF_()) return -3;        // adPosEOF
    return d->pos + 1;
}

long Recordset::FieldCount() const {
    d->requireOpen();
    return static_cast<long>(d->cols().columns.size());
}

Field Recordset::Fields(long index) const {
    return d->guarded([&] {
        d->requireOpen();
        if (index < 0 || index >= static_cast<long>(d->cols().columns.size()))
            raise(adErrItemNotFound,
                  "Item cannot be found in the collection corresponding to the requested name or "
                  "ordinal.");
        return Field(const_cast<Recordset*>(this), static_cast<int>(index));
    });
}

Field Recordset::Fields(const std::string& name) const {
    return d->guarded([&] {
        d->requireOpen();
        int i = d->cols().indexOf(name);
        if (i < 0)
            raise(adErrItemNotFound,
                  "Item cannot be found in the collection corresponding to the requested name or "
                  "ordinal.");
        return Field(const_cast<Recordset*>(this), i);
    });
}

void Recordset::AddNew() {
    d->guarded([&] {
        d->requireUpdatable();
        d->commitEdit();
        // Taken after commitEdit, which may itself have appended a row and moved pos to it; this
        // is the place CancelUpdate goes back to.
        d->posBeforeAdd = d->pos;
        d->pending.assign(d->columns.columns.size(), rt::Variant::Null());
        // Only columns marked as changed go into the insert, so a field never set is left to the
        // database's default rather than written as Null.
        d->changed.assign(d->columns.columns.size(), false);
        d->editMode = adEditAdd;
    });
}

void Recordset::Update() {
    d->guarded([&] {
        d->requireOpen();
        if (d->editMode == adEditNone) return;
        d->commitEdit();
    });
}

void Recordset::CancelUpdate() {
    d->guarded([&] {
        d->requireOpen();
        if (d->editMode == adEditAdd) d->pos = d->posBeforeAdd;
        d->editMode = adEditNone;
        d->pending.clear();
        d->changed.clear();
    });
}

void Recordset::Delete() {
    d->guarded([&] {
        d->requireUpdatable();
        if (d->editMode == adEditAdd) {
            // The new row is not in the database yet, so dropping the pending values is all there
            // is to do.
            CancelUpdate();
            return;
        }
        d->requireCurrent();
        // An edit begun on this row is dropped, not written first.
        d->editMode = adEditNone;
        d->pending.clear();
        const size_t row = d->currentRow();
        // The database comes first: if this raises, the store and the view still show the row. A
        // row already gone there is taken out here just the same.
        d->conn->provider().deleteRow(d->baseTable, d->rows.rowId(row));
        d->rows.setDeleted(row);
        // The rows behind move up one place: view {0, 1, 2} with pos 1 becomes {0, 2}, and pos 1
        // now means store row 2. The flag set next keeps that row from counting as current until a
        // move.
        d->view.erase(d->view.begin() + d->pos);
        d->currentDeleted = true;
    });
}

EditModeEnum Recordset::EditMode() const {
    d->requireOpen();
    return d->editMode;
}

std::string Recordset::Filter() const { return d->filter; }

void Recordset::setFilter(const std::string& criteria) {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        // The filter tests stored rows, so a stream is read in first; rows it has already passed
        // are not brought back.
        d->materialize();
        if (criteria.find_first_not_of(' ') == std::string::npos) {
            d->compiledFilter.reset();
            d->filter.clear();
        } else {
            // Compiled before the text is kept, so criteria that raise leave the former filter and
            // its text in place.
            d->compiledFilter = std::make_unique<RecordsetFilter>(criteria, d->columns);
            d->filter = criteria;
        }
        d->applyFilter();
    });
}

rt::Variant Recordset::Bookmark() const {
    return d->guarded([&] {
        d->requireCurrent();
        if (d->streaming) raise(kNotUpdatable, "Current Recordset does not support bookmarks.");
        if (d->editMode == adEditAdd) raiseNoCurrent();
        // The bookmark is the store index plus one, not the position in view: store row 4 gives 5
        // wherever the filter puts it. It holds until the store is filled again. Being a Double,
        // it cannot be mistaken in Find for one of the adBookmark constants.
        return rt::Variant(static_cast<double>(d->view[static_cast<size_t>(d->pos)] + 1));
    });
}

// Looks the store row up in view, so the bookmark of a row since deleted or hidden by the filter
// raises instead of leading to a neighbour.
long Recordset::Impl::positionOf(const rt::Variant& bookmark) const {
    long row = rt::CLng(bookmark) - 1;
    for (size_t i = 0; i < view.size(); ++i)
        if (static_cast<long>(view[i]) == row) return static_cast<long>(i);
    raise(3001,
          "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one "
          "another.");
}

void Recordset::setBookmark(const rt::Variant& b) {
    d->guarded([&] {
        d->requireOpen();
        if (d->streaming) raise(kNotUpdatable, "Current Recordset does not support bookmarks.");
        d->commitEdit();
        d->pos = d->positionOf(b);
        d->currentDeleted = false;
    });
}

void Recordset::Find(const std::string& criteria, long skipRecords, SearchDirectionEnum searchDirection,
                     const rt::Variant& start) {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        if (d->streaming) {  // its rows from the current one on, held; the current row stays first
            d->materialize();
            d->applyFilter();
        }
        // These criteria are separate from the recordset's own filter and are tried only on the
        // rows in view.
        RecordsetFilter test(criteria, d->columns);
        std::vector<rt::Variant> values;
        auto matches = [&](long p) {
            d->rows.read(d->view[static_cast<size_t>(p)], values);
            return test.matches(values);
        };
        bool forward = searchDirection != adSearchBackward;
        long n = static_cast<long>(d->view.size());
        long from = d->pos;
        // After Delete the row after the deleted one is in place: a backward search starts before it.
        if (d->currentDeleted && !forward) --from;
        // Only an Integer or Long can be one of the adBookmark constants. A whole number that
        // matches none of them is still taken as a bookmark, while an Empty start means the
        // current position.
        bool constant = start.type() == rt::VarType::Integer || start.type() == rt::VarType::Long;
        if (constant && rt::CLng(start) == adBookmarkFirst)
            from = 0;
        else if (constant && rt::CLng(start) == adBookmarkLast)
            from = n - 1;
        else if (!start.isEmpty() && !(constant && rt::CLng(start) == adBookmarkCurrent))
            from = d->positionOf(start);
        // Skipping follows the direction of the search: from position 4 with one row to skip, it
        // begins at 5 going forward and at 3 going backward.
        from += forward ? skipRecords : -skipRecords;
        d->currentDeleted = false;
        if (forward) {
            // A start before the first row is brought up to it; one past the last row leaves
            // nothing to test and ends at EOF.
            for (long p = from < 0 ? 0 : from; p < n; ++p)
                if (matches(p)) {
                    d->pos = p;
                    return;
                }
            d->pos = n;  // EOF
        } else {
            for (long p = from >= n ? n - 1 : from; p >= 0; --p)
                if (matches(p)) {
                    d->pos = p;
                    return;
                }
            d->pos = -1;  // BOF
        }
    });
}

void Recordset::Requery() {
    d->guarded([&] {
        d->requireOpen();
        d->commitEdit();
        d->cursor.reset();
        d->run();
        // A stream opened again is unfiltered, so it is read into the store before the filter is
        // applied. The check of open is needed because run() leaves the recordset closed when the
        // source gives no rows to read.
        if (d->compiledFilter && d->open) {
            d->materialize();
            d->applyFilter();
        }
    });
}

CursorTypeEnum Recordset::CursorType() const { return d->cursorType; }
LockTypeEnum Recordset::LockType() const { return d->lockType; }
ConnectionPtr Recordset::ActiveConnection() const { return d->conn; }
std::string Recordset::Source() const { return d->source; }

}  // namespace ado
