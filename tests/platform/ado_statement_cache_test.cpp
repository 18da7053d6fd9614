// The statements a connection keeps translated and prepared: reused while
// the schema stands, never stale after a definition (of this connection or
// another), a statement's cursor never handed out twice, prepared statements
// sound after failures and rollbacks, and results the same as a statement's
// first run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SavedQuery.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "tests/support/TempDatabase.h"

namespace {

class AdoStatementCache : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [T] ([ID] LONG, [Name] TEXT(20))");
        for (int i = 1; i <= 3; ++i)
            conn->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (" + std::to_string(i) + ", 'name" +
                          std::to_string(i) + "')");
    }
    // The field names and the first row's values of a recordset, as text.
    static std::string Row(const ado::RecordsetPtr& rs) {
        std::string out;
        for (long i = 0; i < rs->FieldCount(); ++i) {
            const rt::Variant v = rs->Fields(i).Value();
            out += (i ? "|" : "") + rs->Fields(i).Name() + "=" + (v.isNull() ? "null" : rt::CStr(v));
        }
        return out;
    }
    std::string Run(const std::string& sql) {
        ado::RecordsetPtr rs = conn->Execute(sql);
        return rs->EOF_() ? "none" : Row(rs);
    }
    static rt::Variant S(const char* s) { return rt::Variant(std::string(s)); }
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

// Each statement runs three times around each change, so that on the server
// it is prepared there before the change.
TEST_F(AdoStatementCache, AStatementFollowsItsTableAlteredDroppedAndMadeAgain) {
    const std::string star = "SELECT * FROM [T] WHERE [ID]=2";
    ado::PreparedCommand named(*conn, "SELECT * FROM [T] WHERE [ID]=[pID]", {"pID"});
    auto both = [&](const std::string& want) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Run(star), want);
            ado::RecordsetPtr rs = named.Open({rt::Variant(2L)});
            EXPECT_EQ(rs->EOF_() ? "none" : Row(rs), want);
        }
    };
    both("ID=2|Name=name2");

    conn->Execute("ALTER TABLE [T] ADD COLUMN [Note] TEXT(10)");
    conn->Execute("UPDATE [T] SET [Note]='n' WHERE [ID]=2");
    both("ID=2|Name=name2|Note=n");
    // An INSERT without a column list fills the new column too.
    for (int i = 0; i < 3; ++i) conn->Execute("INSERT INTO [T] VALUES (" + std::to_string(10 + i) + ", 'x', 'y')");
    EXPECT_EQ(Run("SELECT * FROM [T] WHERE [ID]=12"), "ID=12|Name=x|Note=y");

    conn->Execute("DROP TABLE [T]");
    EXPECT_THROW(conn->Execute(star), ado::Error);
    EXPECT_THROW(named.Open({rt::Variant(2L)}), ado::Error);

    conn->Execute("CREATE TABLE [T] ([ID] LONG, [Price] CURRENCY)");
    conn->Execute("INSERT INTO [T] ([ID], [Price]) VALUES (2, 12.5)");
    both("ID=2|Price=12.5");
    EXPECT_EQ(conn->Execute(star)->Fields("Price").Type(), ado::adCurrency);
}

TEST_F(AdoStatementCache, AStatementOverASavedQueryFollowsItsNewText) {
    ado::SaveQuery(conn, "qry_T", "SELECT [ID] FROM [T] WHERE [ID]<3");
    const std::string sql = "SELECT * FROM [qry_T] ORDER BY [ID] DESC";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(sql), "ID=2");
    ado::SaveQuery(conn, "qry_T", "SELECT [ID], [Name] FROM [T] WHERE [ID]>1");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(sql), "ID=3|Name=name3");
}

TEST_F(AdoStatementCache, AnotherConnectionsDefinitionIsFollowedOutsideATransaction) {
    const std::string sql = "SELECT [ID], [Name] FROM [T] WHERE [ID]=1";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(sql), "ID=1|Name=name1");
    ado::ConnectionPtr other = db.open();
    other->Execute("DROP TABLE [T]");
    other->Execute("CREATE TABLE [T] ([ID] LONG, [Name] LONG)");
    other->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (1, 77)");
    // The values and their types follow at once; the declared spelling of the
    // names is read again when the connection opens (the server gives them folded).
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rt::LCase(Run(sql)), "id=1|name=77");
    EXPECT_EQ(conn->Execute(sql)->Fields(1L).Type(), ado::adInteger);

    // Inside a transaction the server refuses the changed statement once (and
    // aborts the transaction); after the rollback it runs again.
    other->Execute("DROP TABLE [T]");
    other->Execute("CREATE TABLE [T] ([ID] LONG, [Name] TEXT(20))");
    other->Execute("INSERT INTO [T] ([ID], [Name]) VALUES (1, 'again')");
    conn->BeginTrans();
    if (testsupport::OnPostgres())
        EXPECT_THROW(conn->Execute(sql), ado::Error);
    else
        EXPECT_EQ(rt::LCase(Run(sql)), "id=1|name=again");
    conn->RollbackTrans();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rt::LCase(Run(sql)), "id=1|name=again");
}

