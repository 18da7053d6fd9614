// Connection: opening the database file, Execute, transactions, errors, saved queries.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SavedQuery.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Currency.h"
#include "tests/platform/ErrorOf.h"
#include "tests/support/ReleasedTogether.h"
#include "tests/support/TempDatabase.h"

namespace {

using testsupport::TempDatabase;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Open refuses the connection string with this error, recorded in Errors; the connection stays closed.
void expectOpenRefused(const std::string& connectionString, long number, const std::string& description) {
    ado::ConnectionPtr c = ado::Connection::Create();
    try {
        c->Open(connectionString);
        ADD_FAILURE() << "opened";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, number);
        EXPECT_EQ(e.Description, description);
    }
    EXPECT_EQ(c->State(), ado::adStateClosed);
    ASSERT_EQ(c->GetErrors().Count(), 1);
    EXPECT_EQ(c->GetErrors().Item(0).Number, number);
}

// The error a statement raises (Number 0 when it runs), as the connection's Errors also hold it.
ado::Error executeError(const ado::ConnectionPtr& c, const std::string& sql) {
    c->GetErrors().Clear();
    try {
        c->Execute(sql);
    } catch (const ado::Error& e) {
        EXPECT_EQ(c->GetErrors().Count(), 1);
        if (c->GetErrors().Count() == 1) {
            EXPECT_EQ(c->GetErrors().Item(0).Description, e.Description);
        }
        return e;
    }
    return ado::Error(0, "", "");
}

long countRows(const ado::ConnectionPtr& c, const std::string& table) {
    ado::RecordsetPtr rs = c->Execute("SELECT count(*) AS n FROM [" + table + "]");
    return rt::CLng(rs->Fields(0L).Value());
}

class AdoConnection : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [Kas Kasir] ([ComNo] TEXT(10), [Tanggal] DATETIME, [Jumlah] CURRENCY)");
    }
    TempDatabase db;
    ado::ConnectionPtr conn;
};

// A database waits for each commit to reach the disk; only test programs
// switch that off for their scratch files.
TEST(AdoConnectionOpen, CommitsReachTheDiskUnlessATestProgramSwitchesItOff) {
    if (testsupport::OnPostgres()) GTEST_SKIP() << "a setting of SQLite's own file; the server keeps its own";
    TempDatabase db;
    auto synchronous = [&] {
        auto provider = ado::CreateSqliteProvider();
        provider->open(db.path());
        ado::Command pragma;
        pragma.text = "PRAGMA synchronous";
        auto cursor = provider->run(pragma, nullptr);
        EXPECT_TRUE(cursor && cursor->next());
        return cursor ? rt::CLng(cursor->value(0)) : -1;
    };
    const bool flushing = ado::CommitsReachTheDisk();
    ado::SkipDiskFlushForTests(false);
    EXPECT_EQ(synchronous(), 2);  // FULL: the program's setting
    ado::SkipDiskFlushForTests(true);
    EXPECT_EQ(synchronous(), 0);
    ado::SkipDiskFlushForTests(!flushing);
}

TEST(AdoConnectionOpen, JetStringOpensTheFileNamedByDataSource) {
    TempDatabase db;
    ado::ConnectionPtr c = ado::Connection::Create();
    EXPECT_EQ(c->State(), ado::adStateClosed);
    c->Open(db.connectionString());
    EXPECT_EQ(c->State(), ado::adStateOpen);
    EXPECT_EQ(c->ConnectionString(), db.connectionString());
    c->Close();
    EXPECT_EQ(c->State(), ado::adStateClosed);
}

TEST(AdoConnectionOpen, WindowsSeparatorsInThePathAreMapped) {
    if (testsupport::OnPostgres()) GTEST_SKIP() << "the path of a database file; a server database has none";
    TempDatabase db;
    std::string path = db.path();
    for (char& ch : path)
        if (ch == '/') ch = '\\';
    ado::ConnectionPtr c = ado::Connection::Create();
    c->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Jet OLEDB:Database Password=\"\"");
    EXPECT_EQ(c->State(), ado::adStateOpen);
}

TEST(AdoConnectionOpen, MissingFileIsAnErrorAsJetGivesIt) {
    TempDatabase db;
    std::string missing = db.folder() + "/nothing.mdb";
    expectOpenRefused("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + missing + ";Mode=Share Deny None",
                      ado::dbErrFileNotFound, "Could not find file '" + missing + "'.");
}

// A server database that holds none of the system's tables is told by its
// own error number (a new till's first start makes the tables there); a
// database that is not there at all is another error.
TEST(AdoConnectionOpen, AServerDatabaseWithoutTheSystemsTablesHasAnErrorOfItsOwn) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a database on a server";
    expectOpenRefused(testsupport::PostgresEmptyDatabase(), ado::dbErrUnrecognizedDatabase,
                      "Unrecognized database format: the database holds no tables of this system.");
    std::string missing = testsupport::PostgresEmptyDatabase();
    missing.replace(missing.find(";Database=") + 10, 0, "no_such_");
    ado::ConnectionPtr c = ado::Connection::Create();
    EXPECT_NE(rt::test::errorOf([&] { c->Open(missing); }), ado::dbErrUnrecognizedDatabase);
}

TEST(AdoConnectionOpen, CreateDatabaseFileMakesANewFileOnly) {
    TempDatabase db;
    std::string path = db.folder() + "/new.mdb";
    ado::Connection::CreateDatabaseFile("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    ado::ConnectionPtr c = ado::Connection::Create();
    c->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    c->Execute("CREATE TABLE [T] ([a] LONG)");
    c->Close();
    EXPECT_THROW(ado::Connection::CreateDatabaseFile(path), ado::Error);  // never over an existing file
    c->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    EXPECT_EQ(c->Execute("SELECT * FROM [T]")->FieldCount(), 1);
    EXPECT_EQ(rt::CLng(c->Execute("PRAGMA page_size")->Fields(0L).Value()), 8192);  // a new file's pages
    c->Close();

    // An empty file (a name reserved for the new database) is taken; a file with anything in it is not.
    const std::string reserved = db.folder() + "/reserved.mdb", notes = db.folder() + "/notes.txt";
    std::fclose(std::fopen(reserved.c_str(), "wb"));
    FILE* f = std::fopen(notes.c_str(), "wb");
    std::fputs("notes", f);
    std::fclose(f);
    ado::Connection::CreateDatabaseFile(reserved);
    c->Open("Data Source=" + reserved);
    EXPECT_EQ(c->State(), ado::adStateOpen);
    EXPECT_THROW(ado::Connection::CreateDatabaseFile(notes), ado::Error);
    EXPECT_EQ(fileBytes(notes), "notes");
}

// Whatever its size (an empty file too, which SQLite would take for a new
// database and write into), a file that is no database is refused with the
// same error and left exactly as it is.
TEST(AdoConnectionOpen, AFileThatIsNoDatabaseIsRefusedAndLeftAsItIs) {
    const std::string header("SQLite format 3\0", 16);
    const std::string contents[] = {
        "",
        "x",
        "this is not a database file at all, just some text that is long enough",
        header.substr(0, 15),
        std::string(4096, '\0'),
        header + std::string(200, '\x7f'),  // the right start, then nothing that holds
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        TempDatabase db;
        const std::string path = db.folder() + "/data.mdb";
        std::remove(path.c_str());
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        expectOpenRefused("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path, ado::dbErrFail,
                          "Unrecognized database format '" + path + "'.");
        EXPECT_EQ(fileBytes(path), content);
        for (const char* journal : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(std::filesystem::exists(path + journal)) << journal;
    }
}

TEST(AdoConnectionOpen, SecondOpenAndUseWhileClosedAreRefused) {
    TempDatabase db;
    ado::ConnectionPtr c = ado::Connection::Create();
    try {
        c->Execute("SELECT 1");
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrObjectClosed);
    }
    c->Open(db.connectionString());
    try {
        c->Open(db.connectionString());
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrObjectOpen);
    }
}

TEST_F(AdoConnection, ExecuteGivesRowsOrTheNumberOfRowsTouched) {
    long n = -5;
    ado::RecordsetPtr none =
        conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('T1',#12/5/2026#,1500.25)", &n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(none->State(), ado::adStateClosed);
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('T2',#12/6/2026#,-20)");
    conn->Execute("UPDATE [Kas Kasir] SET Jumlah=Jumlah+1", &n);
    EXPECT_EQ(n, 2);

    ado::RecordsetPtr rs = conn->Execute(
        "select sum(jumlah) as SumAmount from [kas kasir] where jumlah>0 and "
        "tanggal=#12/5/2026#");
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->CursorType(), ado::adOpenForwardOnly);
    EXPECT_EQ(rs->RecordCount(), -1);
    EXPECT_DOUBLE_EQ(rt::CDbl(rs->Fields("SumAmount").Value()), 1501.25);

    conn->Execute("DELETE * FROM [Kas Kasir] ", &n);
    EXPECT_EQ(n, 2);
    // a definition touches no row, whatever the statement before it touched
    conn->Execute("CREATE INDEX [Kas Kasir ComNo] ON [Kas Kasir] ([ComNo])", &n);
    EXPECT_EQ(n, 0);
}

TEST_F(AdoConnection, FailingStatementRaisesTheEnginesErrorIntoErrors) {
    struct Bad {
        const char* sql;
        long number;
    };
    const Bad bad[] = {
        {"SELECT * FROM [No Such Table]", ado::dbErrTableNotFound},
        {"SELECT [No Such Column] FROM [Kas Kasir]", ado::dbErrNoValue},
        {"SELEC * FROM [Kas Kasir]", ado::dbErrSyntax},
        {"Select * FROM [Kas Kasir] a WHERE  a.[ComNo]='O'Brien'", ado::dbErrSyntax},
        {"SELECT * FROM [Kas Kasir] WHERE ComNo='x'; DELETE * FROM [Kas Kasir]", ado::dbErrSyntax},
        // definitions missing a part or with a width that is none: errors, never a crash
        {"ALTER TABLE [Kas Kasir] ADD", ado::dbErrSyntax},
        {"ALTER TABLE [Kas Kasir] ADD COLUMN", ado::dbErrSyntax},
        {"ALTER TABLE [Kas Kasir] ADD [Note] TEXT(99999999999999999999)", ado::dbErrSyntax},
        {"CREATE TABLE [Wide] ([Note] TEXT(99999999999999999999))", ado::dbErrSyntax},
        {"CREATE TABLE [] ([Note] TEXT(5))", ado::dbErrSyntax},
        {"SELECT * INTO [] FROM [Kas Kasir]", ado::dbErrSyntax},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.sql);
        ado::Error e = executeError(conn, b.sql);
        EXPECT_EQ(e.Number, b.number);
        EXPECT_FALSE(e.Description.empty());
    }
}

// A definition gives a closed recordset and touches no row, whatever SQLite
// runs inside it (adding a column with a CHECK tests the rows with a query).
TEST_F(AdoConnection, DefinitionsGiveAClosedRecordsetAndNoRows) {
    const char* definitions[] = {
        "ALTER TABLE [Kas Kasir] ADD [Dept] Text(50)",
        "ALTER TABLE [Kas Kasir] ADD [Qty] Short",
        "ALTER TABLE [Kas Kasir] ADD [Kind] YesNo",
        "ALTER TABLE [Kas Kasir] ADD [Code] Text(5), [Count] Long",
        "ALTER TABLE [Kas Kasir] DROP COLUMN [Kind]",
        "CREATE TABLE [Other] ([A] Text(5), [B] Byte)",
        "CREATE INDEX [Other A] ON [Other] ([A])",
        "DROP INDEX [Other A] ON [Other]",
        "DROP TABLE [Other]",
    };
    for (const char* sql : definitions) {
        SCOPED_TRACE(sql);
        conn->Execute("INSERT INTO [Kas Kasir] (ComNo) VALUES ('x')");  // a count the definition must not report
        long n = -5;
        ado::RecordsetPtr rs = conn->Execute(sql, &n);
        EXPECT_EQ(rs->State(), ado::adStateClosed);
        EXPECT_EQ(n, 0);
    }
    ado::RecordsetPtr rs = conn->Execute("SELECT [Dept], [Qty], [Code], [Count] FROM [Kas Kasir]");
    EXPECT_EQ(rs->FieldCount(), 4);
}

