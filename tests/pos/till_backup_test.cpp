// The database backup taken while the till runs, and the Help menu's updater.
#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/ado/DatabaseBackup.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EndSignals.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/till/screen/modHelp.h"
#include "pos/till/store/modBackup.h"
#include "tests/pos/TillBillFixture.h"
#include "tests/support/FileMode.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SignalMask.h"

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
    EXPECT_EQ(rec_->Count(), 1u);                  // the question only
    rec_->QueueInput(dir_.file("my backup.mdb"));  // blanks and ".mdb" typed: the name as typed, then ".mdb"
    EXPECT_TRUE(modBackup::mnBakDb_Click());
    EXPECT_TRUE(std::filesystem::exists(dir_.file("my backup.mdb.mdb")));
    rec_->QueueInput(dir_.file("no such folder/x"));
    EXPECT_FALSE(modBackup::mnBakDb_Click());
    EXPECT_EQ(rec_->Last().prompt.rfind("Backup database gagal:", 0), 0u) << rec_->Last().prompt;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("no such folder")));
}

// The copy holds every sale and password hash (and may be typed onto a USB
// stick); one an earlier version left readable by every account loses the
// others' rights when it is written again.
TEST_F(BackupTest, TheCopyIsItsOwnersOnly) {
    const auto backup = [&] {
        rec_->QueueInput(dir_.file("harian"));
        EXPECT_TRUE(modBackup::mnBakDb_Click()) << rec_->Last().prompt;
    };
    testsupport::ExpectOwnerOnlyAndKept(dir_.file("harian.mdb"), backup);
    testsupport::ExpectOthersTakenAwayWhenWrittenAgain(dir_.file("harian.mdb"), backup);
}

TEST_F(BackupTest, FailedBackupKeepsTheOlderCopy) {
    const std::string target = dir_.file("old.mdb");
    { std::ofstream(target) << "older backup"; }
    EXPECT_THROW(ado::BackupDatabase(dir_.file("missing.mdb"), target), ado::Error);
    EXPECT_EQ(ReadFile(target), "older backup");
}

// A till on a server: the backup is pg_dump's. A stand-in pg_dump on the
// PATH writes down what it was given and writes its file, or fails as one
// that cannot reach the server does.
class ServerBackupTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        std::filesystem::create_directory(dir_.file("bin"));
        modSetting::WriteIni("Database", "Server", std::string("db.toko"));
        modSetting::WriteIni("Database", "Port", std::string("5433"));
        modSetting::WriteIni("Database", "Name", std::string("toko; rm -rf x"));
        modSetting::WriteIni("Database", "User", std::string("kasir"));
        modSetting::WriteIni("Database", "PasswordFile", std::string("pgpass"));
    }
    void FakePgDump(const std::string& body) const {
        const std::string path = dir_.file("bin/pg_dump");
        std::ofstream(path) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    testsupport::ScopedEnv path_{"PATH", dir_.file("bin") + ":/usr/bin:/bin"};
    testsupport::ScopedEnv password_{"PGPASSWORD", "bocor"};
};

TEST_F(ServerBackupTest, PgDumpGetsItsArgumentsAsAListAndThePasswordFile) {
    FakePgDump(
        "log=\"$(dirname \"$0\")/../args.txt\"\n"
        "for a in \"$@\"; do echo \"$a\" >> \"$log\"; done\n"
        "echo \"PGPASSFILE=$PGPASSFILE PGPASSWORD=$PGPASSWORD\" >> \"$log\"\n"
        "for a in \"$@\"; do case \"$a\" in --file=*) echo dump > \"${a#--file=}\";; esac; done\n");
    rec_->QueueInput(dir_.file("harian"));
    EXPECT_TRUE(modBackup::mnBakDb_Click());
    EXPECT_EQ(rec_->Last().prompt, "Backup database selesai:\n" + dir_.file("harian.dump"));
    EXPECT_EQ(ReadFile(dir_.file("harian.dump")), "dump\n");
    EXPECT_EQ(ReadFile(dir_.file("args.txt")), "--format=custom\n--no-password\n--file=" + dir_.file("harian.dump") +
                                                   ".part\n--host=db.toko\n--port=5433\n--username=kasir\n"
                                                   "--dbname=toko; rm -rf x\nPGPASSFILE=" +
                                                   dir_.file("pgpass") + " PGPASSWORD=\n");
}

// The till blocks the signals that end it in every thread and reads them
// itself; pg_dump gets them as any program does, unblocked. The stand-in
// reads its own status with the shell's builtin: dash blocks every signal
// while it forks a command, and a grep it started could read that mask.
TEST_F(ServerBackupTest, PgDumpGetsTheEndSignalsUnblocked) {
    FakePgDump(
        "while read -r key value; do case \"$key\" in SigBlk:) echo \"$key $value\";; esac; done"
        " < /proc/$$/status > \"$(dirname \"$0\")/../mask.txt\"\n"
        "for a in \"$@\"; do case \"$a\" in --file=*) echo dump > \"${a#--file=}\";; esac; done\n");
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    rt::BlockEndSignals();
    rec_->QueueInput(dir_.file("harian"));
    const bool done = modBackup::mnBakDb_Click();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(done) << rec_->Last().prompt;
    const std::string said = ReadFile(dir_.file("mask.txt"));
    ASSERT_NE(said.find("SigBlk:"), std::string::npos) << said;
    const unsigned long long mask = testsupport::BlockedSignals(said);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) EXPECT_FALSE(testsupport::Blocks(mask, signal)) << signal;
}

// pg_dump fills the file the till makes for it (it would make its own
// readable by every account).
TEST_F(ServerBackupTest, TheDumpIsItsOwnersOnly) {
    FakePgDump("for a in \"$@\"; do case \"$a\" in --file=*) echo dump > \"${a#--file=}\";; esac; done\n");
    const auto backup = [&] {
        rec_->QueueInput(dir_.file("harian"));
        EXPECT_TRUE(modBackup::mnBakDb_Click()) << rec_->Last().prompt;
    };
    testsupport::ExpectOwnerOnlyAndKept(dir_.file("harian.dump"), backup);
    testsupport::ExpectOthersTakenAwayWhenWrittenAgain(dir_.file("harian.dump"), backup);
}

TEST_F(ServerBackupTest, AFailedDumpIsSaidAndKeepsTheOlderFile) {
    { std::ofstream(dir_.file("harian.dump")) << "older backup"; }
    FakePgDump(
        "for a in \"$@\"; do case \"$a\" in --file=*) echo half > \"${a#--file=}\";; esac; done\n"
        "echo 'pg_dump: error: connection to server failed' >&2\nexit 1\n");
    rec_->QueueInput(dir_.file("harian"));
    EXPECT_FALSE(modBackup::mnBakDb_Click());
    EXPECT_EQ(rec_->Last().prompt, "Backup database gagal:\npg_dump: error: connection to server failed");
    EXPECT_EQ(ReadFile(dir_.file("harian.dump")), "older backup");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("harian.dump.part")));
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
