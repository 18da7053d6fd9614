#pragma once
// The backup of a till's database on a PostgreSQL server: a pg_dump file
// (PostgreSQL's custom format, read back with pg_restore).
#include <string>
#include <vector>

#include "pos/shell/startup/DatabaseSetting.h"

namespace modBackup {

// What pg_dump is given, as a list of arguments (no shell reads them): the
// server, port, user and database of the setting and the file to write. No
// password: pg_dump reads it from the password file (PGPASSFILE) or ~/.pgpass.
std::vector<std::string> PgDumpArguments(const pos::DatabaseSetting& setting, const std::string& file);

// Dumps the server's database to target. It is written under a passing name
// beside target and renamed into place only when pg_dump succeeded, so a
// failed backup leaves no half file and keeps an older one of that name.
// Raises rt::Error with pg_dump's own message when it fails.
void DumpServerDatabase(const pos::DatabaseSetting& setting, const std::string& target);

}  // namespace modBackup
