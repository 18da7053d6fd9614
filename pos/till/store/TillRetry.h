#pragma once
// A till command that lost to another till's command on the same rows at the
// same moment (a deadlock, a serialization failure, a bill number stored
// meanwhile, a database file busy with another till's write) runs its whole
// transaction again, a few times. When it still cannot get through, the
// engine's text goes to the error log and the command is refused as one on a
// bill that another till changed (BillStamp::BillChanged): the cashier reads
// the till's own words, and the screen reloads the bill.
#include <exception>
#include <string>

#include "platform/ado/Connection.h"
#include "pos/till/store/BillStamp.h"

namespace TillRetry {

// How many times a command runs before it gives up.
constexpr int kTries = 5;

// Whether e (or, for an error passed on in other words, the error the
// connection recorded last) is such a conflict with another till.
bool IsConflict(ado::Connection& conn, const std::exception& e);

// Writes the detail to the log and raises BillChanged(number).
[[noreturn]] void GiveUp(const std::string& number, const std::string& procedure, const std::exception& e);

// Waits a moment before the next try, longer after each: two tills that
// collided do not meet again at once.
void Pause(int attempt);

// Runs command, which opens and commits its own transaction, again after a
// conflict. Inside a caller's transaction it runs once: the caller's
// transaction is the one to run again.
template <class F>
auto Run(ado::Connection& conn, const std::string& number, const std::string& procedure, F&& command) {
    const bool outermost = conn.TransactionLevel() == 0;
    for (int attempt = 1;; ++attempt) {
        conn.GetErrors().Clear();
        try {
            return command();
        } catch (const BillStamp::BillChanged&) {
            throw;
        } catch (const std::exception& e) {
            if (!outermost || !IsConflict(conn, e)) throw;
            if (attempt >= kTries) GiveUp(number, procedure, e);
        }
        Pause(attempt);
    }
}

}  // namespace TillRetry
