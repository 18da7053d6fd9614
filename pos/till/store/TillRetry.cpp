#include "pos/till/store/TillRetry.h"

#include <chrono>
#include <random>
#include <thread>

#include "core/framework/SharedConnection.h"
#include "platform/ado/Error.h"
#include "pos/shell/startup/modError.h"

namespace TillRetry {
namespace {

// The engines' codes of a conflict: PostgreSQL's SQLSTATE (a deadlock, a
// serialization failure, a unique key taken), SQLite's result codes (the
// file or a table busy, a unique or primary key taken).
bool ConflictCode(const std::string& sqlState, long native) {
    if (sqlState == "40P01" || sqlState == "40001" || sqlState == "23505") return true;
    const long primary = native & 0xff;
    constexpr long kBusy = 5, kLocked = 6, kUniqueKey = 2067, kPrimaryKey = 1555;
    return primary == kBusy || primary == kLocked || native == kUniqueKey || native == kPrimaryKey;
}

}  // namespace

bool IsConflict(ado::Connection& conn, const std::exception& e) {
    if (const auto* engine = dynamic_cast<const ado::Error*>(&e))
        return ConflictCode(engine->SQLState, engine->NativeError);
    const ado::Errors& recorded = conn.GetErrors();
    if (recorded.Count() == 0) return false;
    const ado::ErrorItem& last = recorded.Item(recorded.Count() - 1);
    return ConflictCode(last.SQLState, last.NativeError);
}

void GiveUp(const std::string& number, const std::string& procedure, const std::exception& e) {
    modError::LogDetail(tol::ErrNumberOf(e), tol::ErrDescriptionOf(e) + " (nota " + number + ")", procedure, "TOLVANE");
    throw BillStamp::BillChanged(number);
}

void Pause(int attempt) {
    thread_local std::minstd_rand jitter(std::random_device{}());
    const int ms = 2 * attempt + static_cast<int>(jitter() % (5 * attempt));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace TillRetry
