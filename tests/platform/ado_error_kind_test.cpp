// The kind of a failure (ado::ErrorKind): what another connection caused (a
// unique key taken, a deadlock, a busy database) is told apart from what
// the statement itself did, on either engine, in the error raised and in
// the connection's Errors.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "tests/support/TempDatabase.h"

namespace {

using ado::ErrorKind;

// The kind of the error a call raises (the test fails when it raises none),
// checked against the connection's Errors.
ErrorKind KindRaised(ado::Connection& c, const std::function<void()>& call) {
    try {
        call();
    } catch (const ado::Error& e) {
        EXPECT_EQ(c.GetErrors().Count(), 1);
        if (c.GetErrors().Count() == 1) {
            EXPECT_EQ(c.GetErrors().Item(0).Kind, e.Kind);
        }
        return e.Kind;
    }
    ADD_FAILURE() << "no error raised";
    return ErrorKind::Other;
}

class AdoErrorKind : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [T] ([ID] LONG, [N] LONG)");
        conn->Execute("CREATE UNIQUE INDEX [ByID] ON [T] ([ID])");
        conn->Execute("INSERT INTO [T] ([ID], [N]) VALUES (1, 0)");
        conn->Execute("INSERT INTO [T] ([ID], [N]) VALUES (2, 0)");
    }
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

TEST_F(AdoErrorKind, ATakenUniqueKeyIsADuplicateAndTheStatementsOwnFaultsAreOther) {
    EXPECT_EQ(KindRaised(*conn, [&] { conn->Execute("INSERT INTO [T] ([ID], [N]) VALUES (1, 5)"); }),
              ErrorKind::Duplicate);
    // The same through an updatable recordset's new row, and inside a transaction.
    EXPECT_EQ(KindRaised(*conn,
                         [&] {
                             ado::InTransaction(*conn, [&] {
                                 ado::RecordsetPtr rs = ado::Recordset::Create();
                                 rs->Open("SELECT * FROM [T]", conn, ado::adOpenKeyset, ado::adLockOptimistic);
                                 rs->AddNew();
                                 rs->Fields("ID").setValue(2L);
                                 rs->Update();
                             });
                         }),
              ErrorKind::Duplicate);
    EXPECT_EQ(KindRaised(*conn, [&] { conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (1)"); }), ErrorKind::Other);
    EXPECT_EQ(KindRaised(*conn, [&] { conn->Execute("UPDATE [T] SET [N] = 'abc'"); }), ErrorKind::Other);
    EXPECT_FALSE(ado::CausedElsewhere(ErrorKind::Other));
    EXPECT_TRUE(ado::CausedElsewhere(ErrorKind::Duplicate));
}

// Two connections that lock the same rows in opposite orders (a deadlock on
// the server), or one writing over a snapshot another has changed since it
// began reading (SQLite): a conflict, which the command may run again.
TEST_F(AdoErrorKind, AnotherConnectionsWorkOnTheSameRowsIsAConflict) {
    if (testsupport::OnPostgres()) {
        ErrorKind otherKind = ErrorKind::Other;
        bool otherFailed = false;
        conn->BeginTrans();
        conn->Execute("UPDATE [T] SET [N] = 1 WHERE [ID] = 1");
        std::promise<void> holdsRow2;
        std::thread other([&] {
            ado::ConnectionPtr c = db.open();
            c->BeginTrans();
            c->Execute("UPDATE [T] SET [N] = 2 WHERE [ID] = 2");
            holdsRow2.set_value();
            try {
                c->Execute("UPDATE [T] SET [N] = 2 WHERE [ID] = 1");  // waits for this connection's row
                c->CommitTrans();
            } catch (const ado::Error& e) {
                otherFailed = true;
                otherKind = e.Kind;
                c->RollbackTrans();
            }
        });
        holdsRow2.get_future().wait();
        // Whichever waits for the other first, the server ends one of them.
        bool failed = false;
        ErrorKind kind = ErrorKind::Other;
        try {
            conn->Execute("UPDATE [T] SET [N] = 1 WHERE [ID] = 2");
        } catch (const ado::Error& e) {
            failed = true;
            kind = e.Kind;
        }
        if (failed)
            conn->RollbackTrans();
        else
            conn->CommitTrans();
        other.join();
        ASSERT_NE(failed, otherFailed) << "exactly one of the two is ended";
        EXPECT_EQ(failed ? kind : otherKind, ErrorKind::Conflict);
    } else {
        ado::ConnectionPtr reader = db.open();
        ado::RecordsetPtr rs = reader->Execute("SELECT * FROM [T]");  // its snapshot stays while it reads
        ASSERT_FALSE(rs->EOF_());
        conn->Execute("UPDATE [T] SET [N] = 1 WHERE [ID] = 1");
        EXPECT_EQ(KindRaised(*reader, [&] { reader->Execute("UPDATE [T] SET [N] = 3 WHERE [ID] = 2"); }),
                  ErrorKind::Conflict);
    }
}

}  // namespace
