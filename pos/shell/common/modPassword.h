#pragma once
// Passwords are kept only as salted hashes (libsodium's crypto_pwhash_str).
// Both sides are upper-cased before hashing: the login and the back-office
// gate accept a password in any letter case.
#include <string>

namespace modPassword {

// The hash of a password; raises when the hash cannot be made.
std::string HashPassword(const std::string& plain);
// True when plain (in any letter case) is the password of hash. An empty
// password or a stored text that is no hash never matches.
bool VerifyPassword(const std::string& hash, const std::string& plain);
// True when the text is a hash made by HashPassword.
bool IsPasswordHash(const std::string& text);

}  // namespace modPassword
