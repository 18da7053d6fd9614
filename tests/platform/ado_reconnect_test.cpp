// A till whose connection the server dropped (a restart, a terminated
// session) works on: the next command opens it again; a transaction it was
// in fails whole, and while the server cannot be reached each command says
// so in Indonesian and the next tries again.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/CommitCut.h"
#include "tests/support/FreezingProxy.h"
#include "tests/support/SilentTcpPort.h"
#include "tests/support/StateWait.h"
#include "tests/support/TempDatabase.h"

namespace {

class AdoReconnect : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::OnPostgres()) GTEST_SKIP() << "a connection to a server; SQLite opens a file";
        conn = db.open();
        conn->Execute("CREATE TABLE [T] ([ID] LONG)");
    }
    void TearDown() override {
        if (testsupport::OnPostgres()) AllowConnections(true);
    }
    long Rows() { return rt::CLng(conn->Execute("SELECT count(*) AS n FROM [T]")->Fields(0L).Value()); }
    void Add(int id) { conn->Execute("INSERT INTO [T] ([ID]) VALUES (" + std::to_string(id) + ")"); }
    // Ends the connection's session on the server, as a restart does, and waits until it is gone.
    void EndSession() {
        const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
        testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                         ", 10000); END $$");
    }
    static void AllowConnections(bool on) { testsupport::PostgresAllowConnections(on); }
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

TEST_F(AdoReconnect, TheNextCommandAfterALostSessionOpensItAgain) {
    Add(1);
    Add(2);  // the second run is prepared on the server: it went with the old session
    EndSession();
    Add(3);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(conn->State(), ado::adStateOpen);
    // A recordset's row write and a transaction, after another restart.
    EndSession();
    ado::RecordsetPtr rs = ado::Recordset::Create();
    rs->Open("SELECT * FROM [T] WHERE [ID] = 3", conn, ado::adOpenKeyset, ado::adLockOptimistic);
    EndSession();
    rs->Fields("ID").setValue(4L);
    rs->Update();
    EndSession();
    ado::InTransaction(*conn, [&] { Add(5); });
    EXPECT_EQ(Rows(), 4);
}

TEST_F(AdoReconnect, ATransactionTheSessionEndedFailsWholeAndTheNextCommandWorks) {
    Add(1);
    conn->BeginTrans();
    Add(2);
    EndSession();
    try {
        Add(3);
        ADD_FAILURE() << "ran on a lost connection";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Kind, ado::ErrorKind::ConnectionLost);
        EXPECT_NE(e.Description.find("Hubungan ke server database terputus"), std::string::npos) << e.Description;
    }
    EXPECT_NO_THROW(conn->RollbackTrans());
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(Rows(), 1);  // nothing of the transaction stands
    Add(4);
    EXPECT_EQ(Rows(), 2);
}

// The session ends while the transaction's only action waits for the
// commit: the transaction's id, asked before the commit goes, finds the
// connection gone. The commit never went: nothing stands, which is said as a
// lost connection (not as a commit in doubt), and the next command opens
// the connection again. The plain commit and the commit that reads with it.
TEST_F(AdoReconnect, ASessionEndedBeforeTheCommitOfWaitingActionsFailsWhole) {
    Add(1);
    Add(2);  // run twice, the insert is prepared on the server: the one that waits takes no round trip
    long expected = 2;
    for (bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "reading" : "plain");
        const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
        conn->BeginTrans();
        conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (3)");
        testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                         ", 10000); END $$");
        try {
            if (reading)
                conn->CommitTransReading({"SELECT count(*) AS n FROM [T]"});
            else
                conn->CommitTrans();
            ADD_FAILURE() << "committed on a lost connection";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Kind, ado::ErrorKind::ConnectionLost) << e.Description;
        }
        EXPECT_NO_THROW(conn->RollbackTrans());
        EXPECT_EQ(conn->TransactionLevel(), 0);
        EXPECT_EQ(Rows(), expected);  // nothing of the transaction stands
        Add(4);
        EXPECT_EQ(Rows(), ++expected);
    }
}

