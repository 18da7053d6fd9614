#pragma once
// One multi-row command done whole or not at all. A Transaction begins on
// its connection (nested inside one already open, as a savepoint), Commit
// makes the work stand, and leaving the scope without Commit (an error on the
// way) rolls it back. InTransaction runs a function that way and passes its
// error on after the rollback.
//
//     ado::InTransaction(conn, [&] {
//         conn.Execute("UPDATE [Invoice] SET Paid=True WHERE ...");
//         conn.Execute("UPDATE [FB Room] SET ...");
//     });
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Export.h"
#include "platform/ado/Connection.h"

namespace ado {

class TOL_API Transaction {
public:
    // begin False: the caller's own transaction holds the work (a Save
    // called with bolStartTran False); Commit and the rollback do nothing.
    explicit Transaction(Connection& conn, bool begin = true);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Connection::CommitTransReading: the queries' recordsets, read with the
    // commit. Begun with begin False, it only runs them.
    std::vector<RecordsetPtr> CommitReading(const std::vector<std::string>& queries);
    // Rolls back now (nothing when committed or not begun). A failing
    // rollback is passed over: the error that caused it is the one to report.
    void Rollback() noexcept;

private:
    Connection& conn_;
    bool open_;
};

template <class F>
auto InTransaction(Connection& conn, F&& work) {
    Transaction tx(conn);
    if constexpr (std::is_void_v<decltype(work())>) {
        std::forward<F>(work)();
        tx.Commit();
    } else {
        auto result = std::forward<F>(work)();
        tx.Commit();
        return result;
    }
}

}  // namespace ado
