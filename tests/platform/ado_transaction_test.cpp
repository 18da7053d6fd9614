// The transaction helper: a multi-row command stands whole or not at all.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/TempDatabase.h"

namespace {

class AdoTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [T] ([ID] LONG)");
    }
    long Rows() { return rt::CLng(conn->Execute("SELECT count(*) AS n FROM [T]")->Fields(0L).Value()); }
    void Add(int id) { conn->Execute("INSERT INTO [T] ([ID]) VALUES (" + std::to_string(id) + ")"); }
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

TEST_F(AdoTransaction, CommittedWorkStandsAndAnErrorUndoesEveryRow) {
    ado::InTransaction(*conn, [&] { Add(1); Add(2); });
    EXPECT_EQ(Rows(), 2);
    EXPECT_THROW(ado::InTransaction(*conn, [&] {
        Add(3);
        Add(4);
        conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (5)");
    }), std::exception);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(ado::InTransaction(*conn, [&] { Add(6); return 7; }), 7);
    EXPECT_EQ(Rows(), 3);
}

TEST_F(AdoTransaction, NestedInsideAnotherItUndoesOnlyItsOwnPart) {
    ado::Transaction outer(*conn);
    Add(1);
    EXPECT_THROW(ado::InTransaction(*conn, [&] {
        Add(2);
        throw std::runtime_error("stop");
    }), std::runtime_error);
    EXPECT_EQ(conn->TransactionLevel(), 1);
    EXPECT_EQ(Rows(), 1);
    outer.Commit();
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(AdoTransaction, LeftWithoutCommitItRollsBackAndWithoutBeginItLeavesTheCallersOne) {
    {
        ado::Transaction tx(*conn);
        Add(1);
    }
    EXPECT_EQ(Rows(), 0);
    conn->BeginTrans();
    {
        ado::Transaction inCallers(*conn, false);  // the caller's transaction holds the work
        Add(2);
    }
    EXPECT_EQ(conn->TransactionLevel(), 1);
    conn->CommitTrans();
    EXPECT_EQ(Rows(), 1);
}

// On the server a BEGIN or SAVEPOINT waits for the statement after it, and
// a RELEASE for the one after the inner commit: every way of beginning and
// ending, with nothing or with work between, leaves what it should.
TEST_F(AdoTransaction, BeginsAndEndsWithNothingOrWorkBetweenLeaveWhatTheyShould) {
    struct Case {
        const char* steps;  // B begin, C commit, R rollback, a digit adds that row
        long rows;          // the rows standing after it, of those it added
    };
    const Case cases[] = {
        {"BC", 0},     {"BR", 0},      {"BBCC", 0},    {"BBRC", 0},   {"BBCR", 0},  {"BBRR", 0},    {"B1BC2C", 2},
        {"B1BR2C", 2}, {"B1B2C3C", 3}, {"B1B2R3C", 2}, {"B1B2CR", 0}, {"BB1CC", 1}, {"BBB1CCC", 1}, {"BBB1RCC", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        conn->Execute("DELETE FROM [T]");
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'B')
                conn->BeginTrans();
            else if (*s == 'C')
                conn->CommitTrans();
            else if (*s == 'R')
                conn->RollbackTrans();
            else
                Add(*s - '0');
        }
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), c.rows);
        ado::InTransaction(*conn, [&] { Add(9); });  // the connection works on after it
        EXPECT_EQ(Rows(), c.rows + 1);
    }
}

// On the server a failed statement spoils the transaction: a savepoint begun
// after it fails too, and that failure comes to the caller with the next
// statement, whose work does not stand; rolled back, the connection works on.
TEST_F(AdoTransaction, ASavepointTheServerRefusesFailsTheStatementAfterIt) {
    conn->BeginTrans();
    Add(1);
    EXPECT_THROW(conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (2)"), ado::Error);
    conn->BeginTrans();
    if (testsupport::OnPostgres()) {
        try {
            Add(3);
            ADD_FAILURE() << "the statement after a refused savepoint ran";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.SQLState, "25P02") << e.Description;
        }
    } else {
        Add(3);  // SQLite keeps the transaction after a failed statement
    }
    conn->RollbackTrans();
    conn->RollbackTrans();
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(Rows(), 0);
    Add(4);
    EXPECT_EQ(Rows(), 1);
}

}  // namespace