// A session the server ends inside a nested transaction (a restart while
// the till works), in the middle of a statement or just before the
// rollback, which may find it still open and learn of the end only from its
// own exchange: each level ends as its owner rolls it back, whatever the
// depth, and the next command opens the connection again.
TEST_F(AdoReconnect, ASessionEndedInsideANestedTransactionEndsEveryLevel) {
    Add(1);
    long added = 1;
    for (int round = 0; round < 10; ++round) {
        const int depth = 2 + round % 2;
        const bool duringStatement = round == 0;
        SCOPED_TRACE(std::to_string(depth) + (duringStatement ? " during a statement" : " before the rollback"));
        for (int level = 0; level < depth; ++level) conn->BeginTrans();
        Add(2);
        if (duringStatement) {
            EXPECT_THROW(conn->Execute("SELECT pg_terminate_backend(pg_backend_pid()) AS ended, pg_sleep(5) AS w"),
                         ado::Error);
        } else {
            // Ended without waiting for it to go: the rollback comes at once.
            const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
            testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                             "); END $$");
        }
        for (int level = depth; level > 0; --level) {
            EXPECT_NO_THROW(conn->RollbackTrans());
            ASSERT_EQ(conn->TransactionLevel(), level - 1);
        }
        Add(4);
        ado::InTransaction(*conn, [&] { ado::InTransaction(*conn, [&] { Add(5); }); });
        added += 2;
    }
    EXPECT_EQ(Rows(), added);
}

// The session ends while the till is about to roll back a nested
// transaction in which a statement failed: the server process is held
// still (a stalled server) while another connection ends the session, so
// the rollback finds the connection still open and learns of the end only
// from its own exchange. Each level ends as its owner rolls it back, the
// level comes down to 0, and the next command opens the connection again.
TEST_F(AdoReconnect, ASessionEndedJustBeforeANestedRollbackEndsEveryLevel) {
    Add(1);
    conn->BeginTrans();
    conn->BeginTrans();
    Add(2);
    EXPECT_THROW(conn->Execute("INSERT INTO [No Such Table] ([ID]) VALUES (1)"), ado::Error);
    const pid_t pid = static_cast<pid_t>(rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value()));
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    testsupport::PostgresProgramExec("SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
    // The process goes on, and ends, once the rollback is on its way.
    std::thread resume([pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(pid, SIGCONT);
    });
    try {
        conn->RollbackTrans();
    } catch (const ado::Error& e) {
        ADD_FAILURE() << "the rollback raised: " << e.Description;
    }
    resume.join();
    EXPECT_EQ(conn->TransactionLevel(), 1);
    EXPECT_NO_THROW(conn->RollbackTrans());
    EXPECT_EQ(conn->TransactionLevel(), 0);
    Add(3);
    EXPECT_EQ(Rows(), 2);  // nothing of the transaction stands
}

TEST_F(AdoReconnect, WhileTheServerCannotBeReachedEachCommandSaysSoAndTheNextTriesAgain) {
    Add(1);
    AllowConnections(false);
    EndSession();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Add(2);
            ADD_FAILURE() << "ran without a server";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Kind, ado::ErrorKind::ConnectionLost);
            EXPECT_EQ(e.Description.rfind("Server database tidak dapat dihubungi.", 0), 0u) << e.Description;
        }
        EXPECT_THROW(conn->BeginTrans(), ado::Error);
        EXPECT_EQ(conn->TransactionLevel(), 0);
    }
    AllowConnections(true);
    ado::InTransaction(*conn, [&] { Add(3); });
    EXPECT_EQ(Rows(), 2);
}