// Values beyond what a column holds are refused when written, by the
// program's own statements as by a recordset, with an error that names the
// field; nothing is stored.
TEST_F(AdoConnection, ValuesBeyondTheirColumnAreRefusedWithAClearError) {
    conn->Execute("CREATE TABLE [Ranges] ([ID] LONG, [B] BYTE, [S] SHORT, [L] LONG, [C] CURRENCY, [T] TEXT(5))");
    const long overflow = rt::errOverflow;
    struct W {
        const char* column;
        const char* value;
        long error;
    };
    const W writes[] = {
        {"B", "255", 0},
        {"B", "255.4", 0},
        {"B", "-0.5", 0},
        {"B", "256", overflow},
        {"B", "-1", overflow},
        {"B", "255.5", overflow},
        {"S", "32767", 0},
        {"S", "-32768", 0},
        {"S", "32768", overflow},
        {"S", "-32769", overflow},
        {"S", "40000", overflow},
        {"L", "2147483647", 0},
        {"L", "-2147483648", 0},
        {"L", "2147483648", overflow},
        {"L", "-2147483649", overflow},
        {"L", "4294967301", overflow},
        {"C", "549755813888", 0},
        {"C", "-549755813888", 0},
        {"C", "549755813887.9999", 0},
        {"C", "549755813888.5", overflow},
        {"C", "-549755813889", overflow},
        {"C", "922337203685477", overflow},
        {"T", "'abcde'", 0},
        {"T", "'abcdef'", ado::dbErrFail},
    };
    for (const W& w : writes) {
        const std::string column = w.column;
        for (bool update : {false, true}) {
            SCOPED_TRACE(std::string(update ? "UPDATE " : "INSERT ") + w.column + " = " + w.value);
            conn->Execute("DELETE * FROM [Ranges]");
            if (update) conn->Execute("INSERT INTO [Ranges] ([ID]) VALUES (0)");
            ado::Error e = executeError(
                conn, update ? "UPDATE [Ranges] SET [" + column + "]=" + w.value + " WHERE [ID]=0"
                             : "INSERT INTO [Ranges] ([ID], [" + column + "]) VALUES (1, " + w.value + ")");
            EXPECT_EQ(e.Number, w.error) << e.Description;
            if (w.error) {
                EXPECT_NE(e.Description.find("field '" + column + "'"), std::string::npos) << e.Description;
                EXPECT_EQ(e.Description.find("CHECK"), std::string::npos) << e.Description;
            }
            // nothing of a refused write is stored
            ado::RecordsetPtr written =
                conn->Execute("SELECT Count(*) FROM [Ranges] WHERE [" + column + "] Is Not Null");
            EXPECT_EQ(rt::CLng(written->Fields(0L).Value()), w.error ? 0 : 1);
        }
    }
    // A number that an expression takes past its column (the column's check
    // refuses it): the statement fails whole, with the same clear error; so
    // does a text longer than its column.
    conn->Execute("DELETE * FROM [Ranges]");
    conn->Execute("INSERT INTO [Ranges] ([ID], [S], [C]) VALUES (1, 32766, 549755813888)");
    conn->Execute("INSERT INTO [Ranges] ([ID], [S], [C]) VALUES (2, 32767, 1)");
    const struct {
        const char* sql;
        long number;
        const char* description;
    } refused[] = {
        {"UPDATE [Ranges] SET [S]=[S]+1", overflow,
         "Overflow: the value for field 'S' is out of its type's range (whole numbers from -32768 to 32767)."},
        {"UPDATE [Ranges] SET [C]=[C]+0.0001", overflow,
         "Overflow: the value for field 'C' is out of its type's range (amounts from -549755813888 to "
         "549755813888, what the database stores exactly)."},
        {"INSERT INTO [Ranges] ([ID], [L]) SELECT 3, [S]*[S]*4 FROM [Ranges] WHERE [ID]=2", overflow,
         "Overflow: the value for field 'L' is out of its type's range (whole numbers from -2147483648 to "
         "2147483647)."},
        {"UPDATE [Ranges] SET [B]=[S]-32466", overflow,
         "Overflow: the value for field 'B' is out of its type's range (whole numbers from 0 to 255)."},
        {"UPDATE [Ranges] SET [T]='too' & 'long'", ado::dbErrFail,
         "The field 'T' is too small to accept the amount of data you attempted to add (at most 5 characters)."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.sql);
        ado::Error e = executeError(conn, r.sql);
        EXPECT_EQ(e.Number, r.number);
        // The server multiplies two Integer columns in their own type: the
        // product overflows inside the expression, before it meets a column,
        // so no field can be named (SQLite computes it in 64 bits).
        if (testsupport::OnPostgres() && std::string(r.sql).find("[S]*[S]") != std::string::npos) continue;
        EXPECT_EQ(e.Description, r.description);
    }
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT Sum([S]) FROM [Ranges]")->Fields(0L).Value()), 32766 + 32767);
    EXPECT_EQ(countRows(conn, "Ranges"), 2);
}

// A server database made before its text widths and Byte ranges were domains
// holds them as CHECK constraints of each table: a refused value names its
// column there as in a table made now, written as a value or computed by the
// server; so does a column whose name could end the statement making its
// domain. Two amount columns read through a UNION are still amounts.
TEST_F(AdoConnection, AValueBeyondItsColumnIsNamedInATableMadeBeforeAndNow) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "how the server holds a column's width";
    const std::string columns = "([ID] LONG, [T] TEXT(5), [B] BYTE, [a\"$jet$b] TEXT(3), [C] CURRENCY, [D] CURRENCY)";
    conn->Execute("CREATE TABLE [Made Now] " + columns);
    conn->Execute("CREATE TABLE [Made Before] " + columns);
    const std::string cs = db.connectionString();
    testsupport::PostgresProgramExec(
        "ALTER TABLE " + cs.substr(cs.find("Schema=") + 7) +
        R"(."made before" ALTER COLUMN "t" TYPE CITEXT, ALTER COLUMN "b" TYPE SMALLINT, )"
        R"(ALTER COLUMN "a""$jet$b" TYPE CITEXT, ADD CONSTRAINT "jet_width_5_T" CHECK (char_length("t")<=5), )"
        R"(ADD CONSTRAINT "jet_byte_B" CHECK ("b" BETWEEN 0 AND 255), )"
        R"(ADD CONSTRAINT "jet_width_3_a""$jet$b" CHECK (char_length("a""$jet$b")<=3))");
    conn = db.open();
    const long overflow = rt::errOverflow;
    const struct {
        const char* set;
        long number;
        const char* description;
    } refused[] = {
        {"[T]='abcdef'", ado::dbErrFail,
         "The field 'T' is too small to accept the amount of data you attempted to add (at most 5 characters)."},
        {"[T]='too' & 'long'", ado::dbErrFail,
         "The field 'T' is too small to accept the amount of data you attempted to add (at most 5 characters)."},
        {"[B]=[ID]+300", overflow,
         "Overflow: the value for field 'B' is out of its type's range (whole numbers from 0 to 255)."},
        {"[a\"$jet$b]='abcd'", ado::dbErrFail,
         "The field 'a\"$jet$b' is too small to accept the amount of data you attempted to add (at most 3 "
         "characters)."},
    };
    for (const char* table : {"Made Now", "Made Before"}) {
        const std::string t = table;
        conn->Execute("INSERT INTO [" + t +
                      "] ([ID], [T], [B], [a\"$jet$b], [C], [D]) VALUES (1, 'abcde', 255, 'abc', 1.5, 2.25)");
        for (const auto& r : refused) {
            SCOPED_TRACE(t + ": " + r.set);
            ado::Error e = executeError(conn, "UPDATE [" + t + "] SET " + r.set + " WHERE [ID]=1");
            EXPECT_EQ(e.Number, r.number);
            EXPECT_EQ(e.Description, r.description);
        }
        ado::RecordsetPtr row = conn->Execute("SELECT [T], [B], [a\"$jet$b] FROM [" + t + "]");
        EXPECT_EQ(rt::CStr(row->Fields(0L).Value()) + " " + rt::CStr(row->Fields(1L).Value()) + " " +
                      rt::CStr(row->Fields(2L).Value()),
                  "abcde 255 abc");
        ado::RecordsetPtr amounts = conn->Execute("SELECT [C] FROM [" + t + "] UNION ALL SELECT [D] FROM [" + t + "]");
        EXPECT_EQ(amounts->Fields(0L).Type(), ado::adCurrency);
        EXPECT_EQ(amounts->Fields(0L).Value().type(), rt::VarType::Currency);
    }
}

// Two tills making tables that need the same new domain at the same moment
// both succeed: the second waits for the first's transaction, then takes
// the domain it made, or makes it itself when the first rolls back.
TEST_F(AdoConnection, TwoConnectionsMakingTheSameNewDomainAtOnceBothSucceed) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "the server's domains";
    for (bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "the first commits" : "the first rolls back");
        const std::string width = commit ? "7" : "8", kode = " ([Kode] TEXT(" + width + "))";
        ado::ConnectionPtr first = db.open(), second = db.open();
        first->BeginTrans();
        first->Execute("CREATE TABLE [First" + width + "]" + kode);
        std::string failed;
        std::thread other([&] {
            try {
                second->Execute("CREATE TABLE [Second" + width + "]" + kode);
            } catch (const ado::Error& e) {
                failed = e.Description;
            }
        });
        // The second waits on the domain the first has made and not yet committed.
        for (;;) {
            ado::RecordsetPtr waiting = conn->Execute(
                "SELECT Count(*) FROM [pg_stat_activity] WHERE [wait_event_type]='Lock' AND "
                "[datname]=current_database()");
            if (rt::CLng(waiting->Fields(0L).Value()) > 0) break;
            std::this_thread::yield();
        }
        if (commit)
            first->CommitTrans();
        else
            first->RollbackTrans();
        other.join();
        EXPECT_EQ(failed, "");
        std::vector<std::string> tables = {"Second" + width};
        if (commit) tables.push_back("First" + width);
        for (const std::string& t : tables) {
            conn->Execute("INSERT INTO [" + t + "] ([Kode]) VALUES ('" + std::string(std::stoul(width), 'k') + "')");
            EXPECT_EQ(executeError(conn, "INSERT INTO [" + t + "] ([Kode]) VALUES ('" +
                                             std::string(std::stoul(width) + 1, 'k') + "')")
                          .Description,
                      "The field 'Kode' is too small to accept the amount of data you attempted to add (at most " +
                          width + " characters).");
        }
    }
}

