// The transaction helper: a multi-row command stands whole or not at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/ado/Provider.h"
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
    ado::InTransaction(*conn, [&] {
        Add(1);
        Add(2);
    });
    EXPECT_EQ(Rows(), 2);
    EXPECT_THROW(ado::InTransaction(*conn,
                                    [&] {
                                        Add(3);
                                        Add(4);
                                        conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (5)");
                                    }),
                 std::exception);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(ado::InTransaction(*conn,
                                 [&] {
                                     Add(6);
                                     return 7;
                                 }),
              7);
    EXPECT_EQ(Rows(), 3);
}

// Statements given together fail as they would one by one: the failing one
// raises its error, those before it stand in the caller's transaction, those
// after it are not run, and the transaction goes on.
TEST_F(AdoTransaction, AFailureAmongStatementsGivenTogetherKeepsThoseBeforeIt) {
    conn->Execute("CREATE UNIQUE INDEX [T ID] ON [T] ([ID])");
    Add(1);
    for (int run = 0; run < 3; ++run) {  // the server runs them as they stand, then prepared
        const int id = 10 * (run + 1);
        conn->BeginTrans();
        try {
            conn->ExecuteBatch({"INSERT INTO [T] ([ID]) VALUES (" + std::to_string(id) + ")",
                                "INSERT INTO [T] ([ID]) VALUES (1)",
                                "INSERT INTO [T] ([ID]) VALUES (" + std::to_string(id + 1) + ")"});
            ADD_FAILURE() << "a taken key was written";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Kind, ado::ErrorKind::Duplicate) << e.Description;
        }
        Add(id + 2);
        conn->CommitTrans();
        const auto taken = [&](int n) {
            return rt::CLng(
                conn->Execute("SELECT count(*) FROM [T] WHERE [ID]=" + std::to_string(n))->Fields(0L).Value());
        };
        EXPECT_EQ(taken(id), 1);
        EXPECT_EQ(taken(id + 1), 0);
        EXPECT_EQ(taken(id + 2), 1);
    }
    EXPECT_EQ(Rows(), 7);
}

// An action that waits for the next statement (on the server) fails in the
// command that sent it: the statement that carried it raises its error and
// did not run, or the commit raises it and nothing of the transaction
// stands. It is never lost, nor a failed commit reported as done.
TEST_F(AdoTransaction, AFailedActionThatWaitedFailsItsOwnCommand) {
    conn->Execute("CREATE UNIQUE INDEX [T ID] ON [T] ([ID])");
    Add(1);
    const auto kind = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ado::Error& e) {
            return e.Kind;
        }
        return ado::ErrorKind::Other;
    };
    const auto taken = [&](int n) {
        return rt::CLng(conn->Execute("SELECT count(*) FROM [T] WHERE [ID]=" + std::to_string(n))->Fields(0L).Value());
    };
    for (int run = 0; run < 3; ++run) {  // the server runs them as they stand, then prepared
        const int id = 10 * (run + 1);
        // Raised by the next statement: the caller's transaction goes on.
        conn->BeginTrans();
        Add(id);
        EXPECT_EQ(kind([&] {
                      conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (1)");
                      Add(id + 1);
                  }),
                  ado::ErrorKind::Duplicate);
        Add(id + 2);
        conn->CommitTrans();
        EXPECT_EQ(taken(id), 1);
        EXPECT_EQ(taken(id + 1), 0);
        EXPECT_EQ(taken(id + 2), 1);

        // Raised by the commit: nothing of the transaction stands.
        conn->BeginTrans();
        Add(id + 3);
        EXPECT_EQ(kind([&] {
                      conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (1)");
                      conn->CommitTrans();
                  }),
                  ado::ErrorKind::Duplicate);
        // On the server the commit raised it, which ended the transaction;
        // on SQLite the insert did, before any commit. The caller's rollback
        // is quiet either way.
        ASSERT_EQ(conn->TransactionLevel(), testsupport::OnPostgres() ? 0 : 1);
        conn->RollbackTrans();
        EXPECT_EQ(taken(id + 3), 0);
    }
    EXPECT_EQ(taken(1), 1);
    EXPECT_EQ(Rows(), 7);
}

