/*
 * Sorts a failed till command into one worth running again or one to give up on. Run in the header
 * asks MayRunAgain about a failure, calls Pause between tries and ends in GiveUp, which logs and
 * then throws. KindOf feeds both decisions, so a failure rewrapped by RaiseRefused is judged like
 * the database error behind it.
 */
#include "pos/till/store/TillRetry.h"

#include <random>
#include <thread>
#include <utility>

#include "core/framework/SharedConnection.h"
#include "pos/shell/startup/modError.h"

namespace TillRetry {

ado::ErrorKind KindOf(const std::exception& e) {
    if (const auto* kinded = dynamic_cast<const KindedError*>(&e)) return kinded->Kind;
    return ado::KindOf(e);
}

void RaiseRefused(long number, const std::string& description, const std::string& source) {
    throw KindedError(number, description, tol::LastErrorKind(), source, tol::gstrErrDescription);
}

bool MayRunAgain(const std::exception& e) {
    const ado::ErrorKind kind = KindOf(e);
    return kind == ado::ErrorKind::Conflict || kind == ado::ErrorKind::Busy || kind == ado::ErrorKind::Duplicate;
}

FileBusy::FileBusy(std::string number) : rt::Error(3218, modError::kBusyMessage), Number(std::move(number)) {}

void GiveUp(const std::string& number, const std::string& procedure, const std::exception& e) {
    std::string text = tol::ErrDescriptionOf(e) + " (nota " + number + ")";
    // A step's failure told in the till's words keeps the database's own
    // text beside it: the log is where that text is read.
    if (const auto* kinded = dynamic_cast<const KindedError*>(&e); kinded && !kinded->Detail.empty())
        text += ": " + kinded->Detail;
    // Logged before the throw, as neither exception raised below is given this text.
    modError::LogDetail(tol::ErrNumberOf(e), text, procedure, "TOLVANE");
    if (KindOf(e) == ado::ErrorKind::Busy) throw FileBusy(number);
    throw BillStamp::BillChanged(number);
}

void Pause(int attempt) {
    thread_local std::minstd_rand jitter(std::random_device{}());
    // Attempt 1 waits 2 to 6 ms, attempt 4 waits 8 to 27; attempt must be at least 1, as 0 would
    // divide by zero.
    const int ms = 2 * attempt + static_cast<int>(jitter() % static_cast<unsigned>(5 * attempt));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace TillRetry