// A number with a fraction compared with a text column (a VARIANT column
// among them) finds the row holding it as its text, in a query, an update
// and a delete; compared with a number column it stays a number.
TEST_F(AdoConnection, ANumberWithAFractionComparedWithATextColumnFindsItsText) {
    conn->Execute("CREATE TABLE [Icons] ([Code] TEXT(10), [Icon] VARIANT, [Rate] DOUBLE, [Qty] LONG)");
    conn->Execute("INSERT INTO [Icons] VALUES ('1.5', 1.5, 1.5, 1)");
    conn->Execute("INSERT INTO [Icons] VALUES ('0.1', 0.1, 0.25, 2)");
    conn->Execute("INSERT INTO [Icons] VALUES ('x', 'x', 2, 3)");
    const std::pair<const char*, long> counts[] = {
        {"[Code]=1.5", 1}, {"a.[Icon]=1.5", 1}, {"a.[Icon]=0.1", 1}, {"[Icon]<>1.5", 2},
        {"[Icon]=2.5", 0}, {"[Rate]=0.25", 1},  {"[Qty]<1.5", 1},
    };
    for (const auto& [condition, count] : counts) {
        SCOPED_TRACE(condition);
        ado::RecordsetPtr rs = conn->Execute(std::string("SELECT Count(*) FROM [Icons] a WHERE ") + condition);
        EXPECT_EQ(rt::CLng(rs->Fields(0L).Value()), count);
    }
    long n = -1;
    conn->Execute("UPDATE [Icons] SET [Qty]=9 WHERE [Icon]=1.5", &n);
    EXPECT_EQ(n, 1);
    conn->Execute("DELETE * FROM [Icons] WHERE [Code]=0.1", &n);
    EXPECT_EQ(n, 1);
    ado::RecordsetPtr rest = conn->Execute("SELECT [Code], [Qty] FROM [Icons] ORDER BY [Code]");
    EXPECT_EQ(rest->Fields("Code").Value(), rt::Variant("1.5"));
    EXPECT_EQ(rt::CLng(rest->Fields("Qty").Value()), 9);
    rest->MoveNext();
    EXPECT_EQ(rest->Fields("Code").Value(), rt::Variant("x"));
}

// A number compared with a text column is compared as SQLite compares it:
// as its text (a number with a fraction as SQLite writes it, 10.0 as "10.0",
// 1E20 as "1.0e+20"), on either side of the comparison, in an IN list, on
// either side of BETWEEN, with a sign (+ or -) or an exponent, whatever the
// comparison, a joined table's column or one in a subquery as the table's
// own. Two numbers compare as numbers; a VARIANT column compares a number
// it holds as a number (a text it holds is greater than any number); a
// number left of an IN list of columns equals no text. The same rows on
// either engine.
TEST_F(AdoConnection, ANumberComparedWithATextColumnIsComparedAsItsText) {
    conn->Execute("CREATE TABLE [Codes] ([Code] TEXT(10))");
    conn->Execute("CREATE TABLE [Vals] ([Key] TEXT(10), [T] TEXT(10), [V] VARIANT)");
    const std::pair<const char*, const char*> rows[] = {
        {"10", "10"},        {"10.0", "'10.0'"},   {"10.5", "10.5"}, {"7", "'7'"},
        {"7.0", "7.0"},      {"-1.5", "'1.50'"},   {"-2", "-2"},     {"100.0", "'1e2'"},
        {"1.0e+20", "1E20"}, {"1.5e-05", "'abc'"}, {"abc", "'x1'"},  {"0.1", "1.5"},
    };
    for (const auto& [code, v] : rows) {
        conn->Execute(std::string("INSERT INTO [Codes] VALUES ('") + code + "')");
        conn->Execute(std::string("INSERT INTO [Vals] VALUES ('") + code + "', '" + code + "', " + v + ")");
    }
    using Codes = std::set<std::string>;
    const Codes all = {"10", "10.0", "10.5", "7", "7.0", "-1.5", "-2", "100.0", "1.0e+20", "1.5e-05", "abc", "0.1"};
    const Codes none;
    const auto allBut = [&](const Codes& left) {
        Codes rest;
        for (const std::string& c : all)
            if (!left.count(c)) rest.insert(c);
        return rest;
    };
    const std::string joined = "INNER JOIN [Vals] v ON v.[Key]=a.[Code] WHERE ";
    const std::pair<std::string, Codes> cases[] = {
        {"WHERE [Code]=10.0", {"10.0"}},
        {"WHERE 10.0=[Code]", {"10.0"}},
        {"WHERE [Code]=10", {"10"}},
        {"WHERE 10=[Code]", {"10"}},
        {"WHERE 10.5=[Code]", {"10.5"}},
        {"WHERE a.[Code]=0.1", {"0.1"}},
        {"WHERE [Code]=-1.5", {"-1.5"}},
        {"WHERE -1.5=[Code]", {"-1.5"}},
        {"WHERE [Code]=-2", {"-2"}},
        {"WHERE [Code]=1E2", {"100.0"}},
        {"WHERE [Code]=1.5E-5", {"1.5e-05"}},
        {"WHERE 1E20=[Code]", {"1.0e+20"}},
        {"WHERE [Code] IN (10.5, 10.0, 7)", {"10.5", "10.0", "7"}},
        {"WHERE [Code] IN (-1.5, 1E20, 0.10)", {"-1.5", "1.0e+20", "0.1"}},
        {"WHERE [Code] NOT IN (10.5, 10.0, 7, -2)", allBut({"10.5", "10.0", "7", "-2"})},
        {"WHERE [Code]<10.5", {"-1.5", "-2", "0.1", "1.0e+20", "1.5e-05", "10", "10.0"}},
        {"WHERE 10.0<[Code]", {"10.5", "100.0", "7", "7.0", "abc"}},
        {"WHERE [Code]>7", {"7.0", "abc"}},
        {"WHERE [Code]>=-1.5", all},
        {"WHERE -2>[Code]", {"-1.5"}},
        {"WHERE [Code]<=100.0", allBut({"7", "7.0", "abc"})},
        {"WHERE [Code]<>7", allBut({"7"})},
        {"WHERE 7.0<>[Code]", allBut({"7.0"})},
        // two numbers
        {"WHERE 10 > 9", all},
        {"WHERE 2 > 10", none},
        {"WHERE -50 > -4", none},
        {"WHERE 9 < 10", all},
        {"WHERE 10 >= 9", all},
        {"WHERE 10 BETWEEN 9 AND 11", all},
        {"WHERE 2 BETWEEN 9 AND 11", none},
        {"WHERE 10 IN (9, 10)", all},
        {"WHERE 2 NOT IN (10, 20)", all},
        // a sign written +
        {"WHERE +10 > 9", all},
        {"WHERE 9 >= +10", none},
        {"WHERE [Code]=+10", {"10"}},
        {"WHERE +10=[Code]", {"10"}},
        {"WHERE [Code]=+10.0", {"10.0"}},
        {"WHERE +7.0<>a.[Code]", allBut({"7.0"})},
        {"WHERE [Code] IN (+10, +7.0)", {"10", "7.0"}},
        {"WHERE [Code] NOT IN (+10, -2)", allBut({"10", "-2"})},
        {"WHERE [Code] BETWEEN +7 AND +7.0", {"7", "7.0"}},
        // BETWEEN
        {"WHERE [Code] BETWEEN 10 AND 10.5", {"10", "10.0", "10.5"}},
        {"WHERE a.[Code] NOT BETWEEN -2 AND 7", {"-1.5", "7.0", "abc"}},
        {"WHERE [Code] BETWEEN 0.1 AND 1E20", {"0.1", "1.0e+20"}},
        {"WHERE 10 BETWEEN [Code] AND [Code]", {"10"}},
        {"WHERE 10.0 BETWEEN a.[Code] AND [Code]", {"10.0"}},
        {"WHERE 10 NOT BETWEEN [Code] AND [Code]", allBut({"10"})},
        // a number left of an IN list of columns
        {"WHERE 10 IN ([Code], a.[Code])", none},
        {"WHERE 10.0 NOT IN ([Code])", all},
        // a joined table's column, one in a subquery
        {joined + "v.[T]=10.5", {"10.5"}},
        {joined + "10.0<[T]", {"10.5", "100.0", "7", "7.0", "abc"}},
        {joined + "v.[T] IN (-1.5, 7.0)", {"-1.5", "7.0"}},
        {"WHERE [Code] IN (SELECT [Key] FROM [Vals] WHERE [T]=1E20)", {"1.0e+20"}},
        {"WHERE [Code] IN (SELECT [Key] FROM [Vals] b WHERE b.[T]>=7.0)", {"7.0", "abc"}},
        // a VARIANT column
        {joined + "v.[V]=1.5", {"-1.5", "0.1"}},
        {joined + "v.[V]='abc'", {"1.5e-05"}},
        {joined + "[V] IN (1.5, 10.0)", {"-1.5", "0.1", "10", "10.0"}},
        {joined + "v.[V] IN ('x1', 10.5)", {"10.5", "abc"}},
        {joined + "v.[V]>10.5", {"1.0e+20", "1.5e-05", "100.0", "abc"}},
        {joined + "10<>v.[V]", allBut({"10", "10.0"})},
        {joined + "[V]=100", {"100.0"}},
        {joined + "[V] BETWEEN -2 AND 7", {"-1.5", "-2", "0.1", "7", "7.0"}},
        {"WHERE [Code] IN (SELECT [Key] FROM [Vals] WHERE [V]<=-1.5)", {"-2"}},
    };
    for (const auto& [query, codes] : cases) {
        SCOPED_TRACE(query);
        try {
            ado::RecordsetPtr rs = conn->Execute("SELECT a.[Code] FROM [Codes] a " + query);
            Codes found;
            for (; !rs->EOF_(); rs->MoveNext()) found.insert(rt::CStr(rs->Fields(0L).Value()));
            EXPECT_EQ(found, codes);
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
        }
    }
}

// The rows of the tests below: a key each, and a whole number, a Double, a
// Currency, a text, a VARIANT and a Yes/No column holding what a shop's
// data holds (a text of a number's form, a VARIANT of a text, Nulls).
class NumbersCompared : public AdoConnection {
protected:
    void SetUp() override {
        AdoConnection::SetUp();
        conn->Execute(
            "CREATE TABLE [Nums] ([Key] TEXT(5), [N] LONG, [F] DOUBLE, [C] CURRENCY, [T] TEXT(20), [V] VARIANT, "
            "[B] YESNO)");
        for (const char* row :
             {"'a', 10, 10, 10, '10', 10, True", "'b', 3, 10.5, 3, '3', '10', False",
              "'c', 9, 9, 9.5, '10.0', 9.5, Null", "'d', Null, 3, Null, Null, Null, Null",
              "'e', -1, -1, -1, '-1', 'x', True", "'f', 1, 1.5, 1.5, '1.5', 1.5, Null",
              "'g', 2, 1E20, 2, '1.0e+20', 1E20, Null", "'h', 4, 4, 4, '2026-01-02 00:00:00', '-1.0', Null",
              "'i', 5, 5, 5, '-1.0', '1.5', Null"})
            conn->Execute(std::string("INSERT INTO [Nums] VALUES (") + row + ")");
    }
    // The keys of the rows a recordset gives, in order ("ab").
    static std::string keys(const ado::RecordsetPtr& rs) {
        std::string found;
        for (; !rs->EOF_(); rs->MoveNext()) found += rt::CStr(rs->Fields(0L).Value());
        return found;
    }
    static std::string select(const std::string& condition) {
        return "SELECT [Key] FROM [Nums] a WHERE " + condition + " ORDER BY [Key]";
    }
};