// A new row whose identity nobody waits for goes as an action that waits:
// on the server, inside a transaction, with the next statement or the
// commit, in its round trip. Its failure is raised there, naming the table
// it wrote (and the column of a text too wide for it): the statement that
// carried it did not run and the caller's transaction goes on, while a
// commit that carried it keeps nothing. Outside a transaction, and on
// SQLite, the row is written at once.
TEST_F(AdoTransaction, ARowAddedLaterIsWrittenWithTheNextStatementOrTheCommit) {
    conn->Execute("CREATE TABLE [W] ([ID] LONG, [Name] TEXT(5))");
    conn->Execute("CREATE UNIQUE INDEX [W ID] ON [W] ([ID])");
    const auto addLater = [&](int id, const std::string& name) {
        conn->provider().insertRowLater("W", {"ID", "Name"}, {rt::Variant(int32_t(id)), rt::Variant(name)});
    };
    const auto count = [](ado::Connection& c, const std::string& table, int id) {
        return rt::CLng(
            c.Execute("SELECT count(*) FROM [" + table + "] WHERE [ID]=" + std::to_string(id))->Fields(0L).Value());
    };
    const auto trips = [&] { return conn->provider().counts().roundTrips; };
    // The error f raises (none: an empty description).
    const auto raised = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ado::Error& e) {
            return e;
        }
        return ado::Error(0, "");
    };
    ado::ConnectionPtr other = db.open();

    // Outside a transaction: at once, its failure raised by the call.
    addLater(1, "a");
    EXPECT_EQ(count(*other, "W", 1), 1);
    EXPECT_EQ(raised([&] { addLater(1, "b"); }).Kind, ado::ErrorKind::Duplicate);

    struct Refusal {
        int id;
        const char* name;
        ado::ErrorKind kind;
        const char* says;  // in its description
    };
    const Refusal refusals[] = {{1, "b", ado::ErrorKind::Duplicate, ""},
                                {2, "too long", ado::ErrorKind::Other, "'Name'"}};
    for (int run = 0; run < 3; ++run) {  // the server runs them as they stand, then prepared
        SCOPED_TRACE(run);
        const int id = 10 * (run + 1);
        // Round trips are counted at the third run, every statement prepared by then.
        const long long trip = run == 2 && testsupport::OnPostgres() ? 1 : 0;
        conn->BeginTrans();
        long long before = trips();
        addLater(id, "a");
        EXPECT_EQ(trips() - before, 0);
        EXPECT_EQ(count(*conn, "W", id), 1);  // it went first, in the same round trip
        if (run == 2) {
            EXPECT_EQ(trips() - before, trip);
        }
        before = trips();
        addLater(id + 1, "b");
        conn->CommitTrans();
        if (run == 2) {
            EXPECT_EQ(trips() - before, trip);
        }
        EXPECT_EQ(count(*other, "W", id + 1), 1);

        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.name);
            // Raised by the next statement: the caller's transaction goes on.
            conn->BeginTrans();
            Add(id);
            const ado::Error next = raised([&] {
                addLater(r.id, r.name);
                Add(id + 1);
            });
            EXPECT_EQ(next.Kind, r.kind) << next.Description;
            EXPECT_NE(next.Description.find(r.says), std::string::npos) << next.Description;
            EXPECT_EQ(next.WrittenLater, testsupport::OnPostgres() ? "W" : "");
            Add(id + 2);
            conn->CommitTrans();
            EXPECT_EQ(count(*conn, "T", id), 1);
            EXPECT_EQ(count(*conn, "T", id + 1), 0);
            EXPECT_EQ(count(*conn, "T", id + 2), 1);
            conn->Execute("DELETE FROM [T]");

            // Raised by the commit: nothing of the transaction stands.
            conn->BeginTrans();
            Add(id + 3);
            const ado::Error commit = raised([&] {
                addLater(r.id, r.name);
                conn->CommitTrans();
            });
            EXPECT_EQ(commit.Kind, r.kind) << commit.Description;
            EXPECT_EQ(commit.WrittenLater, testsupport::OnPostgres() ? "W" : "");
            // The commit that raised it ended the transaction (on SQLite the row did, before it).
            ASSERT_EQ(conn->TransactionLevel(), testsupport::OnPostgres() ? 0 : 1);
            conn->RollbackTrans();
            EXPECT_EQ(count(*conn, "T", id + 3), 0);
        }
    }
    EXPECT_EQ(rt::CLng(other->Execute("SELECT count(*) FROM [W]")->Fields(0L).Value()), 7);
}

