// The login's tables in a new database: the starter administrator and its
// group, its password stored only as a hash.
#include <gtest/gtest.h>

#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/TempDir.h"

namespace {

ado::ConnectionPtr OpenNew(const testsupport::TempDir& dir, const std::string& adminPassword) {
    db::CreateOptions options;
    options.adminPassword = adminPassword;
    db::CreateDatabase(dir.file("data.mdb"), options);
    auto conn = ado::Connection::Create();
    conn->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + dir.file("data.mdb") + ";");
    return conn;
}

rt::Variant First(const ado::ConnectionPtr& conn, const std::string& sql) {
    auto rs = conn->Execute(sql);
    return rs->EOF_() ? rt::Variant() : rs->Fields(0L).Value();
}

}  // namespace

TEST(UserTables, AdministratorWithTheGivenPasswordHashed) {
    testsupport::TempDir dir;
    auto conn = OpenNew(dir, "Rahasia");
    const std::string stored = rt::CStr(First(conn, "select Password from [User] where [User ID]='admin'"));
    EXPECT_TRUE(db::IsPasswordHash(stored));
    EXPECT_EQ(stored.find("Rahasia"), std::string::npos);
    EXPECT_TRUE(db::VerifyPassword(stored, "rahasia"));
    EXPECT_TRUE(db::VerifyPassword(stored, "RAHASIA"));
    EXPECT_FALSE(db::VerifyPassword(stored, "Rahasia "));
    EXPECT_FALSE(db::VerifyPassword(stored, ""));
    EXPECT_EQ(rt::CStr(First(conn, "select [group id] from [User Job] where [user id]='ADMIN'")), "ADM");
}

TEST(UserTables, WithoutAPasswordTheAdministratorCannotLogIn) {
    testsupport::TempDir dir;
    auto conn = OpenNew(dir, "");
    EXPECT_TRUE(First(conn, "select Password from [User] where [User ID]='ADMIN'").isNull());
}

TEST(PasswordHash, TextsThatAreNoHashNeverMatch) {
    db::UseCheapestHashingForTests(false);  // this case checks the real parameters
    for (const char* stored : {"", "unknown", "Rahasia", "RAHASIA", "$argon2id$broken"})
        EXPECT_FALSE(db::VerifyPassword(stored, "Rahasia")) << stored;
    const std::string a = db::HashPassword("Kopi");
    EXPECT_NE(a, db::HashPassword("Kopi"));  // salted
    // The program hashes with libsodium's interactive parameters (tests of
    // the program may ask for the cheapest ones; this suite never does).
    EXPECT_EQ(a.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u) << a;
    EXPECT_TRUE(db::VerifyPassword(a, "kopi"));
}
