#pragma once
// The check of a user's password outside the login, and the user it accepted.
#include <string>

namespace modUser {

// Set only by UserOk: the user id and the password it accepted (kept in
// memory for the run, never written anywhere).
extern std::string gReceiptBy;
extern std::string gUserPassword;

// True when the user exists and the password is theirs (any letter case).
// A failing read is reported under "UserOk" and answers False.
bool UserOk(const std::string& id, const std::string& password);

}  // namespace modUser