// A number before an IN list is compared with each item as SQLite compares
// the items of such a list, as they are: with a number or a number column
// as a number, with a text column's text or a text as never equal (a text
// is greater than any number). The same rows on either engine.
TEST_F(NumbersCompared, ANumberBeforeAnInListIsComparedWithEachItemAsItIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"10 IN ([N], 3)", "a"},
        {"9 NOT IN ([N], 3)", "abefghi"},
        {"10 IN ([N], [F])", "a"},
        {"3 IN (a.[N], [F])", "bd"},
        {"10 NOT IN ([N], [F])", "bcefghi"},
        {"10 IN (3, [N])", "a"},
        {"10.5 IN ([F], 3)", "b"},
        {"9.5 IN ([C], 3)", "c"},
        {"10 IN ([N], 10.0)", "abcdefghi"},
        {"-1 IN ([N], 3)", "e"},
        {"+3 IN ([N], -3)", "b"},
        {"-1 IN ([B], 3)", "ae"},
        {"10 IN ([N]+0, 3)", "a"},
        {"10 IN ([T], 3)", ""},
        {"10 NOT IN ([T], 3)", "abcefghi"},
        {"10 IN ([T], [N])", "a"},
        {"10 IN ([V], 3)", "ab"},
        {"10 NOT IN ([V], 3)", "cefghi"},
        {"10 IN ([N], '10')", "a"},
        {"10 NOT IN ([N], 'x')", "bcefghi"},
        {"10 IN ('10')", ""},
        {"10 < 'abc'", "abcdefghi"},
        {"10 = '10'", ""},
        {"10 BETWEEN '5' AND 20", ""},
        {"10 > #1/1/2026#", ""},
        {"[N] IN ([F], 3)", "abcehi"},
        {"10 IN (Abs([N]), 3)", "a"},
    };
    for (const auto& [condition, rows] : cases) {
        SCOPED_TRACE(condition);
        try {
            EXPECT_EQ(keys(conn->Execute(select(condition))), rows);
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
        }
    }
}

// A caller's value given as a named parameter is compared as SQLite compares
// it: against a text column as the text SQLite makes of it (a Double or a
// Currency 10 as '10.0', True as '-1', a date as it is kept), against a
// number or a VARIANT column as a number, in every form. The same rows on
// either engine, run after run of one prepared command.
TEST_F(NumbersCompared, ANumberGivenAsANamedParameterIsComparedAsSqliteComparesIt) {
    const rt::Variant values[] = {
        rt::Variant(10L),        rt::Variant(10.0), rt::Variant(rt::Currency::fromInt(10)),
        rt::Variant(int16_t{3}), rt::Variant(true), rt::Variant(-1.0),
        rt::Variant(1.5f),       rt::Variant(1E20), rt::Variant(rt::DateTime::fromParts(2026, 1, 2, 0, 0, 0)),
    };
    struct Form {
        const char* condition;
        std::vector<const char*> rows;  // for each of the values in turn (a number column: the numbers only)
    };
    const Form forms[] = {
        // a text column
        {"[T]=[p]", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[p]=a.[T]", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[T]<>[p]",
         {"bcefghi", "abefghi", "abefghi", "acefghi", "abcfghi", "abcefgh", "abceghi", "abcefhi", "abcefgi"}},
        {"[T]<[p]", {"efgi", "aefgi", "aefgi", "acefghi", "", "e", "egi", "ei", "acefgi"}},
        {"[p]<=[T]", {"abch", "bch", "bch", "b", "abcefghi", "abcfghi", "abcfh", "abcfgh", "bh"}},
        {"[T]>[p]", {"bch", "bh", "bh", "", "abcfghi", "abcfgh", "abch", "abcfh", "b"}},
        {"[T]>=[p]", {"abch", "bch", "bch", "b", "abcefghi", "abcfghi", "abcfh", "abcfgh", "bh"}},
        {"[T] IN ([p], 'x')", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[T] NOT IN ([p])",
         {"bcefghi", "abefghi", "abefghi", "acefghi", "abcfghi", "abcefgh", "abceghi", "abcefhi", "abcefgi"}},
        {"[T] BETWEEN [p] AND [p]", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[T] NOT BETWEEN [p] AND '9'", {"efgi", "aefgi", "aefgi", "acefghi", "", "e", "egi", "ei", "acefgi"}},
        {"[p] BETWEEN [T] AND [T]", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[T] LIKE [p]", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        {"[Key] IN (SELECT [Key] FROM [Nums] WHERE [T]=[p])", {"a", "c", "c", "b", "e", "i", "f", "g", "h"}},
        // a number before an IN list, a number or a VARIANT column
        {"[p] IN ([T], 3)", {"", "", "", "abcdefghi", "", "", "", ""}},
        {"[p] NOT IN ([N], 3)", {"bcefghi", "bcefghi", "bcefghi", "", "abcfghi", "abcfghi", "abcefghi", "abcefghi"}},
        {"[p] IN ([V], [F])", {"ab", "ab", "ab", "d", "eh", "eh", "fi", "g"}},
        {"[V]=[p]", {"ab", "ab", "ab", "", "h", "h", "fi", "g"}},
        {"[V]>[p]", {"eg", "eg", "eg", "abceg", "abcefgi", "abcefgi", "abceg", "e"}},
        {"[N]=[p]", {"a", "a", "a", "b", "e", "e", "", ""}},
        {"[p]>9", {"abcdefghi", "abcdefghi", "abcdefghi", "", "", "", "", "abcdefghi"}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.condition);
        try {
            ado::PreparedCommand query(*conn, select(f.condition), {"p"});
            for (size_t i = 0; i < f.rows.size(); ++i) {
                SCOPED_TRACE(rt::CStr(values[i]));
                EXPECT_EQ(keys(query.Open({values[i]})), f.rows[i]);
            }
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
        }
    }
}

// An amount written as a number in a statement's text keeps every digit that
// a stored amount has (sixteen below 549,755,813,888), inserted, updated or
// compared, whatever a Double would make of its text.
TEST_F(AdoConnection, AmountsInTheStatementTextKeepEveryDigit) {
    conn->Execute("CREATE TABLE [Amounts] ([ID] LONG, [C] CURRENCY)");
    const struct {
        const char* text;
        int64_t raw;
    } amounts[] = {
        {"549755813887.9999", 5497558138879999}, {"-123456789012.3457", -1234567890123457},
        {"98765432109.8765", 987654321098765},   {"0.0001", 1},
        {"-549755813888", -5497558138880000},
    };
    long id = 0;
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.text);
        const std::string key = std::to_string(++id);
        const auto stored = [&] {
            return conn->Execute("SELECT [C] FROM [Amounts] WHERE [ID]=" + key)->Fields(0L).Value();
        };
        conn->Execute("INSERT INTO [Amounts] ([ID], [C]) VALUES (" + key + ", " + a.text + ")");
        EXPECT_EQ(rt::CCur(stored()), rt::Currency::fromRaw(a.raw));
        conn->Execute("UPDATE [Amounts] SET [C]=0 WHERE [ID]=" + key);
        conn->Execute("UPDATE [Amounts] SET [C]=" + std::string(a.text) + " WHERE [ID]=" + key);
        EXPECT_EQ(rt::CCur(stored()), rt::Currency::fromRaw(a.raw));
        ado::RecordsetPtr found = conn->Execute("SELECT [ID] FROM [Amounts] WHERE [C]=" + std::string(a.text));
        EXPECT_EQ(found->EOF_() ? 0 : rt::CLng(found->Fields(0L).Value()), id);
    }
}

TEST_F(AdoConnection, NestedTransactionsRollBackTheirOwnLevel) {
    EXPECT_EQ(conn->BeginTrans(), 1);
    conn->Execute("INSERT INTO [Kas Kasir](ComNo) VALUES ('outer')");
    EXPECT_EQ(conn->BeginTrans(), 2);
    conn->Execute("INSERT INTO [Kas Kasir](ComNo) VALUES ('inner')");
    conn->RollbackTrans();
    EXPECT_EQ(conn->TransactionLevel(), 1);
    EXPECT_EQ(countRows(conn, "Kas Kasir"), 1);
    EXPECT_EQ(conn->BeginTrans(), 2);
    conn->Execute("INSERT INTO [Kas Kasir](ComNo) VALUES ('kept')");
    conn->CommitTrans();
    conn->CommitTrans();
    EXPECT_EQ(countRows(conn, "Kas Kasir"), 2);

    // a rolled-back outer level takes its committed inner level with it
    conn->BeginTrans();
    conn->BeginTrans();
    conn->Execute("DELETE * FROM [Kas Kasir]");
    conn->CommitTrans();
    conn->RollbackTrans();
    EXPECT_EQ(countRows(conn, "Kas Kasir"), 2);

    try {
        conn->CommitTrans();
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::adErrNoTransaction);
    }
}

TEST_F(AdoConnection, FailedStatementInsideARolledBackTransactionLeavesNothing) {
    conn->Execute("CREATE TABLE [Keyed] ([K] TEXT(5) PRIMARY KEY, [V] LONG)");
    conn->BeginTrans();
    conn->Execute("INSERT INTO [Keyed] VALUES ('a', 1)");
    EXPECT_THROW(conn->Execute("INSERT INTO [Keyed] VALUES ('A', 2)"), ado::Error);  // the key ignores case
    conn->RollbackTrans();
    EXPECT_EQ(countRows(conn, "Keyed"), 0);
}

TEST_F(AdoConnection, ClosingWithAnOpenTransactionRollsItBack) {
    conn->BeginTrans();
    conn->Execute("INSERT INTO [Kas Kasir](ComNo) VALUES ('lost')");
    conn->Close();
    conn->Open(db.connectionString());
    EXPECT_EQ(countRows(conn, "Kas Kasir"), 0);
    EXPECT_EQ(conn->TransactionLevel(), 0);
}

// The engine reads a statement's text up to its first NUL. A NUL outside a
// text value refuses the statement before anything runs; inside a text value
// it is part of the value, which is bound whole.
TEST_F(AdoConnection, ANulOutsideATextValueRefusesTheStatement) {
    using namespace std::string_literals;
    conn->Execute("CREATE TABLE [T] ([ID] LONG, [Name] TEXT(20))");
    for (int i = 1; i <= 3; ++i) conn->Execute("INSERT INTO [T] VALUES (" + std::to_string(i) + ", 'n')");
    const std::string refused[] = {
        "DELETE FROM [T]\0 WHERE [ID]=2"s,
        "DELETE FROM [T] WHERE [ID]=2\0 OR 1=1"s,
        "DELETE FROM [T\0] WHERE [ID]=2"s,
        "\0DELETE FROM [T]"s,
        "UPDATE [T] SET [Name]='x'\0 WHERE [ID]=2"s,
        "UPDATE [T] SET [Name]=\0'x' WHERE [ID]=2"s,
        "INSERT INTO [T] VALUES (4, 'x')\0"s,
        "SELECT * FROM [T]\0; DELETE FROM [T]"s,
        "DROP TABLE [T]\0 x"s,
        "CREATE TABLE [U] ([a] TEXT(5) DEFAULT 'x\0y')"s,  // a definition carries its texts in its own text
        "exec [qry\0x] 1"s,
    };
    for (const std::string& sql : refused) {
        SCOPED_TRACE(::testing::PrintToString(sql));
        EXPECT_EQ(rt::test::errorOf([&] { conn->Execute(sql); }), ado::dbErrSyntax);
        EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM [T] WHERE [Name]='n'")->Fields(0L).Value()), 3);
    }
    EXPECT_EQ(rt::test::errorOf([&] { conn->Execute("SELECT * FROM [U]"); }), ado::dbErrTableNotFound);

    if (testsupport::OnPostgres()) {
        // PostgreSQL keeps no NUL in a text: such a value is refused, never stored cut short.
        EXPECT_EQ(rt::test::errorOf([&] { conn->Execute("INSERT INTO [T] VALUES (4, 'a\0b')"s); }),
                  ado::dbErrTypeMismatch);
        return;
    }
    conn->Execute("INSERT INTO [T] VALUES (4, 'a\0b')"s);
    EXPECT_EQ(conn->Execute("SELECT [Name] FROM [T] WHERE [ID]=4")->Fields(0L).Value(), rt::Variant("a\0b"s));
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM [T] WHERE [Name]='a\0b'"s)->Fields(0L).Value()), 1);
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM [T] WHERE [Name]='a'")->Fields(0L).Value()), 0);
    long n = 0;
    conn->Execute("UPDATE [T] SET [Name]='c\0' WHERE [Name]='A\0B'"s, &n);
    EXPECT_EQ(n, 1);
}

