#pragma once
// The program from its start to its end: owner window, settings, skin
// pictures, database, splash screen, background, then login and sale screen
// in turn until the cashier quits.
#include <string>

namespace modMain {

// The program's entry; answers the exit status (0 after a normal quit).
int Main();

// Gives the program folder each skin picture it misses (back.gif, back2.gif,
// back3.gif, back4.gif, logo.bmp: built into the program, as the starter
// tolvane.ini is), owner-only; a picture already there keeps its bytes and
// loses what other accounts may do with it (the group keeps its rights), as
// the till's other files do. False when a missing one could not be written
// (its load reports it).
bool GiveSkinPictures();

// Adds one line to the activity log [SysLog] (till number, now, user, text).
void WriteSysLog(const std::string& text);

// Ends the program: every window closes and Main returns at once with
// exitCode, without running its remaining steps.
void End(int exitCode);
bool Ending();
// Forgets an end asked for earlier: the next run starts afresh (Main begins so).
void ClearEnd();

// Lets go of the database: the library's holder, the program's, then the
// shared connection itself (its close writes the log into the file).
void ReleaseDatabase();

}  // namespace modMain
