#pragma once
// Settings load and save, the database connection, the login check and the
// administrator gate.
#include <cstdint>
#include <string>

namespace modPOS {

// Fills the settings globals from tolvane.ini; answers True.
bool LoadSettings();
// Writes the settings globals back to tolvane.ini; answers True.
bool SaveSettings();

// Opens data.mdb in the program folder (a new one, with its starter rows,
// when it is missing) and lends the connection to the library. When it
// cannot be opened: the error report, and the program ends.
void OpenDatabase();

// A new till has no administrator password yet: asks the person setting it
// up for one (typed twice). It becomes the back-office password and, while
// no user can log in, the login password of the starter user ADMIN. False
// when none was given: the program cannot be used.
bool EnsureAdminPassword();

// True when the user exists and the password is theirs (any letter case).
bool CheckLogin(const std::string& userId, const std::string& password);
// Asks for the administrator password; True when it was typed.
bool CheckAdminPassword();
// The always-open gate.
bool AskAdminPass();

// "True" when a bill of that number exists, else "False".
std::string InvoiceNumberExists(const std::string& number);
// Shows the hourglass while the window system works through its events.
void YieldWithHourglass();
void NoOp();

}  // namespace modPOS