TEST_F(AdoConnection, SelectIntoKeepsTheColumnTypes) {
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('T1',#12/5/2026 8:30:00 AM#,12.5)");
    long n = 0;
    conn->Execute("SELECT * INTO TMP_KAS FROM [Kas Kasir] where [ComNo]='t1'", &n);
    EXPECT_EQ(n, 1);
    ado::RecordsetPtr rs = conn->Execute("SELECT * FROM TMP_KAS");
    EXPECT_EQ(rs->Fields("Tanggal").Type(), ado::adDate);
    EXPECT_EQ(rs->Fields("Jumlah").Type(), ado::adCurrency);
    EXPECT_EQ(rs->Fields("ComNo").Type(), ado::adVarWChar);
    EXPECT_EQ(rs->Fields("Tanggal").Value().asDate(), rt::DateTime::fromParts(2026, 12, 5, 8, 30, 0));
    rs->Close();
    // the copy compares text without regard to case, like its source
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM TMP_KAS WHERE ComNo='t1'")->Fields(0L).Value()), 1);
    EXPECT_THROW(conn->Execute("SELECT * INTO TMP_KAS FROM [Kas Kasir]"), ado::Error);  // exists already
    conn->Execute("DROP TABLE TMP_KAS");
}

TEST_F(AdoConnection, StatementsThatDifferOnlyInLiteralsReuseOnePreparedStatement) {
    for (int i = 0; i < 50; ++i)
        conn->Execute("INSERT INTO [Kas Kasir](ComNo,Jumlah) VALUES ('T" + std::to_string(i) + "'," +
                      std::to_string(i) + ")");
    for (int i = 0; i < 50; i += 7) {
        ado::RecordsetPtr rs =
            conn->Execute("Select * FROM [Kas Kasir] a WHERE  a.[ComNo]='t" + std::to_string(i) + "'");
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::CLng(rs->Fields("Jumlah").Value()), i);
    }
    // a schema change is seen by the statements prepared before it
    ado::RecordsetPtr before = conn->Execute("SELECT * FROM [Kas Kasir]");
    EXPECT_EQ(before->FieldCount(), 3);
    before->Close();
    conn->Execute("ALTER TABLE [Kas Kasir] ADD [Supervisor] Text(20), [JmlAkhir] Currency");
    EXPECT_EQ(conn->Execute("SELECT * FROM [Kas Kasir]")->FieldCount(), 5);
}

TEST_F(AdoConnection, JetFunctionsRunInsideStatements) {
    rt::SetClock(rt::DateTime::fromParts(2026, 12, 14, 9, 15, 0));
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('k01',#12/5/2026 14:07:00#,1234.5)");
    struct F {
        const char* expr;
        rt::Variant expected;
    };
    const F cases[] = {
        {"IIf([Jumlah]>1000,'big','small')", "big"},
        {"Nz(Null,'x')", "x"},
        {"Nz([ComNo])", "k01"},
        {"Format([Tanggal],'dd-mmm-yyyy hh:nn:ss')", "05-Dec-2026 14:07:00"},
        {"Format([Jumlah],'#,##0.00')", "1,234.50"},
        {"Val('12.5kg')", 12.5},
        {"Left([ComNo],1) & Mid([ComNo],2,1) & Right([ComNo],1)", "k01"},
        {"Len([ComNo])", 3},
        {"InStr([ComNo],'0')", 2},
        {"UCase([ComNo])", "K01"},
        {"LCase('AB')", "ab"},
        {"Trim('  a  ')", "a"},
        {"Year([Tanggal])", 2026},
        {"Month([Tanggal])", 12},
        {"Day([Tanggal])", 5},
        {"Hour([Tanggal])", 14},
        {"DateValue([Tanggal])", rt::DateTime::fromParts(2026, 12, 5)},
        {"Now()", rt::DateTime::fromParts(2026, 12, 14, 9, 15, 0)},
        {"Date()", rt::DateTime::fromParts(2026, 12, 14)},
        {"CInt(2.5)", 2},
        {"CLng(3.5)", 4},
        {"CDbl('2.25')", 2.25},
        {"CStr(5)", "5"},
        {"Int(-2.5)", -3},
        {"Round(2.5)", 2.0},
        {"Round(1.005*1000)/1000", 1.005},
        {"IsNull(Null)", -1},
        {"[Jumlah] Mod 1000", 234.0},
        {"IIf(True,1,0)", 1},
        {"[ComNo] & '-' & Null & [Jumlah]*2", "k01-2469"},
        {"Null & Null", rt::Variant::Null()},
        {"'x' & 1.5 + 1", "x2.5"},
    };
    for (const F& f : cases) {
        SCOPED_TRACE(f.expr);
        ado::RecordsetPtr rs = conn->Execute(std::string("SELECT ") + f.expr + " AS v FROM [Kas Kasir]");
        rt::Variant v = rs->Fields("v").Value();
        if (f.expected.isNull())
            EXPECT_TRUE(v.isNull());
        else
            EXPECT_EQ(v, f.expected);
    }
    rt::SetClock(std::nullopt);
}

// The money functions a statement computes amounts with give, on each engine,
// what the program's own Currency arithmetic gives for the same amounts,
// written into an amount column and read back: halves, negatives, the
// largest amounts a column holds, every way of rounding; Null stays Null.
TEST_F(AdoConnection, MoneyFunctionsAreTheProgramsExactArithmetic) {
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Jumlah) VALUES ('k01',0)");
    const auto run = [&](const std::string& amount, const std::string& expr) {
        conn->Execute("UPDATE [Kas Kasir] SET Jumlah = " + amount);
        conn->Execute("UPDATE [Kas Kasir] SET Jumlah = " + expr);
        return conn->Execute("SELECT Jumlah FROM [Kas Kasir]")->Fields(0L).Value();
    };
    // The amount as the column holds it once written.
    const auto amount = [&](const char* text) { return rt::CCur(run(text, "[Jumlah]")); };
    const struct {
        const char* a;
        int64_t n, d;
    } scales[] = {
        {"1001", 1005000, 1000000},
        {"12345.67", 1075000, 1000000},
        {"-12345.67", 1075000, 1000000},
        {"10000", 1000000, 750000},
        {"0.0001", 1, 2},
        {"-0.0003", 1, 2},
        {"480000000000.0051", 1125000, 1000000},
        {"99999999999.9999", -1, 1},
        {"5", 1, -2},
        {"549755813887.9999", 1000000, 1000001},
    };
    for (const auto& c : scales) {
        SCOPED_TRACE(std::string(c.a) + " x " + std::to_string(c.n) + " / " + std::to_string(c.d));
        const rt::Variant v =
            run(c.a, "money_scale([Jumlah], " + std::to_string(c.n) + ", " + std::to_string(c.d) + ")");
        EXPECT_EQ(rt::CCur(v), rt::ScaleBy(amount(c.a), c.n, c.d));
    }
    const struct {
        const char* a;
        const char* unit;
        rt::Rounding how;
    } rounds[] = {
        {"1006.005", "0.01", rt::Rounding::HalfAway},
        {"1006.005", "0.01", rt::Rounding::HalfEven},
        {"1006.015", "0.01", rt::Rounding::HalfEven},
        {"-1006.005", "0.01", rt::Rounding::HalfAway},
        {"12350", "100", rt::Rounding::HalfEven},
        {"-12250", "100", rt::Rounding::HalfEven},
        {"12301", "100", rt::Rounding::Up},
        {"-12301", "100", rt::Rounding::Up},
        {"12399.9999", "100", rt::Rounding::Down},
        {"-12399", "100", rt::Rounding::Down},
        {"549755813887.5", "1", rt::Rounding::HalfEven},
        {"500000000000.0001", "10000", rt::Rounding::Up},
        {"0.5", "1", rt::Rounding::HalfEven},
        {"0", "1000", rt::Rounding::Up},
    };
    for (const auto& c : rounds) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.unit + " by " + std::to_string(static_cast<int>(c.how)));
        const rt::Variant v = run(
            c.a, std::string("money_round([Jumlah], ") + c.unit + ", " + std::to_string(static_cast<int>(c.how)) + ")");
        EXPECT_EQ(rt::CCur(v), rt::RoundToUnit(amount(c.a), amount(c.unit), c.how));
    }
    EXPECT_EQ(rt::CCur(run("-9000.5", "money_add([Jumlah], 1000.25)")), rt::CCur(rt::Variant(-8000.25)));
    EXPECT_EQ(rt::CCur(run("0.0001", "money_add([Jumlah], 99999999999.9999)")), rt::Currency::fromInt(100000000000));
    EXPECT_TRUE(run("1", "money_round(Null, 1, 0)").isNull());
}

namespace {

// The amount written into a row's amount column, then the expression over it
// written there and read back.
rt::Variant Computed(ado::Connection& conn, const std::string& amount, const std::string& expr) {
    conn.Execute("DELETE FROM [Kas Kasir]");
    conn.Execute("INSERT INTO [Kas Kasir](ComNo,Jumlah) VALUES ('k01'," + amount + ")");
    conn.Execute("UPDATE [Kas Kasir] SET Jumlah = " + expr);
    return conn.Execute("SELECT Jumlah FROM [Kas Kasir]")->Fields(0L).Value();
}

// A call of money_price or money_list_price over the amount a, and the price
// it gives where the case says it.
struct PriceCall {
    const char* a;
    int64_t n, d;
    const char* b;
    const char* unit;
    int how;
    const char* want = nullptr;
    std::string Args() const {
        return std::to_string(n) + ", " + std::to_string(d) + ", " + b + ", " + unit + ", " + std::to_string(how);
    }
    std::string Shown() const { return std::string(a) + " with " + Args(); }
};

}  // namespace

