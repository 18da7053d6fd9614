// The shared connection: the program's holder, the hand-off to the library,
// the first-row readers and the activity log.
#include <gtest/gtest.h>

#include "core/framework/Connect.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Ini.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/modSQL.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "tests/pos/DatabaseFixture.h"

class ConnectionTest : public DatabaseFixture {};

TEST_F(ConnectionTest, DefaultConnectionStringNamesDataMdbInTheProgramFolder) {
    const std::string s = pos::Connect::BuildDefaultConnectionString();
    EXPECT_EQ(s.rfind("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + win::ProgramFolder() +
                          "\\data.mdb;Mode=Share Deny None;Extended Properties=\"\";",
                      0),
              0u);
    EXPECT_NE(s.find("Jet OLEDB:Database Password=\"quol\";Jet OLEDB:Engine Type=4;"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 19), "Jet OLEDB:SFP=False");
}

TEST_F(ConnectionTest, TwoTillsOpenTheSameFile) {
    auto second = ado::Connection::Create();
    second->Open(pos::Connect::BuildDefaultConnectionString());
    second->Execute("INSERT INTO [User] ([User ID], [Username]) VALUES ('KASIR2', 'Kasir Dua')");
    std::string name;
    modSQL::SQLINTO("select Username from [User] where [User ID]='KASIR2'", {{0, name}});
    EXPECT_EQ(name, "Kasir Dua");
    second->Close();
}

TEST_F(ConnectionTest, DisconnectAlwaysAnswersFalse) {
    EXPECT_TRUE(connect_->IsConnected());
    EXPECT_FALSE(connect_->Disconnect());
    EXPECT_EQ(gAdoConnection->State(), ado::adStateClosed);
    EXPECT_TRUE(connect_->IsConnected());  // nothing sets it back
}

TEST_F(ConnectionTest, OpenDatabaseLendsOneConnectionToTheLibrary) {
    connect_.reset();
    modPOS::OpenDatabase();
    EXPECT_FALSE(modMain::Ending());
    ASSERT_TRUE(gAdoConnection);
    EXPECT_EQ(gAdoConnection->State(), ado::adStateOpen);
    auto core = std::dynamic_pointer_cast<tol::Connect>(gCoreConnect);
    ASSERT_TRUE(core);
    EXPECT_EQ(core->ConnnectionObject(), gAdoConnection);  // the same object, not a copy

    // A library object and the program's own SQL see each other's changes.
    modMain::WriteSysLog("VOID nota 0001");
    std::string text;
    modSQL::SQLINTO("select LogText from [SysLog]", {{0, text}});
    EXPECT_EQ(text, "VOID nota 0001");
}

TEST_F(ConnectionTest, WriteSysLogLines) {
    connect_.reset();
    modPOS::OpenDatabase();
    gComputerNo = 1;
    gUserID = "KASIR1";
    rt::SetClock(rt::DateTime::fromParts(2026, 12, 13, 9, 30, 0));
    modMain::WriteSysLog("SPLIT nota 0002");
    rt::SetClock(rt::DateTime::fromParts(2026, 12, 13, 9, 30, 5));
    modMain::WriteSysLog("JOIN nota 0003");
    rt::SetClock(std::nullopt);
    auto rows = modSQL::ReadFirstRow("select Computer, UserID, LogText from [SysLog] order by TglJam desc");
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (std::vector<std::string>{"1", "KASIR1", "JOIN nota 0003", ""}));
    int32_t count = 0;
    modSQL::SQLINTO("select count(*) from [SysLog] where TglJam <> #12/13/2026 9:30:05#", {{0, count}});
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rec_->Count(), 0u);
}

class SqlReadTest : public DatabaseFixture {};

TEST_F(SqlReadTest, SqlIntoAssignsByVariableType) {
    Exec("CREATE TABLE [T] ([Name] TEXT(20), [Amount] CURRENCY, [Qty] LONG, [Flag] YESNO, [Note] TEXT(20))");
    Exec("INSERT INTO [T] VALUES ('Kopi', 1500.5, 3, True, Null)");

    std::string name = "x", note = "x";
    rt::Currency amount;
    int32_t qty = -1;
    bool flag = false;
    modSQL::SQLINTO("select * from [T]", {{0, name}, {1, amount}, {2, qty}, {3, flag}, {4, note}});
    EXPECT_EQ(name, "Kopi");
    EXPECT_EQ(amount, rt::Currency::fromDouble(1500.5));
    EXPECT_EQ(qty, 3);
    EXPECT_TRUE(flag);
    EXPECT_EQ(note, "");  // Null into a text

    // A field name or an omitted index means field 0.
    std::string first;
    modSQL::SQLINTO("select * from [T]", {{rt::Variant("Amount"), first}});
    EXPECT_EQ(first, "Kopi");

    // No row: every variable keeps its value.
    name = "tetap";
    qty = 7;
    modSQL::SQLINTO("select * from [T] where [Name]='Teh'", {{0, name}, {2, qty}});
    EXPECT_EQ(name, "tetap");
    EXPECT_EQ(qty, 7);

    // A Null sum into a number gives 0, into a text the empty text.
    rt::Currency sum = rt::Currency::fromInt(9);
    std::string sumText = "x";
    modSQL::SQLINTO("select sum([Amount]) from [T] where [Name]='Teh'", {{0, sum}});
    modSQL::SQLINTO("select sum([Amount]) from [T] where [Name]='Teh'", {{0, sumText}});
    EXPECT_EQ(sum, rt::Currency());
    EXPECT_EQ(sumText, "");

    // After the first numeric variable, a failed assignment is skipped.
    int16_t small = 5;
    std::string after = "x";
    modSQL::SQLINTO("select 'abc', 'def'", {{0, small}, {1, after}});
    EXPECT_EQ(small, 5);
    EXPECT_EQ(after, "def");
    EXPECT_EQ(rec_->Count(), 0u);

    modSQL::SQLINTO("", {{0, name}});  // nothing opened
    EXPECT_EQ(name, "tetap");
}

