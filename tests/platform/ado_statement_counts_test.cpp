// The provider's count of the statements it ran and of the round trips to
// the server they took (none on SQLite), over a known sequence of work.
#include <gtest/gtest.h>

#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/TempDatabase.h"

namespace {

class AdoStatementCounts : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [T] ([ID] LONG, [Name] TEXT(20))");
    }
    ado::StatementCounts Since(const ado::StatementCounts& start) const { return conn->provider().counts() - start; }
    // n round trips on the server, none in the process.
    static long long Trips(long long n) { return testsupport::OnPostgres() ? n : 0; }
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

TEST_F(AdoStatementCounts, EachStatementAndEachRoundTripIsCounted) {
    const ado::StatementCounts start = conn->provider().counts();
    conn->BeginTrans();
    conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (1, 'a')");
    conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (2, 'b')");
    conn->CommitTrans();
    ado::StatementCounts c = Since(start);
    EXPECT_EQ(c.statements, 4);
    // BEGIN goes with the first INSERT; the second (of the same shape) is prepared as it runs.
    EXPECT_EQ(c.roundTrips, Trips(4));

    // A recordset's rows are read from the result the statement gave: no more trips.
    ado::RecordsetPtr rs = conn->Execute("SELECT [ID], [Name] FROM [T] ORDER BY [ID]");
    while (!rs->EOF_()) rs->MoveNext();
    c = Since(start);
    EXPECT_EQ(c.statements, 5);
    EXPECT_EQ(c.roundTrips, Trips(5));

    // A failed statement and its rollback count as well.
    conn->BeginTrans();
    EXPECT_THROW(conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (3)"), ado::Error);
    conn->RollbackTrans();
    c = Since(start);
    EXPECT_EQ(c.statements, 8);
    EXPECT_EQ(c.roundTrips, Trips(7));

    // A savepoint goes with the statement after it, its release with the commit.
    conn->BeginTrans();
    conn->BeginTrans();
    conn->Execute("UPDATE [T] SET [Name]='c' WHERE [ID]=1");
    conn->CommitTrans();
    conn->CommitTrans();
    c = Since(start);
    EXPECT_EQ(c.statements, 13);
    EXPECT_EQ(c.roundTrips, Trips(9));
}

TEST_F(AdoStatementCounts, AStatementRunAgainIsPreparedOnTheServerOnce) {
    // The first run goes as it stands, the second prepares it, every later one runs it by name.
    const long long perRun[] = {1, 2, 1, 1};
    for (long long trips : perRun) {
        const ado::StatementCounts start = conn->provider().counts();
        conn->Execute("SELECT [Name] FROM [T] WHERE [ID]=7");
        const ado::StatementCounts c = Since(start);
        EXPECT_EQ(c.statements, 1);
        EXPECT_EQ(c.roundTrips, Trips(trips));
    }
    // Another literal of the same shape is the same statement on the server.
    const ado::StatementCounts start = conn->provider().counts();
    conn->Execute("SELECT [Name] FROM [T] WHERE [ID]=8");
    EXPECT_EQ(Since(start).roundTrips, Trips(1));
}

// Several statements given together reach the server in one round trip,
// each giving its own rows (an action none), in their order.
TEST_F(AdoStatementCounts, StatementsGivenTogetherTakeOneRoundTrip) {
    conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (1, 'a')");
    conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (2, 'b')");
    const std::vector<std::string> batch = {
        "UPDATE [T] SET [Name]='c' WHERE [ID]=2", "SELECT [Name] FROM [T] WHERE [ID]=2",
        "SELECT [ID], [Name] FROM [T] ORDER BY [ID]", "SELECT [ID] FROM [T] WHERE [ID]=9"};
    for (int run = 0; run < 3; ++run) {  // counted at a third run: the server has them prepared
        conn->BeginTrans();
        const ado::StatementCounts start = conn->provider().counts();
        std::vector<ado::RecordsetPtr> rs = conn->ExecuteBatch(batch);
        const ado::StatementCounts c = Since(start);
        conn->CommitTrans();
        ASSERT_EQ(rs.size(), 4u);
        EXPECT_EQ(rs[0]->State(), ado::adStateClosed);
        EXPECT_EQ(rt::CStr(rs[1]->Fields(0L).Value()), "c");
        long rows = 0;
        for (; !rs[2]->EOF_(); rs[2]->MoveNext()) EXPECT_EQ(rt::CLng(rs[2]->Fields("ID").Value()), ++rows);
        EXPECT_EQ(rows, 2);
        EXPECT_TRUE(rs[3]->EOF_());
        EXPECT_EQ(c.statements, 4);
        if (run == 2) {
            EXPECT_EQ(c.roundTrips, Trips(1));
        }
    }
}

// An action whose answer nobody waits for goes to the server with the next
// statement, or with the commit, in that round trip; it has run when that
// statement runs. Queries read with the commit go in its round trip too,
// after the actions that waited, and read the rows the transaction left.
// The transaction's id comes back before a commit that writes goes (to look
// the transaction up should the commit's answer be lost): where nothing
// before the commit was answered, it is asked in a round trip of its own.
TEST_F(AdoStatementCounts, AnActionThatWaitsGoesWithTheNextStatementOrTheCommit) {
    conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (1, 'a')");
    for (int run = 0; run < 3; ++run) {  // counted at a third run: the server has them prepared
        const std::string name = "n" + std::to_string(run);
        ado::StatementCounts start = conn->provider().counts();
        conn->BeginTrans();
        conn->ExecuteLater("UPDATE [T] SET [Name]='" + name + "' WHERE [ID]=1");
        const std::string read = rt::CStr(conn->Execute("SELECT [Name] FROM [T] WHERE [ID]=1")->Fields(0L).Value());
        conn->ExecuteLater("INSERT INTO [T] ([ID], [Name]) VALUES (" + std::to_string(run + 2) + ", 'b')");
        conn->CommitTrans();
        ado::StatementCounts c = Since(start);
        EXPECT_EQ(read, name);
        EXPECT_EQ(c.statements, 5);
        if (run == 2) {
            EXPECT_EQ(c.roundTrips, Trips(2));
        }

        start = conn->provider().counts();
        conn->BeginTrans();
        conn->ExecuteLater("UPDATE [T] SET [Name]='" + name + "!' WHERE [ID]=1");
        std::vector<ado::RecordsetPtr> rs =
            conn->CommitTransReading({"SELECT [Name] FROM [T] WHERE [ID]=1", "SELECT [ID] FROM [T] WHERE [ID]=9"});
        c = Since(start);
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(rt::CStr(rs[0]->Fields(0L).Value()), name + "!");
        EXPECT_TRUE(rs[1]->EOF_());
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(c.statements, 5);
        if (run == 2) {
            EXPECT_EQ(c.roundTrips, Trips(2));  // the id asked first: nothing before the commit was answered
        }

        // A transaction that only reads asks no id: one round trip.
        start = conn->provider().counts();
        conn->BeginTrans();
        rs = conn->CommitTransReading({"SELECT [Name] FROM [T] WHERE [ID]=1"});
        c = Since(start);
        EXPECT_EQ(rt::CStr(rs.at(0)->Fields(0L).Value()), name + "!");
        if (run == 2) {
            EXPECT_EQ(c.roundTrips, Trips(1));
        }
    }
    // A savepoint's commit reads them first; the transaction goes on.
    conn->BeginTrans();
    conn->BeginTrans();
    conn->Execute("UPDATE [T] SET [Name]='inner' WHERE [ID]=1");
    EXPECT_EQ(rt::CStr(conn->CommitTransReading({"SELECT [Name] FROM [T] WHERE [ID]=1"})[0]->Fields(0L).Value()),
              "inner");
    EXPECT_EQ(conn->TransactionLevel(), 1);
    conn->RollbackTrans();
    EXPECT_EQ(rt::CStr(conn->Execute("SELECT [Name] FROM [T] WHERE [ID]=1")->Fields(0L).Value()), "n2!");
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM [T]")->Fields(0L).Value()), 4);
    // Outside a transaction it runs at once.
    conn->ExecuteLater("DELETE FROM [T] WHERE [ID]=2");
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) FROM [T]")->Fields(0L).Value()), 3);
}

}  // namespace
