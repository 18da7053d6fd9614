// [User] and [User Job] as the library's User and UserJob classes make them,
// with the starter administrator, beside the rows the till writes with its
// own statements.
#include "core/security/User.h"
#include "core/security/UserJob.h"
#include "db/schema/PasswordHash.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::User;
using tol::UserJob;

using UserClasses = fwtest::FrameworkDb;

TEST_F(UserClasses, TheStarterAdministratorLoadsThroughTheClasses) {
    User admin;
    ASSERT_TRUE(admin.Load(rt::Variant("ADMIN")));
    EXPECT_EQ(admin.Username(), "Administrator");
    EXPECT_EQ(admin.path_image(), "");  // Null in the starter row

    auto jobs = UserJob().LoadList(" WHERE a.[User ID]='ADMIN'");
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->Count(), 1);
    auto job = jobs->Item(1);
    EXPECT_EQ(job->GroupID(), "ADM");
    EXPECT_GT(job->ID(), 0);
    EXPECT_EQ(jobs->Key(*job), ":" + std::to_string(job->ID()));
}

TEST_F(UserClasses, MembershipsTheTillInsertsAreNumberedByTheDatabase) {
    // The till's user form names only the user and the group.
    Exec("INSERT INTO [user job] ([user id], [group id]) VALUES ('KASIR1', 'KSR')");
    Exec("INSERT INTO [User job] ([user id], [group id]) VALUES ('KASIR1', 'SPV')");
    UserJob mine;  // one added through the class gets a number of its own too
    mine.setID(0);
    mine.setUserID("KASIR1");
    mine.setGroupID("ADM");
    ASSERT_TRUE(mine.Save());

    auto jobs = UserJob().LoadList(" WHERE a.[User ID]='KASIR1' ORDER BY a.[ID]");
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->Count(), 3);
    EXPECT_EQ(jobs->Item(3)->ID(), mine.ID());
    EXPECT_EQ(jobs->Item(3)->GroupID(), "ADM");
    EXPECT_LT(jobs->Item(1)->ID(), jobs->Item(2)->ID());
    EXPECT_LT(jobs->Item(2)->ID(), mine.ID());
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(UserClasses, AUserIdIsTakenOnceInAnyLetterCase) {
    User twin;
    twin.setUserID("admin");
    twin.setUsername("Second");
    EXPECT_FALSE(twin.Save());
    EXPECT_EQ(Boxes().Count(), 1u);
    EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail("User", "Save")), std::string::npos);
    EXPECT_EQ(rt::CLng(Scalar("select count(*) from [User]")), 1);
}

TEST_F(UserClasses, ThePasswordIsStoredAsTheCallerGivesIt) {
    // The program hands the class only the hash; the login checks a typed
    // password against it in any letter case.
    User kasir;
    kasir.setUserID("KASIR1");
    kasir.setUsername("Kasir Satu");
    kasir.setPassword(db::HashPassword("Kopi123"));
    ASSERT_TRUE(kasir.Save());
    const std::string stored = rt::CStr(Scalar("select [password] from [user] where [user id]='kasir1'"));
    EXPECT_EQ(stored, kasir.Password());
    EXPECT_TRUE(db::VerifyPassword(stored, "kopi123"));
}

}  // namespace