// money_price is money_scale, money_add and money_round in one call: the same
// amount as the three nested, up and down from the amount first rounded half
// to even to a whole number; a Null amount counts as 0, any other Null
// argument gives Null.
TEST_F(AdoConnection, MoneyPriceIsTheThreeMoneyFunctionsInOneCall) {
    const auto run = [&](const std::string& amount, const std::string& expr) { return Computed(*conn, amount, expr); };
    const PriceCall cases[] = {
        {"1001", 1005000, 1000000, "0", "0.01", 1},
        {"-1001", 1005000, 1000000, "0", "0.01", 1},
        {"12345.67", 1075000, 1000000, "0", "0.01", 0},
        {"12345", 1100000, 1000000, "0", "100", 2},
        {"-12345", 1100000, 1000000, "0", "100", 2},
        {"12350.5", 1, 1, "0", "10", 2},
        {"12349.5", 1, 1, "0", "10", 3},
        {"12399.9999", 1, 1, "0", "100", 3},
        {"10000", 1000000, 750000, "0", "1000", 0},
        {"10000", 1, 1, "500.005", "100", 2},
        {"2.4999", 1, 1, "-9000.5", "1", 3},
        {"99999999999.9999", 1000000, 1000000, "0.0001", "10000", 2},
        {"480000000000.0051", 1125000, 1000000, "0", "0.01", 1},
        {"0", 1100000, 1000000, "0", "1000", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown());
        const std::string args = c.Args();
        const std::string scaled =
            "money_add(money_scale([Jumlah], " + std::to_string(c.n) + ", " + std::to_string(c.d) + "), " + c.b + ")";
        const std::string nested =
            c.how >= 2 ? "money_round(money_round(" + scaled + ", 1, 0), " + c.unit + ", " + std::to_string(c.how) + ")"
                       : "money_round(" + scaled + ", " + c.unit + ", " + std::to_string(c.how) + ")";
        const rt::Variant want = run(c.a, nested);
        ASSERT_FALSE(want.isNull());
        EXPECT_EQ(rt::CCur(run(c.a, "money_price([Jumlah], " + args + ")")), rt::CCur(want));
    }
    EXPECT_EQ(rt::CCur(run("1", "money_price(Null, 1100000, 1000000, 250, 100, 2)")), rt::Currency::fromInt(300));
    EXPECT_TRUE(run("1", "money_price([Jumlah], 1, 1, Null, 100, 2)").isNull());
    EXPECT_TRUE(run("1", "money_price([Jumlah], 1, 1, 0, 100, Null)").isNull());
}

// money_list_price is the same price rounded once: a x n / d + b worked out
// whole and taken to the unit; up and down from its whole number, half to
// even. 54.9376 less 3.590656 % is 52.96497996..., 52.96 to the cent, where
// money_price, rounding at the fourth place first, gives 52.97.
TEST_F(AdoConnection, MoneyListPriceRoundsOnce) {
    const auto run = [&](const std::string& amount, const std::string& expr) { return Computed(*conn, amount, expr); };
    const PriceCall cases[] = {
        {"54.9376", 96409344, 100000000, "0", "0.01", 1, "52.96"},
        {"-54.9376", 96409344, 100000000, "0", "0.01", 1, "-52.96"},
        {"100", 100000000, 99755600, "0", "0.01", 1, "100.24"},
        {"99", 52020200, 100000000, "0", "1", 0, "51"},
        {"99", 52020200, 100000000, "0", "1", 2, "51"},
        {"99", 52020200, 100000000, "0", "10", 2, "60"},
        {"99", 52020200, 100000000, "0", "10", 3, "50"},
        {"1006.005", 1, 1, "0", "0.01", 1, "1006.01"},
        {"1006.005", 1, 1, "0", "0.01", 0, "1006"},
        {"10000", 1, 1, "500.005", "100", 2, "10500"},
        {"5", 1, -2, "0", "1", 0, "-2"},
        {"99999999999.9999", 1000000, 1000000, "0.0001", "10000", 2, "100000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown());
        const std::string args = c.Args();
        EXPECT_EQ(rt::CCur(run(c.a, "money_list_price([Jumlah], " + args + ")")),
                  rt::CCur(rt::Variant(std::string(c.want))));
    }
    EXPECT_EQ(rt::CCur(run("1", "money_list_price(Null, 1100000, 1000000, 250, 100, 2)")), rt::Currency::fromInt(300));
    EXPECT_TRUE(run("1", "money_list_price([Jumlah], 1, 1, Null, 100, 2)").isNull());
    EXPECT_TRUE(run("1", "money_list_price([Jumlah], 1, 1, 0, 100, Null)").isNull());
}

// A server database made before the money functions existed, or before
// money_price or money_list_price did, gets them when a till opens it.
TEST_F(AdoConnection, AServerDatabaseWithoutTheMoneyFunctionsGetsThemWhenOpened) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "SQLite registers them on every connection";
    const struct {
        const char* dropped;
        const char* expr;
    } cases[] = {
        {"money_round(numeric,numeric,integer)", "money_round([Jumlah], 1, 0)"},
        {"money_price(numeric,numeric,numeric,numeric,numeric,integer)", "money_price([Jumlah], 1, 1, 0, 1, 0)"},
        {"money_list_price(numeric,numeric,numeric,numeric,numeric,integer)",
         "money_list_price([Jumlah], 1, 1, 0, 1, 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        testsupport::PostgresProgramExec(std::string("DROP FUNCTION public.") + c.dropped);
        ado::ConnectionPtr program = ado::Connection::Create();
        program->Open(testsupport::PostgresProgramDatabase());  // the database's own schema, as a till opens it
        program->Execute("CREATE TABLE [Harga] ([Jumlah] CURRENCY)");
        program->Execute("INSERT INTO [Harga] (Jumlah) VALUES (12345.5)");
        program->Execute(std::string("UPDATE [Harga] SET Jumlah = ") + c.expr);
        EXPECT_EQ(rt::CCur(program->Execute("SELECT Jumlah FROM [Harga]")->Fields(0L).Value()),
                  rt::Currency::fromInt(12346));
        program->Execute("DROP TABLE [Harga]");
    }
}

// A counter numbers the rows given no number; a row may be given one, and the
// numbering goes on past the largest number in use (given, or set by an
// update), as Jet's does; a number in use is refused, with the table's own
// key or without one.
TEST_F(AdoConnection, ACounterNumbersOnPastTheNumbersGivenAndHoldsEachOnce) {
    for (const char* counter : {"COUNTER", "COUNTER PRIMARY KEY"}) {
        SCOPED_TRACE(counter);
        conn->Execute(std::string("CREATE TABLE [Log] ([No] ") + counter + ", [Msg] TEXT(20))");
        auto add = [&](const std::string& no, const std::string& msg) {
            if (no.empty())
                conn->Execute("INSERT INTO [Log] ([Msg]) VALUES ('" + msg + "')");
            else
                conn->Execute("INSERT INTO [Log] ([No], [Msg]) VALUES (" + no + ", '" + msg + "')");
            return rt::CLng(conn->Execute("SELECT [No] FROM [Log] WHERE [Msg]='" + msg + "'")->Fields(0L).Value());
        };
        EXPECT_EQ(add("", "a"), 1);
        EXPECT_EQ(add("42", "b"), 42);
        EXPECT_EQ(add("", "c"), 43);
        EXPECT_EQ(add("7", "d"), 7);
        EXPECT_EQ(add("", "e"), 44);
        EXPECT_NE(executeError(conn, "INSERT INTO [Log] ([No], [Msg]) VALUES (42, 'twice')").Number, 0);
        conn->Execute("UPDATE [Log] SET [No]=100 WHERE [Msg]='e'");
        EXPECT_EQ(add("", "f"), 101);
        EXPECT_EQ(countRows(conn, "Log"), 6);
        conn->Execute("DROP TABLE [Log]");
    }
}

// A server database made before its counters' numbering followed the
// numbers given to rows, and before they held each number once, is mended
// when a till opens it: the numbering goes on past the largest number there,
// and a counter holding no number twice refuses one in use from then on (one
// that holds a number twice keeps its rows as they are).
TEST_F(AdoConnection, AServerDatabaseWithCountersMadeBeforeIsMendedWhenOpened) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "SQLite's AUTOINCREMENT key has always done so";
    const std::string database = testsupport::PostgresProgramDatabase();  // its own schema, as a till opens it
    ado::ConnectionPtr before = ado::Connection::Create();
    before->Open(database);
    before->Execute("CREATE TABLE [Old Log] ([No] COUNTER, [Msg] TEXT(20))");
    before->Execute("CREATE TABLE [Old Twice] ([No] COUNTER, [Msg] TEXT(20))");
    before->Close();
    testsupport::PostgresProgramExec(
        R"(DROP TRIGGER jet_counter_no ON "old log"; ALTER TABLE "old log" DROP CONSTRAINT "old log_no_key";)"
        R"(DROP TRIGGER jet_counter_no ON "old twice"; ALTER TABLE "old twice" DROP CONSTRAINT "old twice_no_key";)"
        R"(INSERT INTO "old log" (no, msg) VALUES (5, 'a'), (9, 'b');)"
        R"(INSERT INTO "old twice" (no, msg) VALUES (3, 'a'), (3, 'b');)");

    ado::ConnectionPtr program = ado::Connection::Create();
    program->Open(database);
    const auto next = [&](const std::string& table) {
        program->Execute("INSERT INTO [" + table + "] ([Msg]) VALUES ('next')");
        return rt::CLng(program->Execute("SELECT [No] FROM [" + table + "] WHERE [Msg]='next'")->Fields(0L).Value());
    };
    EXPECT_EQ(next("Old Log"), 10);
    EXPECT_NE(executeError(program, "INSERT INTO [Old Log] ([No], [Msg]) VALUES (9, 'twice')").Number, 0);
    program->Execute("INSERT INTO [Old Log] ([No], [Msg]) VALUES (20, 'given')");
    program->Execute("DELETE FROM [Old Log] WHERE [Msg]='next'");
    EXPECT_EQ(next("Old Log"), 21);
    EXPECT_EQ(next("Old Twice"), 4);
    EXPECT_EQ(rt::CLng(program->Execute("SELECT Count(*) FROM [Old Twice] WHERE [No]=3")->Fields(0L).Value()), 2);
    program->Execute("DROP TABLE [Old Log]");
    program->Execute("DROP TABLE [Old Twice]");
}

