// Connect and the per-thread shared connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "core/framework/Connect.h"
#include "core/framework/Globals.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SysVar.h"
#include "core/framework/SystemID.h"
#include "core/framework/SystemVariabel.h"
#include "platform/win/Paths.h"
#include "tests/core/FrameworkDb.h"
#include "tests/support/ScopedEnv.h"

namespace {

using tol::Connect;

// Runs f on a thread of its own, with fresh library data.
template <class F>
void OnNewThread(F f) {
    // The join comes before the return, so f may capture the caller's locals by reference. A
    // failed ASSERT inside f leaves only f, and the test goes on after this call, so checks placed
    // there still run.
    std::thread t(f);
    t.join();
}

// Adjacent literals are joined by the compiler into one string, so each piece must end with its
// own semicolon. The test below also pins the length at 480 characters, which makes a dropped or
// doubled character show up at once.
const std::string kOptions =
    "Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";"
    "Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine Type=4;Jet OLEDB:Database Locking Mode=0;"
    "Jet OLEDB:Global Partial Bulk Ops=2;Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
    "Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
    "Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;Jet OLEDB:SFP=False";

TEST(ConnectString, NamesDataMdbInTheLibraryFolderAndEndsWithTheJetOptions) {
    testsupport::TempDir home;
    // The library folder is taken from this variable, so it is set before the Connect object
    // exists.
    testsupport::ScopedEnv env("TOLBASE_HOME", home.path());
    Connect c;
    EXPECT_EQ(kOptions.size(), 480u);
    EXPECT_EQ(c.DefaultConnectionString(), "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" +
                                               win::LibraryFolder() + "/data.mdb;" + kOptions);
    // A folder that already ends in a slash gets no second one: "/" becomes "/data.mdb". The
    // fixture below passes paths without a trailing slash, and there the separator is added.
    EXPECT_EQ(Connect::BuildConnectionString("/"),
              "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=/data.mdb;" + kOptions);
    // The setter replaces the whole string; neither the provider part nor the Jet options are
    // added to what is given.
    c.setDefaultConnectionString("x");
    EXPECT_EQ(c.DefaultConnectionString(), "x");
}

class ConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The system tables alone: the upgrade finds no table to change.
        db::CreateDatabase(home.file("data.mdb"), {},
                           fwtest::SchemaOf({&tol::SystemVariabel::Def(), &tol::SystemID::Def()}));
        rec.emplace(win::DialogRecorder::Install());
    }
    // The variable's initializer reads home.path(), so home must be declared before env. The
    // recorder is an optional because it is installed only in SetUp, once the database has been
    // made.
    testsupport::TempDir home;
    testsupport::ScopedEnv env{"TOLBASE_HOME", home.path().c_str()};
    std::optional<win::DialogRecorder::Guard> rec;
};

TEST_F(ConnectTest, ConnectWithoutAStringOpensTheDefaultWithServerCursors) {
    OnNewThread([&] {
        Connect c;
        EXPECT_FALSE(c.IsConnected());
        ASSERT_TRUE(c.DoConnect());
        EXPECT_TRUE(c.IsConnected());
        EXPECT_EQ(c.ConnnectionObject()->State(), ado::adStateOpen);
        EXPECT_EQ(c.ConnnectionObject()->CursorLocation(), ado::adUseServer);
        // The upgrade ran and left its flags.
        EXPECT_EQ(tol::SysVar::GetVar("Flag [Inventory] add Komisi, IsService"), "1");
    });
    // The boxes are counted after the thread has ended, so one raised while its library data was
    // being torn down would be included.
    EXPECT_EQ((*rec)->Count(), 0u);
}

TEST_F(ConnectTest, AFailedOpenShowsTheBoxAndReturnsFalse) {
    OnNewThread([&] {
        Connect c;
        // The folder "missing" was never created, so there is no data.mdb to open.
        EXPECT_FALSE(c.DoConnect(Connect::BuildConnectionString(home.file("missing"))));
        EXPECT_FALSE(c.IsConnected());
        ASSERT_EQ((*rec)->Count(), 1u);
        // The expected text is built from the error globals, which must be read on this thread and
        // before the next library call can overwrite them.
        EXPECT_EQ((*rec)->Last().prompt, "Error Number:" + std::to_string(tol::glngErrNumber) + "\r\nError Message:" +
                                             tol::gstrErrDescription + "\r\nModule:DOConnect\r\nFunction:Connect");
        // A second open on an open connection is refused the same way.
        ASSERT_TRUE(c.DoConnect());
        // The refusal leaves the open connection alone: the call returns false and adds a second
        // box, but IsConnected stays true. A false from DoConnect therefore does not mean that the
        // object is unconnected.
        EXPECT_FALSE(c.DoConnect());
        EXPECT_EQ((*rec)->Count(), 2u);
        EXPECT_TRUE(c.IsConnected());
    });
}

