#pragma once
// Settings load and save, the database connection, the login check and the
// administrator gate.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/win/Dialogs.h"

namespace modPOS {

// The login's password box takes this many characters; a new administrator
// password must fit it and have at least the minimum.
constexpr int PasswordMaxLength = 10;
// The login's user-id box takes this many characters.
constexpr int UserIdMaxLength = 10;
constexpr int AdminPasswordMinLength = 4;

// Fills the settings globals from tolvane.ini; answers True.
bool LoadSettings();
// Writes back to tolvane.ini the settings globals that changed since they
// were loaded or last saved, every such key even after one fails (a key no
// window changed stays in the file as it is); False when a key could not be
// written (a read-only file).
bool SaveSettings();
// Forgets what the settings were at load: the next save writes every key.
void ForgetLoadedSettings();

// The company's name and the receipt's three header lines, which the
// company record keeps as its name and address (Street, Suite, City State
// Zip Code).
struct CompanyLines {
    std::string name;
    std::string header[3];
};
// The lines the settings globals hold.
CompanyLines CompanyLinesInUse();
// Stores the lines in the company record in one transaction; a failure
// raises to the caller with nothing changed. False, storing nothing, without
// an open database.
bool SaveCompanyRecord(const CompanyLines& lines);

// Takes away what other accounts may do with tolvane.ini (the password
// hashes), data.mdb with its journal files, the backups of it that Backup
// Database names in the program folder (DB<day>.mdb, DB<day>.dump) and the
// program folder's drive C folder (the error log): a folder an earlier version made may have them
// readable by every account. The group keeps its rights
// (a group of till users sharing a folder).
void ProtectTillFiles();

// Opens the till's database (DatabaseSetting: data.mdb in the program folder,
// or the server's database that [Database] in tolvane.ini names) and lends
// the connection to the library. A missing file, or a server database
// without tables, makes a new till: the administrator password is asked,
// and the database is made with its starter rows; when no password is given
// or it cannot be stored, a box says so and the program ends. A server
// setting that cannot work (a password file others can read) and data.mdb
// on a network filesystem are refused with a box, and the program ends.
// When the database cannot be opened: the error report, and the program ends.
// An open database is brought up to date (UpgradeDatabase).
void OpenDatabase();
// The library's schema upgrade on the till's own connection (the library
// leaves a lent connection alone), so that a database of an older version
// gets every later step. A database that refuses the change (a read-only
// file, a server user without the right to alter the tables) is told in a
// box, and the till goes on as it is; a mend of the schema that the open
// left for a user who may make it (ado::Connection::MendWaiting) is told in
// the log alone.
void UpgradeDatabase();

// A new till has no administrator password yet: asks the person setting it
// up for one (typed twice). It becomes the back-office password and, while
// no user can log in, the login password of the starter user ADMIN, in both
// places or in neither. False when none was given or it could not be
// stored: the program cannot be used.
bool EnsureAdminPassword();

// Where the set-up dialogue (the new administrator password and what is said
// about it) shows its boxes: the terminal of a till started without a screen
// of its own. Null: the program's own port, as every other box.
void SetSetupDialogPort(std::shared_ptr<win::DialogPort> port);

// True when the user exists and the password is theirs (any letter case).
// A failure of the database raises to the caller, which tells it: a password
// is never taken for wrong because the users could not be read.
bool CheckLogin(const std::string& userId, const std::string& password);
// Asks for the administrator password; True when it was typed.
bool CheckAdminPassword();
// The always-open gate.
bool AskAdminPass();

// The company preference "Invoice Number" as a number (0 when it is none).
int32_t GetLastInvoiceNumber();
// The first bill number from number on that no bill has: each number found
// taken moves the preference "Invoice Number" one on, says so, and is tried
// again with that number.
int32_t NextFreeInvoiceNumber(int32_t number);

// "True" when a bill of that number exists, else "False".
std::string InvoiceNumberExists(const std::string& number);
// Shows the hourglass while the window system works through its events.
void YieldWithHourglass();
void NoOp();

}  // namespace modPOS
