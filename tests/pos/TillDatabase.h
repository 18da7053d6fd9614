#pragma once
// Stored password hashes for the tests (made once with libsodium's cheapest
// parameters, so that a test does not spend the hashing time), and a new
// database whose starter administrator ADMIN has the password "Rahasia".
#include <filesystem>
#include <string>

#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "tests/support/TempDir.h"

namespace tillhash {
// "Rahasia", "Supervisor" and "Kopi123" (hashed upper-cased, as the program does).
inline const std::string Rahasia =
    "$argon2id$v=19$m=8,t=1,p=1$J5jt/jqw4GxMJD8FmRY3AQ$DyW+jedsYAjA5fnGIrEOSKBDEY6TjSB9tkwqVABsAvA";
inline const std::string Supervisor =
    "$argon2id$v=19$m=8,t=1,p=1$zfo5jhLKhf6s722r2V1E0A$AHYk+c7X8o2RmtXuBKvjZqneSk3iwn6UtppHiGP4tAM";
inline const std::string Kopi123 =
    "$argon2id$v=19$m=8,t=1,p=1$fLs3pGbxmTGMme0z7cS2jA$Ib3TlIlcoPhGTULUjIKTw92SfQyTEWUq5t8ifuorMj4";
}  // namespace tillhash

// A new database file: a copy of the one the build made with tolbase-mkdb
// (NUVERO_TEMPLATE_DATABASE), or of one made once in this run without it.
inline void MakeNewDatabase(const std::string& path) {
    static testsupport::TempDir dir;
    static const std::string made = [] {
#ifdef NUVERO_TEMPLATE_DATABASE
        if (std::filesystem::is_regular_file(NUVERO_TEMPLATE_DATABASE)) return std::string(NUVERO_TEMPLATE_DATABASE);
#endif
        std::string p = dir.file("template.mdb");
        db::CreateDatabase(p);
        return p;
    }();
    std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
}

inline void MakeTillDatabase(const std::string& path) {
    MakeNewDatabase(path);
    auto conn = ado::Connection::Create();
    conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";");
    conn->Execute("UPDATE [User] SET [Password]='" + tillhash::Rahasia + "' WHERE [User ID]='ADMIN'");
    conn->Close();
}