// A query read ahead inside a transaction goes to the server with the next
// statement, in its round trip, ahead of it; its rows are then taken without
// another. Its failure is raised by that statement, naming the table read:
// the statement did not run, and the transaction goes on. One dropped by a
// rollback before it went, and any on SQLite, runs when its rows are taken.
TEST_F(AdoTransaction, AQueryReadAheadGoesWithTheNextStatement) {
    conn->Execute("CREATE TABLE [R] ([ID] LONG, [Name] TEXT(5))");
    conn->Execute("INSERT INTO [R] ([ID], [Name]) VALUES (1, 'a')");
    const auto trips = [&] { return conn->provider().counts().roundTrips; };
    const auto readAhead = [&](const std::string& sql) {
        ado::Command c;
        c.text = sql;
        c.withRowId = true;
        return conn->provider().readLater(c);
    };
    const auto name = [](ado::LaterRead& read) {
        std::unique_ptr<ado::Cursor> rows = read.take();
        return rows->next() ? rt::CStr(rows->value(0)) : std::string("<none>");
    };
    for (int run = 0; run < 3; ++run) {  // the server runs them as they stand, then prepared
        SCOPED_TRACE(run);
        conn->BeginTrans();
        const long long before = trips();
        auto read = readAhead("SELECT [Name] FROM [R] WHERE [ID]=1");
        if (run == 2) {
            EXPECT_EQ(trips(), before);
        }
        Add(run);
        EXPECT_EQ(name(*read), "a");
        if (run == 2) {
            EXPECT_EQ(trips() - before, testsupport::OnPostgres() ? 1 : 0);
        }
        conn->CommitTrans();
    }
    EXPECT_EQ(Rows(), 3);

    // A rollback before it went.
    conn->BeginTrans();
    auto dropped = readAhead("SELECT [Name] FROM [R] WHERE [ID]=1");
    conn->RollbackTrans();
    EXPECT_EQ(name(*dropped), "a");

    // A failure: the server's is raised by the next statement.
    conn->Execute("INSERT INTO [R] ([ID], [Name]) VALUES (2, 'x')");
    conn->BeginTrans();
    auto failing = readAhead("SELECT CLng([Name]) FROM [R] WHERE [ID]=2");
    std::string raisedBy = "none";
    try {
        Add(10);
        raisedBy = "take";
        failing->take()->next();
    } catch (const ado::Error& e) {
        if (raisedBy == "none") {
            EXPECT_EQ(e.WrittenLater, "R");
        }
        raisedBy = raisedBy == "none" ? "statement" : raisedBy;
    }
    EXPECT_EQ(raisedBy, testsupport::OnPostgres() ? "statement" : "take");
    Add(11);
    conn->CommitTrans();
    EXPECT_EQ(Rows(), testsupport::OnPostgres() ? 4 : 5);
}