TEST_F(ConnectTest, DisconnectReturnsFalseAndIsConnectedStaysTrue) {
    OnNewThread([&] {
        Connect c;
        ASSERT_TRUE(c.DoConnect());
        // Disconnect puts another connection object in place of this one, so the test keeps its
        // own pointer to see that the old one was really closed.
        ado::ConnectionPtr opened = c.ConnnectionObject();
        EXPECT_FALSE(c.Disconnect());
        EXPECT_EQ(opened->State(), ado::adStateClosed);
        EXPECT_NE(c.ConnnectionObject(), opened);
        // IsConnected remembers that DoConnect succeeded and is not cleared by Disconnect. Code
        // that needs the present state has to ask the connection object's State.
        EXPECT_TRUE(c.IsConnected());
        EXPECT_FALSE(c.Disconnect());  // on a closed connection too
    });
    EXPECT_EQ((*rec)->Count(), 0u);
}

TEST_F(ConnectTest, ALentConnectionServesTheLibraryAndIsClosedWithTheHolder) {
    OnNewThread([&] {
        auto mine = ado::Connection::Create();
        // The connection is opened directly and not through DoConnect, the call that runs the
        // upgrade. An empty flag further down therefore shows that lending did not start it.
        mine->Open(Connect::BuildConnectionString(home.path()));
        // No upgrade flags (a new database holds some): none may appear.
        mine->Execute("DELETE * FROM [system variabel]");
        {
            // The inner block ends the holder's life before the checks that follow it. Its
            // destructor closes the connection and empties the shared slot.
            auto c = std::make_shared<Connect>();
            c->setConnnectionObject(mine);
            // The lent connection is open, yet this is false, because only DoConnect sets the
            // flag. SystemID still saves through it, since entities use the shared connection and
            // do not look at the flag.
            EXPECT_FALSE(c->IsConnected());
            EXPECT_EQ(c->ConnnectionObject(), mine);
            tol::SystemID id;
            id.setCode("A");
            EXPECT_TRUE(id.Save());
            // The upgrade did not run on the lent connection.
            EXPECT_EQ(tol::SysVar::GetVar("Flag [Inventory] add Komisi, IsService"), "");
        }
        // The test still holds a pointer to the connection, so the closed state comes from an
        // explicit close and not from the last reference going away.
        EXPECT_EQ(mine->State(), ado::adStateClosed);
        EXPECT_TRUE(tol::gobjConnection.empty());
    });
    EXPECT_EQ((*rec)->Count(), 0u);
}

TEST_F(ConnectTest, ASecondHolderLeavesTheThreadWithAClosedConnection) {
    OnNewThread([&] {
        Connect first;
        ASSERT_TRUE(first.DoConnect());
        // Constructing a second Connect is enough to replace the thread's shared connection with a
        // closed one, so the entity calls below fail although the first had connected.
        Connect second;
        EXPECT_EQ(second.ConnnectionObject()->State(), ado::adStateClosed);
        tol::SystemID id;
        // Load and Save report the closed connection differently: Load only returns false, while
        // Save also shows a box. That accounts for the single box counted at the end.
        EXPECT_FALSE(id.Load(rt::Variant("A")));
        id.setCode("A");
        EXPECT_FALSE(id.Save());
    });
    ASSERT_EQ((*rec)->Count(), 1u);
    EXPECT_NE((*rec)->Last().prompt.find("\r\nModule:SystemID\r\nFunction:Save"), std::string::npos);
}

TEST_F(ConnectTest, EachThreadHasItsOwnSharedConnection) {
    OnNewThread([&] {
        Connect c;
        ASSERT_TRUE(c.DoConnect());
        ado::ConnectionPtr here = c.ConnnectionObject();
        OnNewThread([&] {
            // The slot starts empty on the new thread, and using it yields a closed connection
            // object, not a null pointer. The order matters: empty() has to be asked before get()
            // or the arrow is used.
            EXPECT_TRUE(tol::gobjConnection.empty());
            EXPECT_FALSE(tol::gbolIsConnected);
            EXPECT_NE(tol::gobjConnection.get(), here);
            EXPECT_EQ(tol::gobjConnection->State(), ado::adStateClosed);
        });
        // The inner thread has used its own slot and ended by now, and neither has touched this
        // thread's connection.
        EXPECT_EQ(tol::gobjConnection.get(), here);
    });
}

}  // namespace

namespace {

// A whole new database file, as tolbase-mkdb makes it: its tables already hold
// every column the upgrade adds, and its upgrade steps are marked done.
TEST(ConnectNewDatabase, TheFirstConnectOnANewFileShowsNoBox) {
    testsupport::TempDir home;
    testsupport::ScopedEnv env{"TOLBASE_HOME", home.path().c_str()};
    // No schema is passed, so the file gets the library's full set of tables, unlike the fixture
    // above, which makes only the two system tables.
    db::CreateDatabase(home.file("data.mdb"));
    auto rec = win::DialogRecorder::Install();
    OnNewThread([&] {
        Connect c;
        ASSERT_TRUE(c.DoConnect());
        // Every step's flag is compared, not just one, so an upgrade step added to the list
        // without being marked in new files, or by the connect itself, fails here by name.
        for (const std::string& flag : tol::Globals::UpgradeFlags()) EXPECT_EQ(tol::SysVar::GetVar(flag), "1") << flag;
    });
    EXPECT_EQ(rec->Count(), 0u);
}

}  // namespace
