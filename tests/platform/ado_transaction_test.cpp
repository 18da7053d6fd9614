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

}  // namespace
