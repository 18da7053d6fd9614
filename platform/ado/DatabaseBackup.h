#pragma once
// A consistent copy of a live database file, taken with SQLite's online
// backup while the program (and other tills) keep working on it. The copy is
// written beside the target under a passing name and renamed into place only
// when whole, so a failed backup leaves no half file and keeps an older
// backup of that name as it was.
#include <string>

#include "platform/Export.h"

namespace ado {

// Copies the database at sourceFile to targetFile (replaced when there).
// Raises ado::Error with the reason when the source cannot be read or the
// target cannot be written.
TOL_API void BackupDatabase(const std::string& sourceFile, const std::string& targetFile);

}  // namespace ado
