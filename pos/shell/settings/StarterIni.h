#pragma once
// The settings a new program folder starts with (resources/tolvane.ini, built
// into the program), so that a till started from its binary alone behaves as
// one started by the run script.
#include <string>

namespace modSetting {

// Writes the starter tolvane.ini into the program folder when there is none
// there; a file already there is never touched. The new file is its owner's
// only (it will hold the administrator's password hash). False when the file
// was missing and could not be written.
bool GiveStarterIni();

// The starter file's text.
const char* StarterIniText();

}  // namespace modSetting
