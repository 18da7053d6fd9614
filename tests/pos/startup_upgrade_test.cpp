// The till's start brings a database of an older version up to date with the
// library's upgrade steps, on its own connection, before the login; a
// database the till may not alter is told once, and the till goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "core/framework/UpgradeSteps.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Ini.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/pos/ForkedTill.h"
#include "tests/pos/SaleKeysFixture.h"
#include "tests/support/ReleasedTogether.h"

namespace {

const char kShipmentIndex[] = "CREATE INDEX [Inventory Products Shipment ID] ON [Inventory Products] ([Shipment ID])";

class StartUpgradeTest : public DatabaseFixture {
protected:
    // The later steps of the upgrade as a database of an older version lacks
    // them: the index on the stock movements' [Shipment ID] and the table
    // sysYesNo, their flags unset.
    void MakeOlder() {
        Exec("DROP INDEX [Inventory Products Shipment ID] ON [Inventory Products]");
        Exec("DROP TABLE [sysYesNo]");
        for (const std::string& flag : LaterFlags())
            Exec("DELETE FROM [system variabel] WHERE VarName=" + tol::SqlQuote(flag));
    }
    static std::vector<std::string> LaterFlags() {
        std::vector<std::string> flags;
        for (const tol::UpgradeStep& step : tol::UpgradeSteps())
            if (rt::EqualsNoCase(step.table, "Inventory Products") || rt::EqualsNoCase(step.table, "sysYesNo"))
                flags.emplace_back(step.flag);
        return flags;
    }
    static std::string YesNoValues() {
        std::string values;
        for (auto rs = gAdoConnection->Execute("select varValue from sysYesNo order by varValue"); !rs->EOF_();
             rs->MoveNext())
            values += rt::CStr(rs->Fields(0L).Value()) + ";";
        return values;
    }
};

TEST_F(StartUpgradeTest, TheStartGivesAnOlderDatabaseTheLaterSteps) {
    MakeOlder();
    connect_.reset();
    modPOS::OpenDatabase();
    ASSERT_FALSE(modMain::Ending());
    EXPECT_EQ(rec_->Count(), 0u);
    for (const std::string& flag : LaterFlags()) EXPECT_EQ(tol::SysVar::GetVar(flag), "1") << flag;
    EXPECT_THROW(Exec(kShipmentIndex), std::exception);  // the index is there
    EXPECT_EQ(YesNoValues(), "False;True;");

    // The next start finds nothing to do.
    modPOS::OpenDatabase();
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(YesNoValues(), "False;True;");
}

// A database the till may only read or write rows of: the data.mdb file
// read-only to the till's user, a server user without the right to alter
// the tables. The till starts in a process of its own, as another user than
// the file's owner where the tests run as root (who may write any file).
TEST_F(StartUpgradeTest, AStartThatMayNotAlterTheDatabaseSaysSoAndGoesOn) {
    MakeOlder();
    connect_.reset();
    const std::string role = "kasir_" + std::to_string(::getpid());
    if (testsupport::OnPostgres()) {
        server_.Exec("CREATE ROLE " + role +
                     " LOGIN; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA "
                     "public TO " +
                     role + "; GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO " + role);
        win::WritePrivateProfileString("Database", "User", role, Ini());
    } else {
        std::filesystem::permissions(dir_.file("data.mdb"), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::group_read |
                                                                std::filesystem::perms::others_read);
        std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
    }
    const std::string report = dir_.file("till-report.txt");
    const pid_t till = ::fork();
    if (till == 0) {
        if (!testsupport::OnPostgres() && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(forkedtill::kNoStart);
        std::ostringstream out;
        try {
            modPOS::OpenDatabase();
            out << "ending=" << modMain::Ending() << "\nboxes=" << rec_->Count() << "\n";
            for (const std::string& flag : LaterFlags()) out << "flag=" << tol::SysVar::GetVar(flag) << "\n";
            std::string admin;
            modSQL::SQLINTO("select [User ID] from [User] where [User ID]='ADMIN'", {{0, admin}});
            out << "admin=" << admin << "\n";
            if (rec_->Count() > 0) out << "prompt=" << rec_->Last().prompt << "\n";
        } catch (const std::exception& e) {
            out << "error=" << e.what() << "\n";
        }
        std::ofstream(report) << out.str();
        ::_exit(0);
    }
    const int code = forkedtill::ExitCode(till);
    if (testsupport::OnPostgres()) server_.Exec("DROP OWNED BY " + role + "; DROP ROLE " + role);
    ASSERT_EQ(code, 0);
    const std::string text = ReadFile(report);
    EXPECT_NE(text.find("ending=0\nboxes=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("flag=\nflag=\n"), std::string::npos) << text;  // a later start with the right runs them
    EXPECT_NE(text.find("admin=ADMIN\n"), std::string::npos) << text;   // the till goes on
    EXPECT_NE(text.find("prompt=Database tidak dapat diperbarui ke versi program ini: susunan tabelnya tidak boleh "
                        "diubah dari kasir ini (file database hanya-baca, atau user server tanpa hak mengubah "
                        "tabel).\nProgram tetap berjalan dengan database apa adanya.\n"),
              std::string::npos)
        << text;
}

// Tills started at once on an older database: each brings it up to date or
// finds it done, none tells the cashier anything, and every step is there
// once (the rows of sysYesNo not doubled).
TEST_F(StartUpgradeTest, TillsStartedAtOnceUpgradeTheDatabaseOnce) {
    MakeOlder();
    // On the server, a database made before the money functions, too: each
    // till's open mends it or finds it mended.
    if (testsupport::OnPostgres())
        server_.Exec(
            "DROP FUNCTION money_list_price(numeric,numeric,numeric,numeric,numeric,integer), "
            "money_price(numeric,numeric,numeric,numeric,numeric,integer), money_round(numeric,numeric,integer), "
            "money_scale(numeric,numeric,numeric), money_add(numeric,numeric)");
    connect_.reset();
    constexpr int kTills = 4;
    const std::vector<pid_t> tills = testsupport::ReleasedTogether(
        kTills,
        [&](int i) {
            std::ostringstream out;
            try {
                modPOS::OpenDatabase();
                out << "ending=" << modMain::Ending() << " boxes=" << rec_->Count();
                if (rec_->Count() > 0) out << " prompt=" << rec_->Last().prompt;
            } catch (const std::exception& e) {
                out << "error=" << e.what();
            }
            std::ofstream(dir_.file("till-" + std::to_string(i) + ".txt")) << out.str();
        },
        forkedtill::kNoStart);
    ASSERT_EQ(tills.size(), static_cast<size_t>(kTills));
    for (int i = 0; i < kTills; ++i) {
        ASSERT_EQ(forkedtill::ExitCode(tills[i]), 0);
        EXPECT_EQ(ReadFile(dir_.file("till-" + std::to_string(i) + ".txt")), "ending=0 boxes=0") << i;
    }
    modPOS::OpenDatabase();  // a later start finds it done
    EXPECT_EQ(rec_->Count(), 0u);
    for (const std::string& flag : LaterFlags()) EXPECT_EQ(tol::SysVar::GetVar(flag), "1") << flag;
    EXPECT_THROW(Exec(kShipmentIndex), std::exception);  // the index is there
    EXPECT_EQ(YesNoValues(), "False;True;");
}

}  // namespace

namespace {

// A server database made before its counters' numbering followed the
// numbers given to rows: no trigger on the counters, no function for it, and
// no unique key on a counter that is not the table's key.
const char kCountersAsBefore[] = R"SQL(
DROP FUNCTION jet_counter_follows() CASCADE;
DO $$
DECLARE c record;
BEGIN
    FOR c IN SELECT k.conrelid::regclass AS rel, k.conname FROM pg_constraint k
             JOIN jet_columns j ON k.conrelid = to_regclass(quote_ident(j.table_name))
             JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attname = j.column_key
             WHERE upper(j.jet_type) = 'COUNTER' AND k.contype = 'u' AND k.conkey = ARRAY[a.attnum]
    LOOP
        EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', c.rel, c.conname);
    END LOOP;
END $$;
)SQL";

// What the log says of a mend of the schema that waits.
const char kMendWaits[] = "waits for a user who may alter the tables";

class StartMendTest : public SaleKeysFixture {
protected:
    static long Times(const std::string& text, const std::string& part) {
        long n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // A key of the [Database] section the till starts with (Server, Name).
    std::string Setting(const char* key) const {
        return win::GetPrivateProfileString("Database", key, "", ShellFixture::Ini());
    }
    // The till's start on its database, which fails: the program ends, and
    // this is the one box it showed, which points to the log.
    std::string BoxOfAFailedStart() {
        connect_.reset();
        modPOS::OpenDatabase();
        EXPECT_TRUE(modMain::Ending());
        EXPECT_EQ(Told().size(), 1u);
        const std::string box = Told().empty() ? std::string() : Told().front();
        EXPECT_NE(box.find("Program dihentikan."), std::string::npos) << box;
        EXPECT_NE(box.find("tercatat di " + modError::LogFilePath()), std::string::npos) << box;
        return box;
    }
};

// A till whose server user may read and write the tables but not alter them
// (the server gives it no right to make anything in the schema) starts on a
// database its mend has not reached yet: it sells as before (the bill's
// lines numbered by their counter), and the log says once that the mend
// waits. The owner's next start makes it: a counter then holds each number
// once.
TEST_F(StartMendTest, ATillWhoseUserMayNotAlterTheTablesSellsAndTheOwnersNextStartMends) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    AddCustomer("C1", 1000000, 0);  // the bills' customer, with credit enough
    server_.Exec(kCountersAsBefore);
    const std::string role = "kasir_" + std::to_string(::getpid());
    server_.Exec("CREATE ROLE " + role +
                 " LOGIN; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + role +
                 "; GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO " + role);
    struct RoleGone {
        const TillServerDatabase& server;
        std::string role;
        ~RoleGone() {
            try {
                server.Exec("DROP OWNED BY " + role + "; DROP ROLE " + role);
            } catch (const std::exception&) {
            }
        }
    } gone{server_, role};
    const std::string owner = win::GetPrivateProfileString("Database", "User", "", ShellFixture::Ini());
    win::WritePrivateProfileString("Database", "User", role, ShellFixture::Ini());
    connect_.reset();
    modPOS::OpenDatabase();
    ASSERT_FALSE(modMain::Ending()) << (rec_->Count() > 0 ? rec_->Last().prompt : "");
    EXPECT_EQ(Told(), std::vector<std::string>{});
    const std::string first = SavedBill("T7");
    const std::string second = SavedBill("T8");
    EXPECT_EQ(StoredLines(first), 1);
    EXPECT_EQ(StoredLines(second), 1);
    EXPECT_EQ(Count("SELECT count(DISTINCT [Line Number]) FROM [Invoice Lineitems]"), 2);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    const std::string log = ReadFile(modError::LogFilePath());
    EXPECT_EQ(Times(log, kMendWaits), 1) << log;
    const long line = Count("SELECT max([Line Number]) FROM [Invoice Lineitems]");
    const std::string twice =
        "INSERT INTO [Invoice Lineitems] ([Invoice Number],[Line Number],[Item Number]) VALUES (" +
        tol::SqlQuote(first) + "," + std::to_string(line) + ",'A1')";

    win::WritePrivateProfileString("Database", "User", owner, ShellFixture::Ini());
    modPOS::OpenDatabase();
    ASSERT_FALSE(modMain::Ending());
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_THROW(Exec(twice), std::exception);          // held once now
    EXPECT_EQ(ReadFile(modError::LogFilePath()), log);  // nothing more waits
}

// A start whose open fails on the server for a reason of its own (here a
// mend of the schema the server refuses: a money function of another shape
// is in the way) says that the database could not be prepared, never that
// the server is out of reach; the server's words go to the log, and the
// program ends.
TEST_F(StartMendTest, AnOpenThatFailsOnTheServerNamesItsOwnReasonNotTheNetwork) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    server_.Exec(
        "DROP FUNCTION money_price(numeric,numeric,numeric,numeric,numeric,integer);"
        "DROP FUNCTION money_round(numeric,numeric,integer);"
        "CREATE FUNCTION money_round(a numeric, n numeric, p integer) RETURNS text LANGUAGE sql AS 'SELECT ''x''';");
    const std::string box = BoxOfAFailedStart();
    EXPECT_NE(box.find("Server database " + Setting("Server") + " menjawab, tetapi database " + Setting("Name") +
                       " di sana tidak dapat disiapkan untuk program ini."),
              std::string::npos)
        << box;
    for (const char* words : {"tidak dapat dihubungi", "jaringan", "return type"})
        EXPECT_EQ(box.find(words), std::string::npos) << words << ": " << box;
    const std::string log = ReadFile(modError::LogFilePath());
    EXPECT_NE(log.find("cannot change return type"), std::string::npos) << log;
}

// A start while another till holds the lock the mends at open take turns
// on (here a session of its own that took it and keeps it, as a till
// stopped in the middle of its mend does), on a database that needs a mend:
// the start waits for it no longer than its connect timeout, then one box
// says that another till is preparing the database (neither that the
// database could not be prepared nor that the network failed); the server's
// words go to the log, and the program ends. Once the lock is let go, the
// next start opens.
TEST_F(StartMendTest, AStartWhileAnotherTillPreparesTheDatabaseSaysSo) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    server_.Exec(
        "DROP FUNCTION money_price(numeric,numeric,numeric,numeric,numeric,integer);"
        "DROP FUNCTION money_round(numeric,numeric,integer);");
    std::shared_ptr<void> otherTill = server_.Hold("SELECT pg_advisory_lock(hashtext('jet_schema_mend'))");
    const std::string box = BoxOfAFailedStart();
    EXPECT_NE(box.find("Till lain sedang menyiapkan database " + Setting("Name") + " di server " + Setting("Server") +
                       " untuk program ini.\nTunggu sebentar, lalu jalankan program lagi."),
              std::string::npos)
        << box;
    for (const char* words : {"tidak dapat disiapkan", "tidak dapat dihubungi", "jaringan", "timeout"})
        EXPECT_EQ(box.find(words), std::string::npos) << words << ": " << box;
    const std::string log = ReadFile(modError::LogFilePath());
    EXPECT_NE(log.find("canceling statement due to lock timeout"), std::string::npos) << log;

    otherTill.reset();
    modMain::ClearEnd();
    rec_->Clear();
    modPOS::OpenDatabase();
    EXPECT_FALSE(modMain::Ending()) << (Told().empty() ? "" : Told().front());
    EXPECT_EQ(Told(), std::vector<std::string>{});
}

}  // namespace
