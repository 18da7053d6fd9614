// The back office on a server needs no more than the grants the README gives
// a till's user. The run test_pos_pg_granted (TOLBASE_TEST_PG_GRANTED_USER=1,
// TillServerDatabase) runs the tests of every write and report of the back
// office with the till connected as a user who holds just those grants: the
// price manager, items, customers and the other lists, promotions, stock
// documents, users, settings, labels, the server's backup, the Excel export
// and import, the day's reports and its close (cash in and out, the delete of
// the transactions, the numbering reset). The first test here shows that the
// run does so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/Ini.h"
#include "pos/till/store/modBackup.h"
#include "tests/pos/DatabaseFixture.h"

namespace {

class GrantedUserTest : public DatabaseFixture {};

// The till's user reads and writes the rows, and may make no table.
TEST_F(GrantedUserTest, TheTillsServerUserMayWriteRowsButMakeNoTable) {
    const char* granted = std::getenv("TOLBASE_TEST_PG_GRANTED_USER");
    if (!testsupport::OnPostgres() || !granted || std::string(granted) != "1")
        GTEST_SKIP() << "the run whose till connects with the README's grants only";
    EXPECT_NE(win::GetPrivateProfileString("Database", "User", "", Ini()), "tolbase");
    Exec("INSERT INTO [Inventory Categories] ([Kode], [Category]) VALUES ('GR', 'Grant')");
    Exec("UPDATE [Inventory Categories] SET [Category] = 'Grant 2' WHERE [Kode] = 'GR'");
    EXPECT_EQ(rt::CStr(gAdoConnection->Execute("SELECT [Category] FROM [Inventory Categories] WHERE [Kode] = 'GR'")
                           ->Fields(0L)
                           .Value()),
              "Grant 2");
    Exec("DELETE FROM [Inventory Categories] WHERE [Kode] = 'GR'");
    try {
        Exec("CREATE TABLE [Coba Grant] ([Kode] TEXT(10))");
        ADD_FAILURE() << "a table was made";
    } catch (const ado::Error& e) {
        EXPECT_TRUE(ado::Unwritable(e)) << e.Description;
    }
}

// The server's backup made with the till's own user: pg_dump reads every
// table, counter and saved query with the grants the till has.
TEST_F(GrantedUserTest, TheServersBackupIsMadeWithTheTillsUser) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "pg_dump of a server database";
    rec_->QueueInput(dir_.file("harian"));
    EXPECT_TRUE(modBackup::mnBakDb_Click()) << rec_->Last().prompt;
    EXPECT_EQ(rec_->Last().prompt, "Backup database selesai:\n" + dir_.file("harian.dump"));
    ASSERT_TRUE(std::filesystem::exists(dir_.file("harian.dump")));
    EXPECT_GT(std::filesystem::file_size(dir_.file("harian.dump")), 0u);
}

}  // namespace
