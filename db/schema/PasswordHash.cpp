/*
 * Makes and checks self-describing Argon2 password texts, folding letters with the same rt::UCase
 * on both sides, since a change to one side alone would stop stored hashes from matching.
 */
#include "db/schema/PasswordHash.h"

#include <sodium.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace db {
namespace {

void InitSodium() {
    // sodium_init returns 0 on the first start, 1 if already started and -1 on failure; the static
    // runs it once.
    static const bool ok = sodium_init() >= 0;
    if (!ok) rt::Raise(rt::errInvalidProcCall, "libsodium cannot start");
}

bool gCheapest = false;

}  // namespace

void UseCheapestHashingForTests(bool on) { gCheapest = on; }

std::string HashPassword(const std::string& plain) {
    InitSodium();
    const std::string folded = rt::UCase(plain);
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = gCheapest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = gCheapest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, folded.data(), folded.size(), ops, mem) != 0) rt::Raise(7, "Out of memory");
    return out;
}

bool IsPasswordHash(const std::string& text) {
    // crypto_pwhash_STRBYTES counts the closing zero, so a text of that many characters is already
    // too long.
    if (text.rfind("$argon2", 0) != 0 || text.size() >= crypto_pwhash_STRBYTES) return false;
    // A damaged line (a cut or edited hash) is no hash: its parameters, salt
    // and hash must all read back.
    InitSodium();
    // -1 means the text cannot be read; 0 and 1 only tell whether its parameters equal the
    // minimum, so hashes of either cost pass.
    return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != -1;
}

bool VerifyPassword(const std::string& hash, const std::string& plain) {
    if (plain.empty() || !IsPasswordHash(hash)) return false;
    InitSodium();
    const std::string folded = rt::UCase(plain);
    return crypto_pwhash_str_verify(hash.c_str(), folded.data(), folded.size()) == 0;
}

}  // namespace db