// Queries read with the commit: a read that fails, or an action that waited
// and fails in the same exchange, commits nothing, and the transaction is
// rolled back when it is left; otherwise the work stands and the rows read
// are the transaction's.
TEST_F(AdoTransaction, ACommitWithReadsThatFailsKeepsNothing) {
    conn->Execute("CREATE UNIQUE INDEX [T ID] ON [T] ([ID])");
    Add(1);
    const std::vector<std::function<void()>> failures{[&] { conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (1)"); },
                                                      [&] { conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (3)"); }};
    for (int run = 0; run < 3; ++run) {  // the server runs them as they stand, then prepared
        for (size_t f = 0; f < failures.size(); ++f) {
            ado::Transaction tx(*conn);
            Add(2);
            const std::string read = f == 0 ? "SELECT [ID] FROM [T]" : "SELECT [ID] FROM [Missing]";
            EXPECT_THROW(
                {
                    failures[f]();  // on SQLite it fails at once
                    tx.CommitReading({read});
                },
                ado::Error)
                << f;
        }
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), 1);
    }
    ado::Transaction tx(*conn);
    Add(2);
    std::vector<ado::RecordsetPtr> rs = tx.CommitReading({"SELECT count(*) FROM [T]"});
    EXPECT_EQ(rt::CLng(rs[0]->Fields(0L).Value()), 2);
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(Rows(), 2);
}

// A commit the database refuses (a key taken by a row that waited for the
// commit on the server, a deferred reference on SQLite) ends the
// transaction on both engines: nothing of it stands, the level is 0, and a
// caller that does not roll back first begins its next transaction, nested
// ones too, and commits it.
TEST_F(AdoTransaction, ARefusedCommitEndsTheTransactionAndTheNextOneWorksWithoutARollback) {
    conn->Execute("CREATE UNIQUE INDEX [T ID] ON [T] ([ID])");
    Add(1);
    if (!testsupport::OnPostgres()) {
        conn->Execute("PRAGMA foreign_keys = ON");
        conn->Execute("CREATE TABLE [Head] ([ID] LONG PRIMARY KEY)");
        conn->Execute(
            "CREATE TABLE [Line] ([Head] LONG, FOREIGN KEY ([Head]) REFERENCES [Head] ([ID]) DEFERRABLE INITIALLY "
            "DEFERRED)");
    }
    long expected = 1;
    for (bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "the commit that reads" : "the plain commit");
        conn->BeginTrans();
        Add(50);
        if (testsupport::OnPostgres())
            conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (1)");  // goes with the commit, and is refused there
        else
            conn->Execute("INSERT INTO [Line] ([Head]) VALUES (7)");  // no such head: refused at the commit
        EXPECT_THROW(reading ? static_cast<void>(conn->CommitTransReading({"SELECT count(*) AS n FROM [T]"}))
                             : conn->CommitTrans(),
                     ado::Error);
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), expected);  // nothing of it stands
        conn->BeginTrans();
        Add(60 + (reading ? 1 : 0));
        conn->BeginTrans();
        Add(70 + (reading ? 1 : 0));
        conn->CommitTrans();
        conn->CommitTrans();
        expected += 2;
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), expected);
    }
}

