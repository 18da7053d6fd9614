// SysVar: the name/value store over [system variabel].
#include "core/framework/SystemVariabel.h"
#include "core/framework/SysVar.h"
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

TEST_F(SysVarTest, ReadFailsToTheCallerAndSetStaysSilentWithoutTheTable) {
    Exec("DROP TABLE [system variabel]");
    EXPECT_THROW(SysVar::GetVar("x"), rt::Error);
    SysVar::SetVar("x", "1");
    EXPECT_THROW(SysVar::UpdateVar("x", "1"), rt::Error);
    EXPECT_EQ(Boxes().Count(), 0u);
}

}  // namespace
