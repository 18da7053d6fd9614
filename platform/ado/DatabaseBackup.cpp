#include "platform/ado/DatabaseBackup.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/ado/Enums.h"
#include "platform/ado/Error.h"
#include "platform/win/OwnerOnly.h"

namespace ado {
namespace {

// Closes both ends whatever happens on the way.
struct Handles {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    ~Handles() {
        sqlite3_close_v2(target);
        sqlite3_close_v2(source);
    }
};

[[noreturn]] void fail(const std::string& why) { throw Error(dbErrFail, why, "Backup"); }

void copyPages(Handles& h, const std::string& sourceFile, const std::string& partFile) {
    if (sqlite3_open_v2(sourceFile.c_str(), &h.source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail("Could not open '" + sourceFile + "': " + sqlite3_errmsg(h.source));
    sqlite3_busy_timeout(h.source, 5000);
    if (sqlite3_open_v2(partFile.c_str(), &h.target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail("Could not write '" + partFile + "': " + sqlite3_errmsg(h.target));
    sqlite3_backup* backup = sqlite3_backup_init(h.target, "main", h.source, "main");
    if (!backup) fail(sqlite3_errmsg(h.target));
    int rc;
    // All pages in one step: a writer of another connection in between makes
    // the backup start over by itself, so the copy is one state of the file.
    do {
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) fail(std::string("Backup failed: ") + sqlite3_errstr(rc));
    // The copy is a file on its own, without a write-ahead log beside it.
    if (sqlite3_exec(h.target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(h.target));
}

}  // namespace

void BackupDatabase(const std::string& sourceFile, const std::string& targetFile) {
    struct stat sb;
    if (sourceFile.empty() || ::stat(sourceFile.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode))
        throw Error(dbErrFileNotFound, "Could not find file '" + sourceFile + "'.", "Backup");
    if (targetFile.empty()) fail("No backup file named.");
    const std::string part = targetFile + ".part";
    std::error_code ec;
    // The copy holds what the database holds: owner-only when new (it may be
    // typed onto a USB stick), or the mode of the copy it replaces without
    // the other accounts' rights (an earlier version left copies readable by all).
    if (!win::MakePartFile(part, targetFile) || !win::TakeAwayOthers(part)) {
        const std::string why = std::strerror(errno);
        std::filesystem::remove(part, ec);
        fail("Could not write '" + targetFile + "': " + why);
    }
    try {
        Handles h;
        copyPages(h, sourceFile, part);
    } catch (...) {
        std::filesystem::remove(part, ec);
        throw;
    }
    std::filesystem::rename(part, targetFile, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        fail("Could not write '" + targetFile + "'.");
    }
}

}  // namespace ado
