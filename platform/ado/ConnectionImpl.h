#pragma once
// The inside of a Connection, shared with the Recordset (same module).
#include <memory>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"

namespace ado {

struct Connection::Impl {
    std::unique_ptr<Provider> provider = CreateSqliteProvider();
    bool onServer = false;  // the provider is PostgreSQL's
    std::string connectionString;
    CursorLocationEnum cursorLocation = adUseServer;
    long commandTimeout = 30;
    long level = 0;  // transaction nesting
    // The outermost commit raised: the transaction ended with it, and the
    // caller's rollback that follows finds nothing to undo.
    bool endedByCommit = false;
    bool open = false;
    Errors errors;

    // Puts a failure into Errors (the last failure only, as ADO keeps it).
    void record(const rt::Error& e);
    void requireOpen(long number = adErrObjectClosed) const;

    // Runs one operation of the connection: a failure goes into Errors and on to the caller.
    template <class F>
    decltype(auto) guarded(F&& f) {
        try {
            return f();
        } catch (const rt::Error& e) {
            record(e);
            throw;
        }
    }
    // Runs the commit of the current level. The outermost level's commit
    // that raises has ended the transaction all the same (Provider::
    // commitTransaction): the level follows the engine down to 0, so that
    // the next BeginTrans begins a transaction, whether or not the caller
    // rolls back first.
    template <class F>
    decltype(auto) committing(F&& f) {
        if (level != 1) return f();
        try {
            return f();
        } catch (...) {
            level = 0;
            endedByCommit = true;
            throw;
        }
    }
    // Runs a command text: a saved query called with arguments runs with them bound.
    std::unique_ptr<Cursor> run(const std::string& text, bool withRowId, long* affected, long options);
};

}  // namespace ado
