#pragma once
// The Jet functions that statements call (IIf, Nz, Format, Val, Left, Year,
// CLng, Round...), registered on an SQLite connection as jet_<name>; the
// translator renames the calls. Now(), Date() and Time() read the program's
// clock (rt::Now), so tests that fix the clock fix them too.
#include <sqlite3.h>

namespace ado {

void RegisterJetFunctions(sqlite3* db);

}  // namespace ado
