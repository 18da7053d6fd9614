/*
 * Ties a connection's transaction to a scope through open_, which decides whether a commit or
 * rollback reaches the connection.
 */
#include "platform/ado/Transaction.h"

#include "platform/runtime/Log.h"

namespace ado {

Transaction::Transaction(Connection& conn, bool begin) : conn_(conn), open_(begin) {
    if (begin) conn_.BeginTrans();
}

Transaction::~Transaction() { Rollback(); }

void Transaction::Commit() {
    if (!open_) return;
    conn_.CommitTrans();
    // Cleared only once CommitTrans returns, so a commit that throws still gets rolled back by the
    // destructor.
    open_ = false;
}

std::vector<RecordsetPtr> Transaction::CommitReading(const std::vector<std::string>& queries) {
    if (!open_) return conn_.ExecuteBatch(queries);
    std::vector<RecordsetPtr> read = conn_.CommitTransReading(queries);
    open_ = false;
    return read;
}

void Transaction::Rollback() noexcept {
    if (!open_) return;
    // Cleared before the attempt, so the destructor does not repeat a rollback that failed.
    open_ = false;
    try {
        conn_.RollbackTrans();
    } catch (const std::exception& e) {
        rt::LogDropped("rollback after a failed command", e);
    }
}

}  // namespace ado
