// SysVar: the name/value store over [system variabel].
#include <set>
#include <thread>
#include <vector>

#include "core/framework/SysVar.h"
#include "core/framework/SystemVariabel.h"
#include "platform/ado/Transaction.h"
#include "tests/core/FrameworkDb.h"

namespace {

namespace SysVar = tol::SysVar;

class SysVarTest : public fwtest::FrameworkDb {
protected:
    // A new database holds starter settings; these cases work on an empty store.
    void SetUp() override {
        fwtest::FrameworkDb::SetUp();
        Exec("DELETE * FROM [system variabel]");
    }
    std::shared_ptr<tol::SystemVariabel> Row(const std::string& name) {
        auto v = std::make_shared<tol::SystemVariabel>();
        EXPECT_TRUE(v->Load(rt::Variant(name)));
        return v;
    }
};

TEST_F(SysVarTest, MissingNullAndEmptyValuesAllReadEmpty) {
    EXPECT_EQ(SysVar::GetVar("nothing"), "");
    Exec("INSERT INTO [system variabel] (VarName) VALUES ('nullvalue')");
    EXPECT_EQ(SysVar::GetVar("nullvalue"), "");
    SysVar::SetVar("empty", "");
    EXPECT_EQ(SysVar::ReadVar("empty"), "");
    EXPECT_EQ(Row("empty")->VarLen(), 0);
}

TEST_F(SysVarTest, SetOfANewNameInsertsOneRow) {
    SysVar::SetVar("Pattern", "INV-####");
    tol::SystemVariabel v;
    ASSERT_TRUE(v.Load(rt::Variant("Pattern")));
    EXPECT_EQ(v.VarValue(), "INV-####");
    EXPECT_EQ(v.VarLen(), 8);
    EXPECT_EQ(v.Keterangan(), "nil");
    EXPECT_EQ(SysVar::GetVar("pattern"), "INV-####");  // names compare without case
}

TEST_F(SysVarTest, SetOfAKnownNameChangesTheValueOnly) {
    SysVar::SetVar("n", "abc");
    SysVar::SetVar("n", "a much longer value");
    EXPECT_EQ(RowCount("system variabel"), 1);
    tol::SystemVariabel v;
    ASSERT_TRUE(v.Load(rt::Variant("n")));
    EXPECT_EQ(v.VarValue(), "a much longer value");
    EXPECT_EQ(v.VarLen(), 3);
    EXPECT_EQ(v.Keterangan(), "nil");
}

TEST_F(SysVarTest, QuotesInNamesAndValuesAreStoredAsTheyAre) {
    SysVar::SetVar("it's", "o'clock");
    EXPECT_EQ(SysVar::GetVar("it's"), "o'clock");
    SysVar::UpdateVar("it's", "x' where 1=1 --");
    EXPECT_EQ(SysVar::GetVar("it's"), "x' where 1=1 --");
}

// Tills on their own connections drawing bill numbers at once, the way the
// till draws them: the update that touches the counter row comes first and
// locks it, then the value is read and advanced. On either engine (PostgreSQL
// runs READ COMMITTED) every number is drawn once.
TEST_F(SysVarTest, TillsDrawingNumbersAtOnceNeverDrawOneTwice) {
    SysVar::SetVar("Bill", "0");
    constexpr int kTills = 3, kEach = 40;
    std::vector<long> drawn[kTills];
    std::string failure[kTills];
    auto till = [&](int i) {
        try {
            ado::ConnectionPtr c = ado::Connection::Create();
            c->Open(conn->ConnectionString());
            for (int n = 0; n < kEach; ++n)
                drawn[i].push_back(ado::InTransaction(*c, [&] {
                    c->Execute("UPDATE [system variabel] SET VarValue=VarValue WHERE VarName='Bill'");
                    const long next = std::stol(SysVar::ReadVar("Bill", *c)) + 1;
                    SysVar::UpdateVar("Bill", std::to_string(next), *c);
                    return next;
                }));
            c->Close();
        } catch (const std::exception& e) {
            failure[i] = e.what();
        }
    };
    std::vector<std::thread> tills;
    for (int i = 0; i < kTills; ++i) tills.emplace_back(till, i);
    for (std::thread& t : tills) t.join();
    std::set<long> all;
    for (int i = 0; i < kTills; ++i) {
        EXPECT_EQ(failure[i], "") << "till " << i;
        all.insert(drawn[i].begin(), drawn[i].end());
    }
    EXPECT_EQ(all.size(), static_cast<size_t>(kTills * kEach));
    EXPECT_EQ(SysVar::ReadVar("Bill"), std::to_string(kTills * kEach));
}

TEST_F(SysVarTest, ReadFailsToTheCallerAndSetStaysSilentWithoutTheTable) {
    Exec("DROP TABLE [system variabel]");
    EXPECT_THROW(SysVar::GetVar("x"), rt::Error);
    SysVar::SetVar("x", "1");
    EXPECT_THROW(SysVar::UpdateVar("x", "1"), rt::Error);
    EXPECT_EQ(Boxes().Count(), 0u);
    // The table is made again, empty as this suite's cases start: on a server
    // the later tests of this program share the database.
    for (const std::string& sql : tol::SystemVariabel::Def().CreateStatements()) Exec(sql);
    SysVar::SetVar("x", "1");
    EXPECT_EQ(SysVar::GetVar("x"), "1");
}

}  // namespace