TEST_F(AdoTransaction, NestedInsideAnotherItUndoesOnlyItsOwnPart) {
    ado::Transaction outer(*conn);
    Add(1);
    EXPECT_THROW(ado::InTransaction(*conn,
                                    [&] {
                                        Add(2);
                                        throw std::runtime_error("stop");
                                    }),
                 std::runtime_error);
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

// A statement refused inside a transaction undoes only itself, on either
// engine (the server runs each under a savepoint of its own): the rows
// written before and after it stand at the commit, at every nesting level,
// whichever way the statement went (a command, a prepared statement, a
// recordset's new row), and the savepoints cost no round trip of their own.
TEST_F(AdoTransaction, ARefusedStatementUndoesOnlyItselfAndTheCommitKeepsTheRest) {
    conn->Execute("CREATE TABLE [U] ([ID] LONG, [Name] TEXT(5))");
    conn->Execute("CREATE UNIQUE INDEX [UByID] ON [U] ([ID])");
    conn->Execute("INSERT INTO [U] ([ID], [Name]) VALUES (1, 'a')");
    const std::function<void()> refused[] = {
        [&] { conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (2)"); },
        [&] { conn->Execute("INSERT INTO [U] ([ID], [Name]) VALUES (1, 'b')"); },
        [&] { conn->Execute("INSERT INTO [U] ([ID], [Name]) VALUES (7, 'too long')"); },
        [&] { conn->Execute("UPDATE [U] SET [ID] = 'x'"); },
        [&] {
            ado::RecordsetPtr rs = ado::Recordset::Create();
            rs->Open("SELECT * FROM [U]", conn, ado::adOpenKeyset, ado::adLockOptimistic);
            rs->AddNew();
            rs->Fields("ID").setValue(1L);
            rs->Update();
        },
    };
    for (size_t k = 0; k < std::size(refused); ++k) {
        SCOPED_TRACE(k);
        conn->Execute("DELETE FROM [T]");
        conn->BeginTrans();
        Add(1);
        EXPECT_THROW(refused[k](), ado::Error);
        Add(2);
        conn->BeginTrans();
        EXPECT_THROW(refused[k](), ado::Error);
        EXPECT_THROW(refused[k](), ado::Error);  // the same again (the server has it prepared now)
        Add(3);
        conn->CommitTrans();
        conn->BeginTrans();
        Add(4);
        EXPECT_THROW(refused[k](), ado::Error);
        conn->RollbackTrans();
        conn->CommitTrans();
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), 3);
        EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) AS n FROM [U]")->Fields(0L).Value()), 1);
    }
    // Three statements and a commit: one round trip each on the server, as without savepoints.
    ado::StatementCounts before = conn->provider().counts();
    conn->BeginTrans();
    Add(5);
    EXPECT_THROW(conn->Execute("INSERT INTO [U] ([ID], [Name]) VALUES (1, 'b')"), ado::Error);
    Add(6);
    conn->CommitTrans();
    ado::StatementCounts used = conn->provider().counts() - before;
    EXPECT_EQ(used.statements, 5);
    EXPECT_EQ(used.roundTrips, testsupport::OnPostgres() ? 4 : 0);
    EXPECT_EQ(Rows(), 5);
}

}  // namespace

namespace {

// Four processes writing one database at once, each in transactions and
// single statements of its own (as four tills do): none fails, none waits
// in vain, nothing is lost, on either engine.
TEST_F(AdoTransaction, FourProcessesWritingAtOnceAllSucceed) {
    conn->Execute("CREATE TABLE [C] ([N] LONG)");
    conn->Execute("INSERT INTO [C] ([N]) VALUES (0)");
    constexpr int kProcesses = 4, kCommands = 60;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            try {
                ado::ConnectionPtr c = db.open();
                for (int i = 0; i < kCommands; ++i) {
                    try {
                        ado::InTransaction(*c, [&] {
                            c->Execute("UPDATE [C] SET [N] = [N] + 1");
                            c->Execute("INSERT INTO [T] ([ID]) SELECT [N] FROM [C]");
                        });
                        c->Execute("INSERT INTO [T] ([ID]) VALUES (-1)");
                    } catch (const std::exception& e) {
                        std::fprintf(stderr, "process %d: %s\n", p, e.what());
                        ++failed;
                    }
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "process %d: %s\n", p, e.what());
                failed = kCommands;
            }
            ::_exit(failed > 100 ? 100 : failed);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "commands that failed in one process";
    }
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT [N] FROM [C]")->Fields(0L).Value()), kProcesses * kCommands);
    EXPECT_EQ(Rows(), 2 * kProcesses * kCommands);
    // Every number was drawn once.
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT count(*) AS n FROM (SELECT DISTINCT [ID] FROM [T] WHERE [ID] > 0) AS d")
                           ->Fields(0L)
                           .Value()),
              kProcesses * kCommands);
}

}  // namespace