// The columns of a result are taken again when its fields change under a
// statement this connection keeps: a column another connection added.
TEST_F(AdoStatementCache, AColumnAnotherConnectionAddsComesWithTheNextResult) {
    const std::string star = "SELECT * FROM [T] WHERE [ID]=1";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(star), "ID=1|Name=name1");
    ado::ConnectionPtr other = db.open();
    other->Execute("ALTER TABLE [T] ADD COLUMN [Qty] LONG");
    other->Execute("UPDATE [T] SET [Qty]=5 WHERE [ID]=1");
    for (int i = 0; i < 3; ++i) {
        ado::RecordsetPtr rs = conn->Execute(star);
        ASSERT_EQ(rs->FieldCount(), 3);
        EXPECT_EQ(rt::LCase(Row(rs)), "id=1|name=name1|qty=5");
        EXPECT_EQ(rs->Fields(2L).Type(), ado::adInteger);
    }
}

TEST_F(AdoStatementCache, TheSameSelectRunsAgainWhileItsFirstCursorIsOpen) {
    const std::string sql = "SELECT [ID] FROM [T] ORDER BY [ID]";
    ado::PreparedCommand named(*conn, "SELECT [ID] FROM [T] WHERE [ID]>=[pFrom] ORDER BY [ID]", {"pFrom"});
    for (int round = 0; round < 2; ++round) {  // the second time from what the first left idle
        ado::RecordsetPtr outer = conn->Execute(sql);
        ado::RecordsetPtr outerNamed = named.Open({rt::Variant(2L)});
        std::string seen;
        for (; !outer->EOF_(); outer->MoveNext()) {
            seen += rt::CStr(outer->Fields(0L).Value()) + ":";
            for (ado::RecordsetPtr inner = conn->Execute(sql); !inner->EOF_(); inner->MoveNext())
                seen += rt::CStr(inner->Fields(0L).Value());
            for (ado::RecordsetPtr inner = named.Open({rt::Variant(3L)}); !inner->EOF_(); inner->MoveNext())
                seen += "+" + rt::CStr(inner->Fields(0L).Value());
            seen += " ";
        }
        EXPECT_EQ(seen, "1:123+3 2:123+3 3:123+3 ");
        std::string named2;
        for (; !outerNamed->EOF_(); outerNamed->MoveNext()) named2 += rt::CStr(outerNamed->Fields(0L).Value());
        EXPECT_EQ(named2, "23");
    }
}

TEST_F(AdoStatementCache, PreparedStatementsStaySoundAfterAFailureAndRollbacks) {
    const std::string read = "SELECT [Name] FROM [T] WHERE [ID]=3";
    ado::PreparedCommand update(*conn, "UPDATE [T] SET [Name]=[pName] WHERE [ID]=[pID]", {"pName", "pID"});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(read), "Name=name3");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(update.Execute({S("same"), rt::Variant(2L)}), 1);

    // A failed statement outside a transaction.
    EXPECT_THROW(conn->Execute("SELECT [Nothing] FROM [T]"), ado::Error);
    EXPECT_EQ(Run(read), "Name=name3");

    // A failed statement inside a savepoint rolled back: the transaction goes on.
    conn->BeginTrans();
    EXPECT_EQ(update.Execute({S("in tx"), rt::Variant(3L)}), 1);
    conn->BeginTrans();
    EXPECT_EQ(update.Execute({S("undone"), rt::Variant(3L)}), 1);
    EXPECT_THROW(conn->Execute("INSERT INTO [Missing] ([ID]) VALUES (1)"), ado::Error);
    conn->RollbackTrans();
    EXPECT_EQ(Run(read), "Name=in tx");
    EXPECT_EQ(update.Execute({S("kept"), rt::Variant(3L)}), 1);
    conn->CommitTrans();
    EXPECT_EQ(Run(read), "Name=kept");

    // Statements first prepared inside a transaction rolled back are still there after it.
    const std::string fresh = "SELECT [ID] FROM [T] WHERE [Name]='kept'";
    conn->BeginTrans();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(fresh), "ID=3");
    EXPECT_THROW(conn->Execute("SELECT [Nothing] FROM [T]"), ado::Error);
    conn->RollbackTrans();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(fresh), "ID=3");
    EXPECT_EQ(update.Execute({S("after"), rt::Variant(3L)}), 1);
    EXPECT_EQ(Run(read), "Name=after");
}

TEST_F(AdoStatementCache, ResultsStayAsTheFirstRunGaveThem) {
    // A text compares without regard to case, run after run, literal or parameter.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run("SELECT [ID] FROM [T] WHERE [Name]='NAME2'"), "ID=2");
    ado::PreparedCommand byName(*conn, "SELECT [ID] FROM [T] WHERE [Name]=[pName]", {"pName"});
    for (const char* name : {"NAME1", "name1", "Name1"}) {
        ado::RecordsetPtr rs = byName.Open({S(name)});
        ASSERT_FALSE(rs->EOF_()) << name;
        EXPECT_EQ(rt::CLng(rs->Fields(0L).Value()), 1);
    }
    // One parameter given values of different types: each compares as its own type does.
    ado::PreparedCommand byId(*conn, "SELECT [Name] FROM [T] WHERE [ID]=[pID]", {"pID"});
    const std::vector<rt::Variant> ids = {rt::Variant(1L), rt::Variant(2.0), rt::Variant(1L), rt::Variant(2.0),
                                          rt::Variant(3L)};
    std::string names;
    for (const rt::Variant& id : ids) {
        ado::RecordsetPtr rs = byId.Open({id});
        names += rs->EOF_() ? "-" : rt::CStr(rs->Fields(0L).Value()) + " ";
    }
    EXPECT_EQ(names, "name1 name2 name1 name2 name3 ");
    EXPECT_THROW(byId.Execute({rt::Variant(1L)}), ado::Error);  // a SELECT is opened, not executed
}

}  // namespace