// The connection breaks at a commit (a cut in the way to the server): once
// the commit's answer came, the transaction stands and the commit is done;
// when the answer was lost, a new connection asks the server what became of
// it. While the server cannot be asked the outcome is in doubt, and the
// next command asks before it runs: one that finds the earlier commit
// stored does not run (it may be the same work given again). So too when
// the whole round trip of the commit was lost and the transaction's insert
// waited for the commit, so that nothing before it had been answered. Each
// way, the plain commit and the commit that reads with it.
TEST_F(AdoReconnect, ACommitCutOnTheWayIsDoneOnceItStood) {
    using Cut = testsupport::CommitCut::Cut;
    testsupport::CommitCut cut(std::string(std::getenv("TOLBASE_TEST_PG_SOCKET")));
    conn->Close();
    conn->Open(testsupport::WithHost(db.connectionString(), cut.folder()));
    struct Case {
        const char* name;
        Cut where;
        bool reachable;  // whether the server can be asked at once
        bool waiting;    // the insert waits for the commit's round trip (ExecuteLater)
    };
    const Case cases[] = {
        {"after the answer", Cut::AfterAnswer, true, false},
        {"before the answer", Cut::BeforeAnswer, true, false},
        {"before the answer, server out of reach", Cut::BeforeAnswer, false, false},
        {"the commit's round trip lost, the insert waiting", Cut::BeforeRoundTrip, true, true},
        {"the commit's round trip lost, the insert waiting, server out of reach", Cut::BeforeRoundTrip, false, true}};
    long expected = 0;
    int id = 0;
    for (bool reading : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reading ? ", reading" : ""));
            conn->BeginTrans();
            if (c.waiting)
                conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (" + std::to_string(++id) + ")");
            else
                Add(++id);
            cut.CutNextCommit(c.where);
            cut.Accept(c.reachable);
            auto commit = [&] {
                if (!reading) return conn->CommitTrans();
                const std::vector<ado::RecordsetPtr> read = conn->CommitTransReading({"SELECT count(*) AS n FROM [T]"});
                EXPECT_EQ(rt::CLng(read.at(0)->Fields(0L).Value()), expected);
            };
            ++expected;  // the server committed each time
            if (c.reachable) {
                EXPECT_NO_THROW(commit());
            } else {
                try {
                    commit();
                    ADD_FAILURE() << "told as done while not known";
                } catch (const ado::Error& e) {
                    EXPECT_EQ(e.Kind, ado::ErrorKind::CommitInDoubt) << e.Description;
                }
                EXPECT_NO_THROW(conn->RollbackTrans());  // as the caller ends a transaction that failed
                cut.Accept(true);
                try {
                    Add(100 + id);  // perhaps the same work again
                    ADD_FAILURE() << "ran after a commit in doubt that stood";
                } catch (const ado::Error& e) {
                    EXPECT_EQ(e.Kind, ado::ErrorKind::EarlierStood) << e.Description;
                }
            }
            EXPECT_TRUE(cut.CutDone());
            EXPECT_EQ(conn->TransactionLevel(), 0);
            EXPECT_EQ(Rows(), expected);
        }
    }
    Add(++id);
    EXPECT_EQ(Rows(), expected + 1);
}

