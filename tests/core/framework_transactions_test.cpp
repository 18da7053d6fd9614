// Save's transaction, its failure path, and the list's Save stopping at the
// first member that fails.
#include "core/framework/Globals.h"
#include "core/framework/SystemVariabel.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::SystemVariabel;
using tol::SystemVariabelList;

class SaveTransactions : public fwtest::FrameworkDb {
protected:
    // A new database holds starter settings; these cases count their own rows.
    void SetUp() override {
        fwtest::FrameworkDb::SetUp();
        Exec("DELETE * FROM [system variabel]");
    }
    std::shared_ptr<SystemVariabel> Var(const std::string& name, const std::string& value) {
        auto v = std::make_shared<SystemVariabel>();
        v->setVarName(name);
        v->setVarValue(value);
        return v;
    }
};

TEST_F(SaveTransactions, WithoutItsOwnTransactionSaveLeavesTheCallersInCharge) {
    conn->BeginTrans();
    EXPECT_TRUE(Var("a", "1")->Save(false));
    EXPECT_EQ(conn->TransactionLevel(), 1);
    conn->RollbackTrans();
    EXPECT_EQ(RowCount("System Variabel"), 0);
}

TEST_F(SaveTransactions, AFailedSaveRollsBackItsOwnTransactionAndKeepsTheState) {
    ASSERT_TRUE(Var("a", "1")->Save());
    auto twin = Var("A", "2");  // the names are unique, letter case ignored
    int saved = 0;
    twin->OnRecordSaved.connect([&](tol::TableRecord&) { ++saved; });
    EXPECT_FALSE(twin->Save());
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_TRUE(twin->IsNew());
    EXPECT_TRUE(twin->IsDirty());
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(Boxes().Count(), 1u);
    EXPECT_EQ(Boxes().Last().prompt, "Error Number:" + std::to_string(tol::glngErrNumber) + "\r\nError Message:" +
                                         tol::gstrErrDescription + "\r\nModule:SystemVariabel\r\nFunction:Save");
    EXPECT_NE(tol::glngErrNumber, 0);

    // Inside the caller's transaction the failure leaves that transaction open.
    conn->BeginTrans();
    EXPECT_FALSE(twin->Save(false));
    EXPECT_EQ(conn->TransactionLevel(), 1);
    conn->CommitTrans();
    EXPECT_EQ(RowCount("System Variabel"), 1);
}

// A command that runs again when another till took its key asks for a quiet
// run: the library's box stays down for such a failure (the command reads
// its kind), and still comes up for any other.
TEST_F(SaveTransactions, QuietConflictsKeepsTheBoxDownOnlyForFailuresCausedElsewhere) {
    ASSERT_TRUE(Var("a", "1")->Save());
    auto twin = Var("A", "2");
    {
        tol::Globals::QuietConflicts quiet;
        EXPECT_FALSE(twin->Save());
        EXPECT_EQ(tol::LastErrorKind(), ado::ErrorKind::Duplicate);
        EXPECT_EQ(Boxes().Count(), 0u);
        EXPECT_FALSE(twin->DeleteList(" WHERE [No Such Column] = 1"));
        EXPECT_EQ(tol::LastErrorKind(), ado::ErrorKind::Other);
        EXPECT_EQ(Boxes().Count(), 1u);
    }
    EXPECT_FALSE(tol::Globals::QuietConflicts::Active());
    EXPECT_FALSE(twin->Save());
    ASSERT_EQ(Boxes().Count(), 2u);
    EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail("SystemVariabel", "Save")), std::string::npos);
}

TEST_F(SaveTransactions, ListSaveStopsAtTheFirstMemberThatFails) {
    ASSERT_TRUE(Var("taken", "x")->Save());
    SystemVariabelList list;
    auto first = list.Add("one", 1, "1", "nil");
    auto second = list.Add("TAKEN", 1, "2", "nil");
    auto third = list.Add("three", 1, "3", "nil");
    EXPECT_FALSE(list.Save());
    EXPECT_FALSE(first->IsNew());
    EXPECT_TRUE(second->IsDirty());
    EXPECT_TRUE(third->IsNew());
    EXPECT_TRUE(third->IsDirty());
    EXPECT_EQ(RowCount("System Variabel"), 2);
    EXPECT_EQ(Boxes().Count(), 1u);
}

TEST_F(SaveTransactions, ListSaveDropsNewMembersMarkedDeleted) {
    SystemVariabelList list;
    auto gone = list.Add("gone", 1, "1", "nil");
    auto kept = list.Add("kept", 1, "2", "nil");
    gone->Delete();
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(list.GetRecordCount(), 1);
    EXPECT_EQ(list.Item(1), kept);
    EXPECT_EQ(RowCount("System Variabel"), 1);
}

}  // namespace
