#pragma once
// Passwords are kept only as salted hashes (libsodium's crypto_pwhash_str).
// The login and the back-office gate accept a password in any letter case,
// so the text is upper-cased before it is hashed or checked.
#include <string>
#include "platform/Export.h"

namespace db {

// The hash of a password; raises rt::Error when it cannot be made.
TOL_API std::string HashPassword(const std::string& plain);
// True when plain (in any letter case) is the password of hash. An empty
// password, or a stored text that is no hash, never matches.
TOL_API bool VerifyPassword(const std::string& hash, const std::string& plain);
// True when the text has the form of a stored hash.
TOL_API bool IsPasswordHash(const std::string& text);

// For test programs only: hash with libsodium's cheapest parameters, so that
// a suite does not spend seconds on each hash. The program never calls it;
// a stored hash names its own parameters, so verifying works either way.
TOL_API void UseCheapestHashingForTests(bool on = true);

}  // namespace db