// A commit whose answer was lost is asked after by its own transaction
// (Error::Transaction): the server's word on that commit alone, whatever
// was stored since. Asked first once the server is back, the question meets
// the doubt's own answer where the commit stood (EarlierStood, naming the
// transaction); asked again, or after another command, it answers. A commit
// that did not stand (the session ended inside it) answers false.
TEST_F(AdoReconnect, ACommitInDoubtIsAskedAfterByItsOwnTransaction) {
    testsupport::CommitCut cut(std::string(std::getenv("TOLBASE_TEST_PG_SOCKET")));
    const std::string connection = db.connectionString();
    const std::string schema = connection.substr(connection.find(";Schema=") + 8);
    conn->Close();
    conn->Open(testsupport::WithHost(connection, cut.folder()));
    testsupport::PostgresProgramExec(
        "CREATE FUNCTION " + schema +
        ".end_in_commit() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
        "PERFORM pg_sleep(5); RETURN NULL; END$$");
    for (bool stands : {true, false}) {
        SCOPED_TRACE(stands ? "stood" : "did not stand");
        if (!stands)
            testsupport::PostgresProgramExec("CREATE CONSTRAINT TRIGGER end_in_commit AFTER INSERT ON " + schema +
                                             ".t DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION " +
                                             schema + ".end_in_commit()");
        const long before = Rows();
        conn->BeginTrans();
        Add(1);
        if (stands) cut.CutNextCommit(testsupport::CommitCut::Cut::BeforeAnswer);
        cut.Accept(false);
        std::string transaction;
        try {
            conn->CommitTrans();
            ADD_FAILURE() << "told as done while not known";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Kind, ado::ErrorKind::CommitInDoubt) << e.Description;
            transaction = e.Transaction;
        }
        ASSERT_FALSE(transaction.empty());
        if (!stands) testsupport::PostgresProgramExec("DROP TRIGGER end_in_commit ON " + schema + ".t");
        cut.Accept(true);
        if (stands) {
            try {
                conn->CommitStood(transaction);
                ADD_FAILURE() << "the doubt's own answer not met";
            } catch (const ado::Error& e) {
                EXPECT_EQ(e.Kind, ado::ErrorKind::EarlierStood) << e.Description;
                EXPECT_EQ(e.Transaction, transaction);
            }
        }
        EXPECT_EQ(conn->CommitStood(transaction), stands);
        Add(2);  // another command meanwhile
        EXPECT_EQ(conn->CommitStood(transaction), stands);
        EXPECT_EQ(Rows(), before + (stands ? 2 : 1));
    }
}

// A commit lost with the connection (the session ended before it went, or
// its answer lost with the server out of reach) ends the transaction as the
// server did: the level is 0, and a caller that does not roll back first
// (the till's start does not) begins its next transaction, nested ones
// too, and commits it, once the next command has asked after a commit in doubt.
TEST_F(AdoReconnect, AfterALostCommitTheNextTransactionWorksWithoutARollback) {
    testsupport::CommitCut cut(std::string(std::getenv("TOLBASE_TEST_PG_SOCKET")));
    conn->Close();
    conn->Open(testsupport::WithHost(db.connectionString(), cut.folder()));
    Add(1);
    Add(2);  // run twice, the insert is prepared on the server: the one that waits takes no round trip
    long expected = 2;
    int id = 10;
    for (bool reading : {false, true}) {
        for (bool inDoubt : {false, true}) {
            SCOPED_TRACE(std::string(inDoubt ? "the answer lost, the server out of reach" : "the session ended") +
                         (reading ? ", reading" : ""));
            conn->BeginTrans();
            if (inDoubt) {
                Add(++id);
                cut.CutNextCommit(testsupport::CommitCut::Cut::BeforeAnswer);
                cut.Accept(false);
                ++expected;  // the server committed it
            } else {
                const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
                conn->ExecuteLater("INSERT INTO [T] ([ID]) VALUES (" + std::to_string(++id) + ")");
                testsupport::PostgresProgramExec("DO $$ BEGIN PERFORM pg_terminate_backend(" + std::to_string(pid) +
                                                 ", 10000); END $$");
            }
            EXPECT_THROW(reading ? static_cast<void>(conn->CommitTransReading({"SELECT count(*) AS n FROM [T]"}))
                                 : conn->CommitTrans(),
                         ado::Error);
            EXPECT_EQ(conn->TransactionLevel(), 0);
            cut.Accept(true);
            if (inDoubt) {
                try {
                    conn->BeginTrans();
                    ADD_FAILURE() << "began before the commit in doubt was asked after";
                } catch (const ado::Error& e) {
                    EXPECT_EQ(e.Kind, ado::ErrorKind::EarlierStood) << e.Description;
                }
            }
            conn->BeginTrans();
            Add(++id);
            conn->BeginTrans();
            Add(++id);
            conn->CommitTrans();
            conn->CommitTrans();
            expected += 2;
            EXPECT_EQ(conn->TransactionLevel(), 0);
            EXPECT_EQ(Rows(), expected);
        }
    }
}

