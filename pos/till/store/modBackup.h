#pragma once
// "Backup Database" of the sale screen's settings menu: the live database
// copied, while the program runs, to the file the person names.
#include <string>

#include "platform/runtime/DateTime.h"

namespace modBackup {

// The answer offered: the program folder, "\DB" and the day as YYYYMMDD.
std::string DefaultBackupAnswer(const rt::DateTime& today);

// Asks "File data akan di backup denga nama:"; an empty answer (or Cancel)
// ends the command. Otherwise the shared connection's database is copied to
// the answer followed by ".mdb" (a till on a server: pg_dump's file, the
// answer followed by ".dump") and a box says whether it worked. True when
// a backup was written.
bool mnBakDb_Click();

}  // namespace modBackup