TEST_F(SqlReadTest, SqlIntoReportsUnderItsLabel) {
    win::WritePrivateProfileString("Main", "DisplayError", "1", Ini());
    std::string v = "x";
    modSQL::SQLINTO("select nothing from [No Such Table]", {{0, v}});
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_NE(rec_->Last().prompt.find("Module Name: TOLVANE\r\nSub/Function: SQLINTO\r\n"), std::string::npos);
    EXPECT_EQ(v, "x");
}

TEST_F(SqlReadTest, ReadFirstRow) {
    Exec("CREATE TABLE [T] ([A] TEXT(20), [B] LONG)");
    auto none = modSQL::ReadFirstRow("select * from [T]");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 1u);  // upper bound 0
    Exec("INSERT INTO [T] VALUES ('satu', Null)");
    auto row = modSQL::ReadFirstRow("select * from [T]");
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (std::vector<std::string>{"satu", "", ""}));  // upper bound = field count
    EXPECT_FALSE(modSQL::ReadFirstRow("select * from [Nothing Here]"));
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
}

// A database error caught by a routine is told in the till's words and the
// log pointer; the engine's own text is in the log, never in the box.
TEST_F(SqlReadTest, ShowErrorTellsADatabaseErrorInIndonesianAndLogsItsText) {
    modError::CloseLog();  // this test's log, in its own folder
    try {
        Exec("select * from [Nothing Here]");
    } catch (...) {
        modError::ShowError();
    }
    ASSERT_EQ(rec_->Count(), 1u);
    const std::string& text = rec_->Last().prompt;
    EXPECT_EQ(text.rfind("Perintah tidak berhasil:\n", 0), 0u) << text;
    EXPECT_NE(text.find("tercatat di " + modError::LogFilePath()), std::string::npos) << text;
    for (const char* engine : {"Database Errors", "Nothing Here", "]-"})
        EXPECT_EQ(text.find(engine), std::string::npos) << text;
    EXPECT_NE(rt::LCase(ReadFile(modError::LogFilePath())).find("nothing here"), std::string::npos);
}

// An engine's error whose text holds line breaks (a message of several
// lines, as a server's DETAIL and HINT lines are) keeps them in the log, on
// either engine: one report, its parts separated by tabs and ended by one.
TEST_F(SqlReadTest, AnEngineErrorOfSeveralLinesKeepsItsLineFeedsInTheLog) {
    modError::CloseLog();  // this test's log, in its own folder
    Native(
        "CREATE TRIGGER refuse_item BEFORE INSERT ON Inventory BEGIN SELECT RAISE(ABORT, "
        "'item refused\nDETAIL: the shelf is full\nHINT: try again later'); END;",
        "CREATE FUNCTION refuse_item() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION "
        "E'item refused\\nDETAIL: the shelf is full\\nHINT: try again later'; END$$; CREATE TRIGGER refuse_item "
        "BEFORE INSERT ON inventory FOR EACH ROW EXECUTE FUNCTION refuse_item()");
    try {
        Exec("INSERT INTO Inventory ([Item Number],Description) VALUES ('K01','Kopi')");
        ADD_FAILURE() << "the insert was not refused";
    } catch (...) {
        modError::ShowError();
    }
    ASSERT_EQ(rec_->Count(), 1u);
    const std::string log = ReadFile(modError::LogFilePath());
    const size_t at = log.find("item refused\nDETAIL: the shelf is full\nHINT: try again later\tModule Name: ");
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.rfind("Error Number: ", 0), 0u) << log;
    EXPECT_EQ(log.substr(log.size() - 2), "\t\n") << log;
    EXPECT_EQ(log.find('\r'), std::string::npos) << log;
}

TEST_F(SqlReadTest, InvoiceNumberExistsKeepsTheNumberAValue) {
    Exec("INSERT INTO [Invoice] ([Invoice Number]) VALUES ('A''1')");
    EXPECT_EQ(modPOS::InvoiceNumberExists("A'1"), "True");
    EXPECT_EQ(modPOS::InvoiceNumberExists("B' OR ''='"), "False");
}