// A server that is only slow is waited for: its process held still for
// ten seconds (a loaded machine, a long pause of the server) under the
// till's own limits as they are set, the statement that waits for it gets
// its answer on the same session.
TEST_F(AdoReconnect, AServerOnlySlowIsWaitedFor) {
    Add(1);
    const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    std::thread resume([pid] {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    });
    try {
        Add(2);
    } catch (const ado::Error& e) {
        ADD_FAILURE() << "a slow server was cut off: " << e.Description;
    }
    resume.join();
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value()), pid);
    EXPECT_EQ(Rows(), 2);
}

// A statement that runs longer than the connection's CommandTimeout on a
// server that answers ends with the server's own error, before the till
// would take the server for silent: the session stays, and the next
// command runs on it.
TEST_F(AdoReconnect, AStatementPastTheCommandTimeoutEndsWithTheServersError) {
    Add(1);
    const long pid = rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value());
    conn->setCommandTimeout(1);
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        if (inTransaction) conn->BeginTrans();
        try {
            conn->Execute("SELECT pg_sleep(4) AS w");
            ADD_FAILURE() << "ran past the command's time";
        } catch (const ado::Error& e) {
            EXPECT_NE(e.Kind, ado::ErrorKind::ConnectionLost) << e.Description;
            EXPECT_EQ(e.SQLState, "57014") << e.Description;
        }
        if (inTransaction) conn->RollbackTrans();
    }
    EXPECT_EQ(rt::CLng(conn->Execute("SELECT pg_backend_pid() AS p")->Fields(0L).Value()), pid);
    Add(2);
    EXPECT_EQ(Rows(), 2);
}

// A server that falls silent without closing the connection (the network
// between them drops everything; here a proxy that stops forwarding): the
// command waits no longer than the till's limit, fails as on a lost
// connection and says that the server does not answer; while the server
// stays silent the next command's connection is given up too, and says so;
// once it answers again the next command opens the connection again. A
// transaction cut so, its commit lost on the way, is in doubt until the
// server answers again, and then found not there.
class AdoSilentServer : public AdoReconnect {
protected:
    void SetUp() override {
        AdoReconnect::SetUp();
        if (IsSkipped()) return;
        proxy = std::make_unique<testsupport::FreezingProxy>(std::getenv("TOLBASE_TEST_PG_SOCKET"));
        conn = ado::Connection::Create();
        conn->Open(testsupport::ThroughProxy(db.connectionString(), *proxy) + ";Connect Timeout=2");
        Add(1);
    }
    void TearDown() override {
        ado::LimitServerSilenceForTests(0);
        if (proxy) proxy->thaw();
        AdoReconnect::TearDown();
    }
    // The server falls silent; the command given is expected to be cut. A
    // commit cut so is in doubt (the silent server cannot be asked whether
    // it committed), and says why.
    void ExpectCutWhenSilent(const std::function<void()>& command, bool commit) {
        ado::LimitServerSilenceForTests(1000);
        proxy->freeze();
        try {
            command();
            ADD_FAILURE() << "ran on a silent server";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.Kind, commit ? ado::ErrorKind::CommitInDoubt : ado::ErrorKind::ConnectionLost);
            EXPECT_EQ(e.Number, ado::dbErrTimeout);
            EXPECT_NE(e.Description.find("Server database tidak menjawab"), std::string::npos) << e.Description;
        }
    }
    std::unique_ptr<testsupport::FreezingProxy> proxy;
};

