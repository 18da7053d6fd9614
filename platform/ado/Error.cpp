/*
 * Sorts a caught exception by casting it to this layer's Error; an exception of another class gets
 * the neutral answer, Other or false.
 */
#include "platform/ado/Error.h"

#include <sqlite3.h>

#include "platform/runtime/Strings.h"

namespace ado {

ErrorKind KindOf(const std::exception& e) {
    auto* err = dynamic_cast<const Error*>(&e);
    return err ? err->Kind : ErrorKind::Other;
}

bool WrittenLaterTo(const std::exception& e, const std::string& table) {
    auto* err = dynamic_cast<const Error*>(&e);
    return err && !err->WrittenLater.empty() && rt::EqualsNoCase(err->WrittenLater, table);
}

bool Unwritable(const std::exception& e) {
    auto* err = dynamic_cast<const Error*>(&e);
    if (!err) return false;
    // The server: insufficient_privilege, read_only_sql_transaction.
    if (err->SQLState == "42501" || err->SQLState == "25006") return true;
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED is 1032, and
    // 1032 & 0xFF gives 8, SQLITE_READONLY.
    switch (err->NativeError & 0xFF) {  // SQLite's result code (the server leaves it 0)
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

}  // namespace ado
