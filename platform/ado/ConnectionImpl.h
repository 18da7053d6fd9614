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
    // Runs a command text: a saved query called with arguments runs with them bound.
    std::unique_ptr<Cursor> run(const std::string& text, bool withRowId, long* affected, long options);
};

}  // namespace ado