TEST_F(AdoSilentServer, ACommandCutBySilenceSaysSoAndTheNextReconnects) {
    struct Case {
        const char* name;
        std::function<void()> command;
        bool inTransaction;
        bool commit;
    };
    const Case cases[] = {
        {"a query", [&] { Rows(); }, false, false},
        {"a write in a transaction", [&] { Add(2); }, true, false},
        {"the commit", [&] { conn->CommitTrans(); }, true, true},
        // Its read is new to the session: the server describes it before the
        // commit goes, so the cut comes before the commit and nothing is in doubt.
        {"the commit with its reads", [&] { conn->CommitTransReading({"SELECT count(*) AS n FROM [T]"}); }, true,
         false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inTransaction) {
            conn->BeginTrans();
            Add(2);
        }
        ExpectCutWhenSilent(c.command, c.commit);
        if (c.inTransaction) {
            EXPECT_NO_THROW(conn->RollbackTrans());
            EXPECT_EQ(conn->TransactionLevel(), 0);
        }
        if (first) {
            // Still silent: the next command's connection is given up too.
            try {
                Rows();
                ADD_FAILURE() << "connected to a silent server";
            } catch (const ado::Error& e) {
                EXPECT_EQ(e.Kind, ado::ErrorKind::ConnectionLost);
                EXPECT_EQ(e.Description.rfind("Server database tidak dapat dihubungi.", 0), 0u) << e.Description;
            }
            first = false;
        }
        ado::LimitServerSilenceForTests(0);
        proxy->thaw();
        EXPECT_EQ(Rows(), 1);
        EXPECT_EQ(conn->State(), ado::adStateOpen);
    }
}

// A session is one connection to the server, at the first open as at the
// reopening after a lost session: no connection begun and dropped before it.
TEST_F(AdoReconnect, EachSessionIsOneConnectionToTheServer) {
    testsupport::FreezingProxy proxy(std::getenv("TOLBASE_TEST_PG_SOCKET"));
    conn = ado::Connection::Create();
    conn->Open(testsupport::ThroughProxy(db.connectionString(), proxy));
    EXPECT_EQ(proxy.taken(), 1);
    EndSession();
    // The session's end has reached this side (a server's goes at once to
    // the till; through the proxy, once its thread has passed it on).
    ASSERT_TRUE(testsupport::WaitFor([&] { return proxy.closed() == 1; }));
    Add(1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(proxy.taken(), 2);
}

// A setting of several server hosts whose first stays silent: the first is
// given up once the connect timeout runs out and the next one is tried, at
// the connection and at each reconnection; a login the next host refuses is
// still told as a refusal, not as a server out of reach. Silent before a
// connection is made (a TCP port that answers nothing) and after it (the
// proxy, frozen: the connection is taken, the server's answer never comes).
TEST_F(AdoReconnect, AHostThatStaysSilentIsLeftForTheNextOne) {
    const std::string socket = std::getenv("TOLBASE_TEST_PG_SOCKET");
    testsupport::FreezingProxy proxy(socket);
    proxy.freeze();
    const testsupport::SilentTcpPort tcp;
    // The test database's setting with a host before the test server's socket folder.
    const auto settingWith = [&](const std::string& host, const std::string& port) {
        std::string setting = db.connectionString();
        const std::string server = "Host=" + socket + ";";
        if (setting.find(server) == std::string::npos) throw std::runtime_error("no test server in " + setting);
        setting.replace(setting.find(server), server.size(), "Host=" + host + "," + socket + ";");
        return setting + ";Port=" + port + ";Connect Timeout=2";
    };
    struct Case {
        const char* name;
        std::string setting;
    };
    const Case cases[] = {
        {"a TCP port that answers nothing", settingWith("127.0.0.1", std::to_string(tcp.port()) + ",5432")},
        {"a server that never answers the connection", settingWith(proxy.folder(), "5432")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn = ado::Connection::Create();
        try {
            conn->Open(c.setting);
        } catch (const ado::Error& e) {
            ADD_FAILURE() << e.Description;
            continue;
        }
        const long before = Rows();
        Add(1);
        EndSession();
        Add(2);  // a new connection, the silent host tried first again
        EXPECT_EQ(Rows(), before + 2);
        EXPECT_EQ(conn->State(), ado::adStateOpen);
    }
    std::string stranger = settingWith(proxy.folder(), "5432");
    const std::string user = "User ID=tolbase";
    stranger.replace(stranger.find(user), user.size(), "User ID=tidakada");
    try {
        ado::Connection::Create()->Open(stranger);
        ADD_FAILURE() << "an unknown user connected";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.Number, ado::dbErrAuthFailed) << e.Description;
        EXPECT_NE(e.Description.find("role \"tidakada\" does not exist"), std::string::npos) << e.Description;
    }
}

}  // namespace
