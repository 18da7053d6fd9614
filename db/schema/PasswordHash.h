#pragma once
// Passwords are kept only as salted hashes (libsodium's crypto_pwhash_str).
// The login and the back-office gate accept a password in any letter case,
// so the text is upper-cased before it is hashed or checked.
#include <string>

namespace db {

// The hash of a password; raises rt::Error when it cannot be made.
std::string HashPassword(const std::string& plain);
// True when plain (in any letter case) is the password of hash. An empty
// password, or a stored text that is no hash, never matches.
bool VerifyPassword(const std::string& hash, const std::string& plain);
// True when the text has the form of a stored hash.
bool IsPasswordHash(const std::string& text);

}  // namespace db