// A server user who may read and write the tables but not alter them (no
// right to make anything in the schema, the owner of nothing) opens a
// database that the mends of its schema have not reached yet (a money
// function, a counter's trigger and unique key): the open goes on without
// them, says what waits and why, and the counter numbers rows as before.
// The owner's next open makes them, and the user's counters follow them from
// then on. A mend that the owner may make but that fails otherwise still
// fails the open.
TEST_F(AdoConnection, AServerMendWaitsForAUserWhoMayMakeIt) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    const std::string database = testsupport::PostgresProgramDatabase();  // its own schema, as a till opens it
    const std::string role = "kasir_" + std::to_string(::getpid());
    std::string asRole = database;
    asRole.replace(asRole.find("User ID=tolbase"), std::string("User ID=tolbase").size(), "User ID=" + role);
    ado::ConnectionPtr owner = ado::Connection::Create();
    owner->Open(database);
    EXPECT_FALSE(owner->MendWaiting());
    owner->Execute("CREATE TABLE [Old Log] ([No] COUNTER, [Msg] TEXT(20), [Jumlah] CURRENCY)");
    owner->Close();
    testsupport::PostgresProgramExec(
        R"(DROP TRIGGER jet_counter_no ON "old log"; ALTER TABLE "old log" DROP CONSTRAINT "old log_no_key";)"
        "DROP FUNCTION jet_counter_follows() CASCADE;"
        "DROP FUNCTION money_price(numeric,numeric,numeric,numeric,numeric,integer);"
        "CREATE ROLE " +
        role + " LOGIN; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + role +
        "; GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO " + role);
    struct RoleGone {
        std::string role;
        ~RoleGone() {
            try {
                testsupport::PostgresProgramExec("DROP OWNED BY " + role + "; DROP ROLE " + role);
            } catch (const std::exception&) {
            }
        }
    } gone{role};
    const auto numbers = [](const ado::ConnectionPtr& c) {
        std::string out;
        for (auto rs = c->Execute("SELECT [No] FROM [Old Log] ORDER BY [No]"); !rs->EOF_(); rs->MoveNext())
            out += rt::CStr(rs->Fields(0L).Value()) + ";";
        return out;
    };

    ado::ConnectionPtr till = ado::Connection::Create();
    till->Open(asRole);
    const std::optional<ado::Error> waiting = till->MendWaiting();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->SQLState, "42501");
    for (const char* what : {"the money functions", "the counters' triggers", "permission denied"})
        EXPECT_NE(waiting->Description.find(what), std::string::npos) << what << ": " << waiting->Description;
    till->Execute("INSERT INTO [Old Log] ([Msg]) VALUES ('a')");
    till->Execute("INSERT INTO [Old Log] ([Msg]) VALUES ('b')");
    EXPECT_EQ(numbers(till), "1;2;");
    till->Close();

    owner->Open(database);
    EXPECT_FALSE(owner->MendWaiting());
    EXPECT_NE(executeError(owner, "INSERT INTO [Old Log] ([No], [Msg]) VALUES (2, 'twice')").Number, 0);
    owner->Execute("UPDATE [Old Log] SET [Jumlah] = money_price(12345.5, 1, 1, 0, 1, 0)");
    owner->Close();
    till->Open(asRole);
    EXPECT_FALSE(till->MendWaiting());
    till->Execute("INSERT INTO [Old Log] ([No], [Msg]) VALUES (20, 'given')");
    till->Execute("INSERT INTO [Old Log] ([Msg]) VALUES ('c')");
    EXPECT_EQ(numbers(till), "1;2;20;21;");
    till->Close();

    testsupport::PostgresProgramExec(
        "DROP FUNCTION money_price(numeric,numeric,numeric,numeric,numeric,integer);"
        "DROP FUNCTION money_round(numeric,numeric,integer);"
        "CREATE FUNCTION money_round(a numeric, n numeric, p integer) RETURNS text LANGUAGE sql AS 'SELECT ''x''';");
    ado::ConnectionPtr failing = ado::Connection::Create();
    try {
        failing->Open(database);
        ADD_FAILURE() << "opened";
    } catch (const ado::Error& e) {
        EXPECT_NE(e.SQLState, "42501") << e.Description;
        EXPECT_FALSE(failing->MendWaiting());
    }
    testsupport::PostgresProgramExec("DROP FUNCTION money_round(numeric,numeric,integer);");
    owner->Open(database);  // made again
    EXPECT_FALSE(owner->MendWaiting());
    owner->Execute("DROP TABLE [Old Log]");
}

// Tills opening at the same moment a server database made before the money
// functions and before its counters followed the numbers given to rows:
// every one of them opens (the mends take turns, and each till after the
// first finds them made), and the database then has them. Each till is a
// process of its own, all let go at once; ten rounds.
TEST_F(AdoConnection, TillsOpeningADatabaseThatNeedsItsMendsAtOnceAllOpen) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    const std::string database = testsupport::PostgresProgramDatabase();  // its own schema, as a till opens it
    ado::ConnectionPtr owner = ado::Connection::Create();
    owner->Open(database);
    owner->Execute("CREATE TABLE [Old Log] ([No] COUNTER, [Msg] TEXT(20), [Jumlah] CURRENCY)");
    owner->Close();
    constexpr int kTills = 4;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testsupport::PostgresProgramExec(
            "DROP FUNCTION money_list_price(numeric,numeric,numeric,numeric,numeric,integer), "
            "money_price(numeric,numeric,numeric,numeric,numeric,integer), money_round(numeric,numeric,integer), "
            "money_scale(numeric,numeric,numeric), money_add(numeric,numeric);"
            "DROP FUNCTION jet_counter_follows() CASCADE;");
        const std::vector<pid_t> tills = testsupport::ReleasedTogether(kTills, [&](int i) {
            std::string outcome = "opened";
            try {
                ado::ConnectionPtr mine = ado::Connection::Create();
                mine->Open(database);
                if (mine->MendWaiting()) outcome = "waits: " + mine->MendWaiting()->Description;
                mine->Close();
            } catch (const std::exception& e) {
                outcome = e.what();
            }
            std::ofstream(db.folder() + "/till-" + std::to_string(i) + ".txt") << outcome;
        });
        ASSERT_EQ(tills.size(), static_cast<size_t>(kTills));
        for (int i = 0; i < kTills; ++i) {
            int status = 0;
            ASSERT_EQ(::waitpid(tills[static_cast<size_t>(i)], &status, 0), tills[static_cast<size_t>(i)]);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i;
            EXPECT_EQ(fileBytes(db.folder() + "/till-" + std::to_string(i) + ".txt"), "opened") << i;
        }
    }
    ado::ConnectionPtr program = ado::Connection::Create();
    program->Open(database);
    EXPECT_FALSE(program->MendWaiting());
    program->Execute("INSERT INTO [Old Log] ([No], [Msg]) VALUES (7, 'given')");
    program->Execute("INSERT INTO [Old Log] ([Msg]) VALUES ('next')");
    EXPECT_EQ(rt::CLng(program->Execute("SELECT [No] FROM [Old Log] WHERE [Msg]='next'")->Fields(0L).Value()), 8);
    program->Execute("UPDATE [Old Log] SET [Jumlah] = money_price(12345.5, 1, 1, 0, 1, 0)");
    EXPECT_EQ(rt::CCur(program->Execute("SELECT max([Jumlah]) FROM [Old Log]")->Fields(0L).Value()),
              rt::Currency::fromInt(12346));
    program->Execute("DROP TABLE [Old Log]");
}

// A till that opens a database needing a mend while another holds the
// mends' lock (here a session of its own that took it and keeps it, as a
// till stopped in the middle of its mend does) waits for it no longer than
// its connect timeout, then says that another till is preparing the
// database: Busy, for a start a moment later may open. A database with
// nothing to mend opens whoever holds the lock; once the lock is let go,
// the open makes the mend.
TEST_F(AdoConnection, AnOpenWaitsForAnotherTillsMendNoLongerThanItsConnectTimeout) {
    if (!testsupport::OnPostgres()) GTEST_SKIP() << "a server database's schema; SQLite's file is mended by no open";
    const std::string database = testsupport::PostgresProgramDatabase() + ";Connect Timeout=2";
    const std::string name = testsupport::PostgresProgramDatabaseName();
    const char* const takeTheMendsLock = "SELECT pg_advisory_lock(hashtext('jet_schema_mend'))";
    ado::ConnectionPtr mine = ado::Connection::Create();
    std::shared_ptr<void> otherTill = testsupport::PostgresHeldSession(name, takeTheMendsLock);
    mine->Open(database);  // nothing to mend
    mine->Close();
    testsupport::PostgresProgramExec(
        "DROP FUNCTION money_list_price(numeric,numeric,numeric,numeric,numeric,integer), "
        "money_price(numeric,numeric,numeric,numeric,numeric,integer), money_round(numeric,numeric,integer), "
        "money_scale(numeric,numeric,numeric), money_add(numeric,numeric)");
    std::optional<ado::Error> refused;
    try {
        mine->Open(database);
    } catch (const ado::Error& e) {
        refused = e;
    }
    ASSERT_TRUE(refused) << "opened while another till held the mends' lock";
    EXPECT_EQ(refused->Kind, ado::ErrorKind::Busy) << refused->Description;
    EXPECT_EQ(refused->SQLState, "55P03") << refused->Description;
    EXPECT_EQ(refused->Description.rfind("Till lain sedang menyiapkan database ini", 0), 0u) << refused->Description;
    EXPECT_NE(refused->Description.find(" 2 detik, batas waktu sambungan"), std::string::npos) << refused->Description;
    EXPECT_NE(refused->Description.find("lock timeout"), std::string::npos) << refused->Description;
    EXPECT_EQ(mine->State(), ado::adStateClosed);
    otherTill.reset();
    mine->Open(database);
    EXPECT_FALSE(mine->MendWaiting());
    mine->Close();
    otherTill = testsupport::PostgresHeldSession(name, takeTheMendsLock);
    mine->Open(database);  // made: nothing waits for the lock
    mine->Close();
}

// ---- values written into typed columns -----------------------------------------------

// Jet converts a value written by INSERT or UPDATE to its column's type.
class AdoTypedWrites : public AdoConnection {
protected:
    void SetUp() override {
        AdoConnection::SetUp();
        conn->Execute(
            "CREATE TABLE [Typed] ([K] TEXT(10), [D] DATETIME, [B] YESNO, [N] LONG, [C] CURRENCY, "
            "[F] DOUBLE, [S] SINGLE, [T] TEXT(20))");
    }
    long count(const std::string& where) {
        return rt::CLng(conn->Execute("SELECT count(*) FROM [Typed] WHERE " + where)->Fields(0L).Value());
    }
};

TEST_F(AdoTypedWrites, TheTillsDateTextIsFoundByTheDailySummary) {
    conn->Execute("INSERT INTO [Kas Kasir] (ComNo, Tanggal, Jumlah) VALUES ('T1', '12/14/2026', 1500)");
    conn->Execute("INSERT INTO [Kas Kasir] (ComNo, Tanggal, Jumlah) VALUES ('T1', '12/14/2026', -200)");
    ado::RecordsetPtr rs =
        conn->Execute("select sum(jumlah) as SumAmount from [kas kasir] where jumlah>0 and tanggal=#14-Dec-2026#");
    EXPECT_DOUBLE_EQ(rt::CDbl(rs->Fields("SumAmount").Value()), 1500);
    EXPECT_EQ(rt::CLng(conn->Execute("select count(*) from [kas kasir] where tanggal<#12/15/2026# and "
                                     "tanggal>=#12/14/2026#")
                           ->Fields(0L)
                           .Value()),
              2);
}

TEST_F(AdoTypedWrites, LiteralsTakeTheTypeOfTheirColumn) {
    struct W {
        const char* column;
        const char* literal;
        const char* found;
    };
    const W cases[] = {
        {"D", "'12/14/2026'", "D=#14-Dec-2026#"},
        {"D", "'12/14/2026 1:30:00 PM'", "D=#12/14/2026 13:30:00#"},
        {"D", "'14-Dec-2026'", "D=#12/14/2026#"},
        {"D", "'2026-12-14 08:00:00'", "D=#12/14/2026 8:00:00 AM#"},
        {"D", "#12/14/2026#", "D=#12/14/2026#"},
        {"B", "'True'", "B=True"},
        {"B", "'false'", "B=False"},
        {"B", "1", "B=-1"},
        {"B", "0", "B=False"},
        {"B", "-1", "B=True"},
        {"N", "'12'", "N=12"},
        {"N", "' 1,234 '", "N=1234"},
        {"N", "'12.5'", "N=12"},  // a Long rounds half to even
        {"N", "7.5", "N=8"},
        {"C", "'1500.25'", "C=1500.25"},
        {"C", "1.23456", "C=1.2346"},  // a Currency keeps four places
        {"F", "'2.5'", "F=2.5"},
        {"S", "0.05", "S=0.05"},  // a Single keeps the number as written
        {"T", "5", "T='5'"},
        {"T", "#12/14/2026#", "T='12/14/2026'"},
    };
    for (const W& w : cases) {
        SCOPED_TRACE(std::string(w.column) + " <- " + w.literal);
        conn->Execute(std::string("INSERT INTO [Typed] (K, [") + w.column + "]) VALUES ('i', " + w.literal + ")");
        EXPECT_EQ(count(std::string("K='i' AND ") + w.found), 1);
        conn->Execute("INSERT INTO [Typed] (K) VALUES ('u')");
        conn->Execute(std::string("UPDATE [Typed] SET [") + w.column + "]=" + w.literal + " WHERE K='u'");
        EXPECT_EQ(count(std::string("K='u' AND ") + w.found), 1);
        conn->Execute("DELETE * FROM [Typed]");
    }
}

