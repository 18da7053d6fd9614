// Which database a till opens: the [Database] section of its tolvane.ini,
// the password file's modes, and data.mdb refused on a network filesystem.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "pos/shell/startup/Connect.h"
#include "pos/shell/startup/DatabaseSetting.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillDatabase.h"

// Checks how the [Database] section decides between the local data.mdb and a PostgreSQL server,
// and which settings are refused. Each test writes the ini text first, because the connection
// string, the setting's Problem() and OpenDatabase all follow from it. Problem() answers an empty
// text when the setting is usable and otherwise the reason, which OpenDatabase shows in a box
// before ending the start. The network filesystem check stands apart: it takes a folder and, if
// wanted, a filesystem type number.
class DatabaseSettingTest : public ShellFixture {
protected:
    void WritePasswordFile(mode_t mode) const {
        std::ofstream(dir_.file("pgpass")) << "*:*:*:kasir:rahasia\n";
        // Set explicitly because the mode of a newly created file depends on the umask. After a
        // 0400 case the rewrite may fail quietly for an ordinary user, but the old text stays and
        // the owner can still change the mode.
        chmod(dir_.file("pgpass").c_str(), mode);
    }
    // PasswordFile is relative here; the tests expect it to be resolved against the test's own
    // folder.
    static constexpr const char* kServer =
        "[Database]\nServer=db.toko\nPort=5433\nName=tolvane\nUser=kasir\nPasswordFile=pgpass\n";
};

TEST_F(DatabaseSettingTest, WithoutAServerTheTillOpensDataMdb) {
    // An empty Server counts the same as no section at all, even when Name is filled in.
    for (const char* ini : {"", "[Database]\nServer=\nName=tolvane\n"}) {
        WriteIniText(ini);
        const std::string s = pos::Connect::BuildDefaultConnectionString();
        EXPECT_EQ(s.rfind("Provider=Microsoft.Jet.OLEDB.4.0;", 0), 0u) << ini;
        EXPECT_NE(s.find("\\data.mdb;"), std::string::npos) << ini;
        EXPECT_FALSE(pos::DatabaseSetting::Read().OnServer()) << ini;
    }
}

TEST_F(DatabaseSettingTest, AServerSettingGivesThePostgresConnection) {
    WriteIniText(kServer);
    // This test never writes pgpass, so building the string only resolves the path; the file
    // itself is judged by Problem().
    EXPECT_EQ(pos::Connect::BuildDefaultConnectionString(),
              "Provider=PostgreSQL;Host=db.toko;Port=5433;Database=tolvane;User ID=kasir;Password File=" +
                  dir_.file("pgpass"));
    // Without a password file libpq reads ~/.pgpass; without a port its default.
    WriteIniText("[Database]\nServer=/run/postgresql\nName=tolvane\nUser=kasir\n");
    // Port and Password File are left out entirely when not set, rather than written with empty
    // values.
    EXPECT_EQ(pos::Connect::BuildDefaultConnectionString(),
              "Provider=PostgreSQL;Host=/run/postgresql;Database=tolvane;User ID=kasir");
    EXPECT_EQ(pos::DatabaseSetting::Read().Problem(), "");
}

TEST_F(DatabaseSettingTest, APasswordFileOthersCanReadIsRefused) {
    WriteIniText(kServer);
    const struct {
        mode_t mode;
        // Access for the owner alone passes. A read bit for the group (0640) or for others (0604)
        // is enough to refuse.
        bool refused;
    } cases[] = {{0600, false}, {0400, false}, {0640, true}, {0604, true}, {0660, true}, {0644, true}};
    for (const auto& c : cases) {
        WritePasswordFile(c.mode);
        const std::string problem = pos::DatabaseSetting::Read().Problem();
        EXPECT_EQ(!problem.empty(), c.refused) << std::oct << c.mode << ": " << problem;
        if (c.refused) {
            EXPECT_NE(problem.find("dapat dibaca pengguna lain"), std::string::npos) << problem;
        }
    }
    // The ini still names pgpass, so a missing file is a problem of its own, told in different
    // words from a readable one.
    std::filesystem::remove(dir_.file("pgpass"));
    EXPECT_NE(pos::DatabaseSetting::Read().Problem().find("tidak ada"), std::string::npos);
    // No PasswordFile is named here, so the missing Name is what gets reported.
    WriteIniText("[Database]\nServer=db.toko\nUser=kasir\n");
    EXPECT_NE(pos::DatabaseSetting::Read().Problem().find("Name"), std::string::npos);
}

// A refused setting ends the start before anything is opened or made; the
// box says why and shows no password.
TEST_F(DatabaseSettingTest, OpenDatabaseRefusesAReadablePasswordFile) {
    WriteIniText(kServer);
    WritePasswordFile(0644);
    modPOS::OpenDatabase();
    // OpenDatabase reports the refusal through the ending flag and one box, not by an exception,
    // so a caller has to look at Ending() before going on.
    EXPECT_TRUE(modMain::Ending());
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find(dir_.file("pgpass") + " dapat dibaca pengguna lain"), std::string::npos)
        << rec_->Last().prompt;
    // "rahasia" is the password WritePasswordFile put in the file; the box may name the path but
    // not the contents.
    EXPECT_EQ(rec_->Last().prompt.find("rahasia"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("data.mdb")));
}

TEST_F(DatabaseSettingTest, DataMdbOnANetworkFilesystemIsRefusedNamingTheServerSetting) {
    EXPECT_EQ(pos::RefuseNetworkDatabase(dir_.path()), "");  // the tests' temporary folder is local
    // Passing the type number lets one path be judged as different filesystems without mounting
    // any: this number is accepted, the next one refused.
    EXPECT_EQ(pos::RefuseNetworkDatabase("/srv/kasir", 0xEF53), "");
    const std::string refusal = pos::RefuseNetworkDatabase("/srv/kasir", 0x65735546);
    EXPECT_NE(refusal.find("/srv/kasir"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("FUSE (sshfs)"), std::string::npos) << refusal;
    // The refusal names the ini file and the Server key, so the reader learns where to switch to a
    // server.
    EXPECT_NE(refusal.find("[Database] file " + Ini()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Server"), std::string::npos) << refusal;
}
