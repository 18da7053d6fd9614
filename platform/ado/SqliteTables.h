#pragma once
// The tables of an SQLite database file, read without changing the file:
// the file is opened read-only, so its journal mode and its bytes stay as
// they are (a file of another program is looked at, never converted).
#include <string>
#include <vector>

#include "platform/ado/Error.h"

namespace ado {

// The file starts as every SQLite database does (SQLite itself would take an
// empty file for a new database and write one into it).
bool IsSqliteDatabaseFile(const std::string& path);
// The error of a file that is no database.
Error UnrecognizedDatabase(const std::string& path);

// The names of the file's tables. Raises an ado error when the file is no
// SQLite database or cannot be read.
std::vector<std::string> SqliteTablesOf(const std::string& path);

}  // namespace ado