TEST_F(AdoTypedWrites, AValueThatDoesNotConvertIsATypeMismatchAndNothingIsStored) {
    conn->Execute("INSERT INTO [Typed] (K, D, N) VALUES ('keep', #1/2/2026#, 5)");
    const long mismatch = ado::dbErrTypeMismatch;
    struct W {
        const char* column;
        const char* literal;
        long number;
    };
    const W cases[] = {
        {"D", "'not a date'", mismatch}, {"D", "'13/45/2026'", mismatch},
        {"D", "''", mismatch},           {"B", "'maybe'", mismatch},
        {"N", "'abc'", mismatch},        {"N", "''", mismatch},
        {"C", "'12,5x'", mismatch},      {"N", "'99999999999'", rt::errOverflow},  // a number, beyond the column's type
    };
    for (const W& w : cases) {
        SCOPED_TRACE(std::string(w.column) + " <- " + w.literal);
        for (const std::string& sql :
             {std::string("INSERT INTO [Typed] (K, [") + w.column + "]) VALUES ('new', " + w.literal + ")",
              std::string("INSERT INTO [Typed] (K, D, [") + w.column + "]) VALUES ('new', '1/1/2026', " + w.literal +
                  ")",
              std::string("UPDATE [Typed] SET D='1/1/2026', [") + w.column + "]=" + w.literal + " WHERE K='keep'"}) {
            SCOPED_TRACE(sql);
            try {
                conn->Execute(sql);
                ADD_FAILURE() << "no error";
            } catch (const ado::Error& e) {
                EXPECT_EQ(e.Number, w.number);
                EXPECT_NE(e.Description.find(std::string("'") + w.column + "'"), std::string::npos) << e.Description;
            }
        }
        EXPECT_EQ(count("1=1"), 1);
        EXPECT_EQ(count("K='keep' AND D=#1/2/2026# AND N=5"), 1);
    }
}

TEST_F(AdoTypedWrites, EveryFormOfWritingConverts) {
    conn->Execute("INSERT INTO [Kas Kasir] (ComNo, Jumlah) VALUES ('k1', 1)");
    // no column list: the values go to the columns in their order
    conn->Execute("INSERT INTO [Typed] VALUES ('p', '12/14/2026', 'True', '7', '1.5', '2', 0.5, 'x')");
    EXPECT_EQ(count("K='p' AND D=#12/14/2026# AND B=True AND N=7 AND C=1.5 AND F=2"), 1);
    // INSERT ... SELECT with literals in the list
    conn->Execute("INSERT INTO [Typed] (K, D, B) SELECT 'k1', '12/15/2026' AS d, 'False' FROM [Kas Kasir]");
    EXPECT_EQ(count("K='k1' AND D=#12/15/2026# AND B=False"), 1);
    // an UPDATE over a join writes its first table's columns
    conn->Execute(
        "UPDATE [Typed] a INNER JOIN [Kas Kasir] b ON a.K=b.ComNo SET a.D='1/2/2027', a.[B]='True' "
        "WHERE b.Jumlah=1");
    EXPECT_EQ(count("K='k1' AND D=#1/2/2027# AND B=True"), 1);
    // a saved query's arguments are written into their columns too
    ado::SaveQuery(conn, "sp_typed", "INSERT INTO [Typed] (K, D, N) VALUES ([kode], [tgl], [banyak])",
                   {"kode", "tgl", "banyak"});
    conn->Execute("sp_typed s1, 12/16/2026, '42'");
    EXPECT_EQ(count("K='s1' AND D=#12/16/2026# AND N=42"), 1);
    // values that are expressions or conditions are left to the engine
    conn->Execute("UPDATE [Typed] SET T='a' & 'b', N=N+1 WHERE K='12/16/2026' OR K='s1'");
    EXPECT_EQ(count("K='s1' AND T='ab' AND N=43"), 1);
}

// ---- saved queries ----------------------------------------------------------------

TEST_F(AdoConnection, SavedQueriesRunByNameWithTheirArgumentsBound) {
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('T1',#12/1/2026#,10)");
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('O''Brien',#12/2/2026#,20)");
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Tanggal,Jumlah) VALUES ('T3',#12/20/2026#,40)");
    ado::SaveQuery(conn, "qry_KasRange",
                   "PARAMETERS [d1] DateTime, [d2] DateTime; SELECT * FROM [Kas Kasir] WHERE [Tanggal] "
                   "BETWEEN [d1] AND [d2] ORDER BY [Tanggal]");
    ado::SaveQuery(conn, "sp_kas_of", "SELECT Jumlah FROM [Kas Kasir] WHERE ComNo=[kode]", {"kode"});
    ado::SaveQuery(conn, "qry_AllKas", "SELECT ComNo FROM [Kas Kasir] WHERE Jumlah > 15");

    ado::RecordsetPtr rs = conn->Execute("exec qry_KasRange #12/1/2026#,#12/2/2026 11:00:00 PM#");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Fields("ComNo").Value(), rt::Variant("T1"));
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("ComNo").Value(), rt::Variant("O'Brien"));
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());

    // an apostrophe in the argument is a value, not SQL
    rs = conn->Execute("sp_kas_of 'O''Brien'");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_DOUBLE_EQ(rt::CDbl(rs->Fields(0L).Value()), 20);
    rs = conn->Execute("sp_kas_of 'x'' OR ''1''=''1'");
    EXPECT_TRUE(rs->EOF_());
    // bare arguments are values as written
    rs = conn->Execute("sp_kas_of T3");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_DOUBLE_EQ(rt::CDbl(rs->Fields(0L).Value()), 40);

    // a parameterless one is a view, usable by name and in SELECT
    rs = conn->Execute("qry_AllKas");
    EXPECT_FALSE(rs->EOF_());
    EXPECT_EQ(rt::CLng(conn->Execute("select count(*) from qry_AllKas")->Fields(0L).Value()), 2);

    // a missing argument is the provider's error
    try {
        conn->Execute("sp_kas_of");
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrNoValue);
    }
}

TEST_F(AdoConnection, ActionSavedQueriesChangeRows) {
    conn->Execute("INSERT INTO [Kas Kasir](ComNo,Jumlah) VALUES ('B1',5)");
    ado::SaveQuery(conn, "sp_gabung_item_sama",
                   "SELECT ComNo, Sum(Jumlah) AS Total INTO tmp_item_gabung FROM [Kas Kasir] "
                   "WHERE ComNo=[nota] GROUP BY ComNo",
                   {"nota"});
    conn->Execute("sp_gabung_item_sama 'B1'");
    ado::RecordsetPtr rs = conn->Execute("SELECT * FROM tmp_item_gabung");
    ASSERT_FALSE(rs->EOF_());
    EXPECT_DOUBLE_EQ(rt::CDbl(rs->Fields("Total").Value()), 5);
}

TEST_F(AdoConnection, ACallOfASavedQueryTheDatabaseLacksNamesIt) {
    struct M {
        const char* call;
        const char* name;
    };
    const M missing[] = {
        {"qry_CheckItem A-1,P1", "qry_CheckItem"},     {"exec qry_x #d1#", "qry_x"},
        {"exec qry_x #1/2/2026#,#1/3/2026#", "qry_x"}, {"EXECUTE [qry missing]", "qry missing"},
        {"sp_missing 'a', 2", "sp_missing"},
    };
    for (const M& m : missing) {
        SCOPED_TRACE(m.call);
        try {
            conn->Execute(m.call);
            ADD_FAILURE() << "no error";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Number, ado::dbErrTableNotFound);
            EXPECT_NE(e.Description.find(std::string("saved query '") + m.name + "'"), std::string::npos)
                << e.Description;
            EXPECT_EQ(conn->GetErrors().Item(0).Description, e.Description);
        }
    }
    // a query the database holds, called with an argument that is no value
    ado::SaveQuery(conn, "qry_KasRange",
                   "PARAMETERS [d1] DateTime, [d2] DateTime; SELECT * FROM [Kas Kasir] WHERE [Tanggal] "
                   "BETWEEN [d1] AND [d2]");
    try {
        conn->Execute("exec qry_KasRange #1/2/2026#,#d2#");
        FAIL() << "no error";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrSyntax);
        EXPECT_NE(e.Description.find("argument 2 of the saved query 'qry_KasRange'"), std::string::npos)
            << e.Description;
    }
    // a bare name is still a table, and a mistyped statement the engine's syntax error
    EXPECT_EQ(rt::test::errorOf([&] { conn->Execute("No_Such_Table"); }), ado::dbErrTableNotFound);
    EXPECT_EQ(rt::test::errorOf([&] { conn->Execute("SELEC * FROM [Kas Kasir]"); }), ado::dbErrSyntax);
}

TEST(AdoSavedQueryCall, CallsAreSplitIntoNameAndValues) {
    ado::SavedQueryCall call;
    ASSERT_TRUE(ado::ParseSavedQueryCall("exec qry_name #1/2/2026#, #1/31/2026 10:00:00 PM#", call));
    EXPECT_EQ(call.name, "qry_name");
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[1], rt::Variant(rt::DateTime::fromParts(2026, 1, 31, 22, 0, 0)));
    ASSERT_TRUE(ado::ParseSavedQueryCall("qry_CheckItem 00123,PR-01", call));
    EXPECT_EQ(call.name, "qry_CheckItem");
    EXPECT_EQ(call.arguments[0], rt::Variant("00123"));
    EXPECT_EQ(call.arguments[1], rt::Variant("PR-01"));
    ASSERT_TRUE(ado::ParseSavedQueryCall("sp_x 'a, b', 'it''s'", call));
    EXPECT_EQ(call.arguments[0], rt::Variant("a, b"));
    EXPECT_EQ(call.arguments[1], rt::Variant("it's"));
    EXPECT_FALSE(ado::ParseSavedQueryCall("SELECT * FROM t", call));
    EXPECT_FALSE(ado::ParseSavedQueryCall("update t set a=1", call));
    EXPECT_FALSE(ado::ParseSavedQueryCall("qry_x(1)", call));
}

// A call is certain when it says exec or passes plain values; then a query the
// database lacks is named in the error. The argument that is no value is found.
TEST(AdoSavedQueryCall, CertainCallsAndArgumentsThatAreNoValue) {
    using namespace std::string_literals;
    struct C {
        std::string text;
        bool certain;
        int bad;
    };
    const C cases[] = {
        {"qry_CheckItem A-1,P1", true, 0},
        {"exec qry_x #d1#", true, 1},
        {"qry_x #d1#, #1/2/2026#", true, 1},
        {"exec qry_x", true, 0},
        {"call qry_x 'a',, 3", true, 0},
        {"sp_x 'open", false, 1},
        {"sp_x 1, 'open, 2", false, 2},
        {"sp_x 'a' 'b'", true, 1},
        {"SELEC * FROM [Kas Kasir]", false, 0},
        {"qry_x", false, 0},
        {"sp_x a b", false, 0},
        {"sp_x a\0b"s, true, 1},    // a NUL outside a text is no value
        {"sp_x 'a\0b'"s, true, 0},  // inside a text it is part of the value
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        ado::SavedQueryCall call;
        ASSERT_TRUE(ado::ParseSavedQueryCall(c.text, call));
        EXPECT_EQ(call.certain, c.certain);
        EXPECT_EQ(call.badArgument, c.bad);
    }
}

}  // namespace
