#pragma once
// A till command that lost to another till's command on the same rows at the
// same moment (a deadlock, a serialization failure, a unique key taken
// meanwhile, a database file busy with another till's write) runs its whole
// transaction again, a few times, while the connection's wait
// (CommandTimeout) has not run out. When it still cannot get through, the
// database layer's text goes to the error log and the command is refused in
// the till's own words: a database file still busy as FileBusy (nothing
// changed: the cashier tries again), anything else as a bill that another
// till changed (BillStamp::BillChanged: the screen reloads the bill). The
// library shows no error box meanwhile for such a failure.
#include <chrono>
#include <exception>
#include <string>

#include "core/framework/Globals.h"
#include "platform/ado/Connection.h"
#include "platform/ado/EndOfWaits.h"
#include "platform/ado/Error.h"
#include "pos/till/store/BillStamp.h"

namespace TillRetry {

// How many times a command runs at most.
constexpr int kTries = 5;

// An error told in the command's own words that keeps the kind of the
// database error behind it (a library's Save that gave False, a step's
// failure passed on under its label).
struct KindedError : rt::Error {
    KindedError(long number, const std::string& description, ado::ErrorKind kind, const std::string& source = "",
                std::string detail = "")
        : rt::Error(number, description, source), Kind(kind), Detail(std::move(detail)) {}
    ado::ErrorKind Kind;
    std::string Detail;  // the database layer's text behind it, for the log ("" when the description is it)
};

// The kind of e: a database layer error's own, or the one a KindedError kept.
ado::ErrorKind KindOf(const std::exception& e);

// Raises a KindedError for a write the library refused just now (its Save
// gave False): the kind and the detail are the library's last error's.
[[noreturn]] void RaiseRefused(long number, const std::string& description, const std::string& source = "");

// Whether running the command again may get past e: another till's work
// was in the way (a conflict, a busy database file, or a unique key taken
// meanwhile).
bool MayRunAgain(const std::exception& e);

// Raised by GiveUp for a database file that stayed busy: nothing was
// written, and the bill on the screen is still what is stored. Its
// description is modError::kBusyMessage.
struct FileBusy : rt::Error {
    explicit FileBusy(std::string number);
    std::string Number;  // the bill the command was to act on
};

// Writes the detail to the log and raises FileBusy(number) for a busy
// database file, else BillChanged(number).
[[noreturn]] void GiveUp(const std::string& number, const std::string& procedure, const std::exception& e);

// Waits a moment before the next try, longer after each: two tills that
// collided do not meet again at once.
void Pause(int attempt);

// Runs command, which opens and commits its own transaction, again after
// such a failure. Inside a caller's transaction it runs once: the caller's
// transaction is the one to run again.
template <class F>
auto Run(ado::Connection& conn, const std::string& number, const std::string& procedure, F&& command) {
    tol::Globals::QuietConflicts quiet;
    const bool outermost = conn.TransactionLevel() == 0;
    const long wait = conn.CommandTimeout();  // 0: no end
    const auto deadline = wait > 0 ? std::chrono::steady_clock::now() + std::chrono::seconds(wait)
                                   : std::chrono::steady_clock::time_point::max();
    for (int attempt = 1;; ++attempt) {
        try {
            return command();
        } catch (const BillStamp::BillChanged&) {
            throw;
        } catch (const FileBusy&) {
            throw;
        } catch (const std::exception& e) {
            if (!outermost || !MayRunAgain(e)) throw;
            // The program's end cuts the waits short: the command is not run again.
            if (attempt >= kTries || std::chrono::steady_clock::now() >= deadline || ado::WaitsCut())
                GiveUp(number, procedure, e);
        }
        Pause(attempt);
    }
}

}  // namespace TillRetry
