#pragma once
// Stored password hashes for the tests (made once with HashPassword, so that
// a test does not spend the hashing time), and a new database whose starter
// administrator ADMIN has the password "Rahasia".
#include <string>

#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"

namespace tillhash {
// "Rahasia", "Supervisor" and "Kopi123" (hashed upper-cased, as the program does).
inline const std::string Rahasia =
    "$argon2id$v=19$m=65536,t=2,p=1$vjDOUc9c1BpRNYFezJ2JEA$6Q/QACVT1NpJttbILMoIbSiYL10S/nCaH9672XU0kcw";
inline const std::string Supervisor =
    "$argon2id$v=19$m=65536,t=2,p=1$l41nHji1OmIlbeKG6j/xeA$QZjqblrp7iTOYmUpzY8CBWPwA4rDOTFGVwU04IItH+k";
inline const std::string Kopi123 =
    "$argon2id$v=19$m=65536,t=2,p=1$6TCswxLGmt7k6vQEirREJg$RoNs0YGs/D8FJmDTw96WERXLlu8Go7J28vWy2p2pb8U";
}  // namespace tillhash

inline void MakeTillDatabase(const std::string& path) {
    db::CreateDatabase(path);
    auto conn = ado::Connection::Create();
    conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";");
    conn->Execute("UPDATE [User] SET [Password]='" + tillhash::Rahasia + "' WHERE [User ID]='ADMIN'");
    conn->Close();
}
