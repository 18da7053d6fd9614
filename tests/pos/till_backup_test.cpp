// The database backup taken while the till runs, and the Help menu's updater.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ado/DatabaseBackup.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/store/modBackup.h"
#include "pos/till/screen/modHelp.h"
#include "tests/pos/TillBillFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

class BackupTest : public TillBillFixture {
protected:
    void TearDown() override {
        rt::SetClock(std::nullopt);
        TillBillFixture::TearDown();
    }
    static long Count(const ado::ConnectionPtr& conn, const std::string& sql) {
        return rt::CLng(conn->Execute(sql)->Fields(0L).Value());
    }
};

TEST_F(BackupTest, DefaultAnswerCopiesEveryRowWhileOpen) {
    rt::SetClock(rt::DateTime::fromParts(2005, 1, 31, 10, 0, 0));
    for (int i = 0; i < 500; ++i)
        Exec("INSERT INTO Inventory ([Item Number], Description) VALUES ('B" + std::to_string(i) + "', 'Barang')");
    ado::Transaction open(*gAdoConnection);  // a write under way on the live connection is not in the copy
    Exec("INSERT INTO Inventory ([Item Number]) VALUES ('BELUM')");
    EXPECT_TRUE(modBackup::mnBakDb_Click());
    open.Rollback();
    EXPECT_EQ(rec_->Shown().front().defaultText, win::ProgramFolder() + "\\DB20050131");
    EXPECT_EQ(rec_->Last().prompt, "Backup database selesai:\n" + dir_.file("DB20050131.mdb"));
    auto copy = ado::Connection::Create();
    copy->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + dir_.file("DB20050131.mdb") + ";");
    EXPECT_EQ(Count(copy, "select count(1) from Inventory"), 502);
    EXPECT_EQ(Count(copy, "select count(1) from Inventory where [Item Number]='BELUM'"), 0);
    EXPECT_EQ(Count(copy, "select count(1) from [User]"), Count(gAdoConnection, "select count(1) from [User]"));
}

TEST_F(BackupTest, NamesAndFailures) {
    rec_->QueueInputCancel();
    EXPECT_FALSE(modBackup::mnBakDb_Click());
    EXPECT_EQ(rec_->Count(), 1u);  // the question only
    rec_->QueueInput(dir_.file("my backup.mdb"));  // blanks and ".mdb" typed: the name as typed, then ".mdb"
    EXPECT_TRUE(modBackup::mnBakDb_Click());
    EXPECT_TRUE(std::filesystem::exists(dir_.file("my backup.mdb.mdb")));
    rec_->QueueInput(dir_.file("no such folder/x"));
    EXPECT_FALSE(modBackup::mnBakDb_Click());
    EXPECT_EQ(rec_->Last().prompt.rfind("Backup database gagal:", 0), 0u) << rec_->Last().prompt;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("no such folder")));
}

TEST_F(BackupTest, FailedBackupKeepsTheOlderCopy) {
    const std::string target = dir_.file("old.mdb");
    { std::ofstream(target) << "older backup"; }
    EXPECT_THROW(ado::BackupDatabase(dir_.file("missing.mdb"), target), ado::Error);
    EXPECT_EQ(ReadFile(target), "older backup");
}

// The updater started in place of the real one: its name and arguments.
std::string gStarted;
bool RecordStart(const std::string& program, const std::vector<std::string>& args) {
    gStarted = program;
    for (const auto& a : args) gStarted += "|" + a;
    return true;
}

class UpdateTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        gStarted.clear();
        modHelp::SetStarter(&RecordStart);
    }
    void TearDown() override {
        modHelp::SetStarter(nullptr);
        BackupTest::TearDown();
    }
    testsupport::ScopedEnv path_{"PATH", ""};  // no desktop opener: the folder's opening is said instead
};

TEST_F(UpdateTest, NoAnswerStartsNothing) {
    { std::ofstream(dir_.file("updater")) << "#!/bin/sh\n"; }
    modSetting::WriteIni("POS", "Updater", std::string("updater"));
    rec_->QueueAnswer(win::vbNo);
    EXPECT_FALSE(modHelp::mnDnUpdate_Click());
    EXPECT_EQ(gStarted, "");
}

TEST_F(UpdateTest, NoUpdaterInstalledIsSaid) {
    rec_->QueueAnswer(win::vbYes);
    EXPECT_FALSE(modHelp::mnDnUpdate_Click());
    EXPECT_EQ(rec_->Last().prompt, "Program update belum terpasang di komputer ini.");
    modSetting::WriteIni("POS", "Updater", std::string("missing-updater"));
    rec_->QueueAnswer(win::vbYes);
    EXPECT_FALSE(modHelp::mnDnUpdate_Click());
    EXPECT_EQ(gStarted, "");
}

TEST_F(UpdateTest, StartsTheUpdaterWithItsArgumentsAsAList) {
    { std::ofstream(dir_.file("updater")) << "#!/bin/sh\n"; }
    modSetting::WriteIni("POS", "Updater", std::string("updater"));
    modSetting::WriteIni("POS", "UpdaterArgs", std::string("--to Update;rm"));
    rec_->QueueAnswer(win::vbYes);
    EXPECT_TRUE(modHelp::mnDnUpdate_Click());
    EXPECT_EQ(gStarted, dir_.file("updater") + "|--to|Update;rm");
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("Update")));
}

}  // namespace
