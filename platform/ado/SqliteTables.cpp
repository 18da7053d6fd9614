/*
 * Checks a file's first bytes before SQLite sees it, then lists the table names in its schema over
 * a connection that lives for one call. A failure leaves as an ado Error, and the statement and
 * connection are released on both ways out.
 */
#include "platform/ado/SqliteTables.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "platform/ado/Enums.h"

namespace ado {

bool IsSqliteDatabaseFile(const std::string& path) {
    static const char kHeader[] = "SQLite format 3";  // with its closing NUL: 16 bytes
    char head[sizeof kHeader] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // A file shorter than 16 bytes, an empty one included, fails on the length alone.
    return n == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0;
}

Error UnrecognizedDatabase(const std::string& path) {
    return Error(dbErrFail, "Unrecognized database format '" + path + "'.", "SQLite");
}

std::vector<std::string> SqliteTablesOf(const std::string& path) {
    if (!IsSqliteDatabaseFile(path)) throw UnrecognizedDatabase(path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) {
        // Waits up to five seconds on another connection's lock before giving up as busy.
        sqlite3_busy_timeout(db, 5000);
        rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
    }
    std::vector<std::string> tables;
    // SQLITE_OK from the prepare lets the first step run; a failed open or prepare skips the loop
    // and reaches the error branch below.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    if (rc != SQLITE_DONE) {
        // The message is read before the close because its text belongs to the connection.
        Error e(dbErrFail, db ? sqlite3_errmsg(db) : "out of memory", "SQLite");
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        throw e;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return tables;
}

}  // namespace ado
