// Numbering patterns: the number a pattern forms, the pattern after an
// advance, and numbers drawn by two tills at once.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/settings/SysVar.h"
#include "tests/pos/DatabaseFixture.h"

namespace {

// 13 December 2026: day 13, month 12, year 26, roman XII.
const rt::DateTime kDay = rt::DateSerial(2026, 12, 13);

struct PatternCase {
    const char* pattern;
    const char* number;
    const char* advanced;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << '"' << c.pattern << '"'; }

const PatternCase kCases[] = {
    {"!POS~@-~$00001", "POS-00001", "!POS~@-~$00002"},
    {"#YY~#MM~$00001", "261200001", "#YY~#MM~$00002"},
    {"!INV~@/~#XX~@/~#YY~@/~$0007", "INV/XII/26/0007", "!INV~@/~#XX~@/~#YY~@/~$0008"},
    {"#DD~#MM~#YY~$099", "131226099", "#DD~#MM~#YY~$100"},
    {"#YY~#MM~$00057~?MM11", "261200001", "#YY~#MM~$00001~?MM12"},
    {"#YY~#MM~$00001~?MM12", "261200001", "#YY~#MM~$00002~?MM12"},
    {"#XX~$01~?MM12", "XII01", "#XX~$02~"},
    {"!A~$9", "A9", "!A~$10"},
    // the counter outgrows its width and keeps every digit
    {"$99", "99", "$100"},
    {"!N~$100", "N100", "!N~$101"},
    {"$40000", "40000", "$40001"},
    {"$2147483647", "2147483647", "$2147483648"},
    // every digit of a counter longer than a double holds, up to the last that advances
    {"$12345678901234567", "12345678901234567", "$12345678901234568"},
    {"!N~$9223372036854775806", "N9223372036854775806", "!N~$9223372036854775807"},
    // kinds and date bodies compare exactly: a lower-case body is a roman month
    {"#mm~#dd", "XIIXII", "#mm~#dd"},
    {"#~$1", "XII1", "#~$2"},
    // a "?" before the counter, or after a roman month, is not in effect
    {"#MM~?MM11~$05", "1205", "#MM~~$06"},
    {"#YY~#XX~$05~?MM11", "26XII05", "#YY~#XX~$06~"},
    // the other date parts restart too; a kept value is read as a number
    {"#DD~$7~?DD12", "131", "#DD~$1~?DD13"},
    {"#YY~$7~?YY25", "261", "#YY~$1~?YY26"},
    {"#YY~$7~?YY026", "267", "#YY~$8~?YY026"},
    {"#DD~$7~?XX01", "137", "#DD~$8~?XX01"},
    // empty tokens and unknown kinds contribute nothing and are kept
    {"!A~~%x~$3", "A3", "!A~~%x~$4"},
    {"$abc", "000", "$001"},
    {"", "", ""},
};

}  // namespace

class NumberingPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NumberingPatterns, FormsAndAdvances) {
    const PatternCase& c = GetParam();
    const SysVar::NumberingWalk walk = SysVar::WalkPattern(c.pattern, kDay);
    EXPECT_EQ(walk.number, c.number) << c.pattern;
    EXPECT_EQ(walk.advanced, c.advanced) << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Table, NumberingPatterns, ::testing::ValuesIn(kCases));

// A counter past the range of its value, or at its last value, forms no
// number: Overflow, never a wrapped or made-up one.
TEST(NumberingPatternsPastTheRange, RaiseOverflow) {
    for (const char* pattern :
         {"!N~$9223372036854775807", "$99999999999999999999", "!N~$1e30", "$-99999999999999999999"}) {
        long number = 0;
        try {
            SysVar::WalkPattern(pattern, kDay);
        } catch (const rt::Error& e) {
            number = e.Number;
        }
        EXPECT_EQ(number, rt::errOverflow) << pattern;
    }
}

class NumberingStore : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        rt::SetClock(kDay);
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        DatabaseFixture::TearDown();
    }
};

TEST_F(NumberingStore, SetVarInsertsThenUpdatesAndBindsItsText) {
    SysVar::SetVar("Pola 'x'", "!O'Brien~$001");
    EXPECT_EQ(SysVar::ReadVar("Pola 'x'"), "!O'Brien~$001");
    EXPECT_EQ(SysVar::FormatNumbering("Pola 'x'"), "O'Brien001");
    SysVar::AdvanceNumbering("Pola 'x'");
    EXPECT_EQ(SysVar::ReadVar("Pola 'x'"), "!O'Brien~$002");
    SysVar::SetVar("Pola 'x'", "$7");
    EXPECT_EQ(SysVar::GetVar("Pola 'x'"), "$7");
    int32_t varLen = 0;
    std::string note;
    auto rs = gAdoConnection->Execute("select VarLen, Keterangan from [system variabel] where VarName='Pola ''x'''");
    varLen = rt::CLng(rs->Fields(0).Value());
    note = rt::CStr(rs->Fields(1).Value());
    EXPECT_EQ(varLen, 13);  // the length at first insertion
    EXPECT_EQ(note, "nil");
    EXPECT_EQ(SysVar::ReadVar("x' OR '1'='1"), "");
}

TEST_F(NumberingStore, MissingPatternFormsNothingAndStoresNothing) {
    EXPECT_EQ(SysVar::FormatNumbering("Tidak Ada"), "");
    SysVar::AdvanceNumbering("Tidak Ada");
    EXPECT_EQ(SysVar::TakeNumbering("Tidak Ada"), "");
    auto rs = gAdoConnection->Execute("select count(*) from [system variabel] where VarName='Tidak Ada'");
    EXPECT_EQ(rt::CLng(rs->Fields(0).Value()), 0);
}

TEST_F(NumberingStore, TakeDrawsEachNumberOnceAcrossARestart) {
    SysVar::SetVar("Nota", "#YY~#MM~$00057~?MM11");
    EXPECT_EQ(SysVar::TakeNumbering("Nota"), "261200001");
    EXPECT_EQ(SysVar::ReadVar("Nota"), "#YY~#MM~$00002~?MM12");
    EXPECT_EQ(SysVar::TakeNumbering("Nota"), "261200002");
    EXPECT_EQ(SysVar::FormatNumbering("Nota"), "261200003");
}

TEST_F(NumberingStore, AdvanceInsideTheCallersTransactionRollsBackWithIt) {
    SysVar::SetVar("Nota", "!P~$01");
    gAdoConnection->BeginTrans();
    EXPECT_EQ(SysVar::TakeNumbering("Nota"), "P01");
    SysVar::AdvanceNumbering("Nota");
    gAdoConnection->RollbackTrans();
    EXPECT_EQ(SysVar::ReadVar("Nota"), "!P~$01");
}

// Two tills on one database, each with its own connection, drawing
// numbers at the same time: every number is drawn once.
TEST_F(NumberingStore, TwoConnectionsNeverDrawTheSameNumber) {
    SysVar::SetVar("POS Numbering", "!POS~@-~$00001");
    const std::string source = testsupport::OnPostgres()
                                   ? server_.connectionString()
                                   : "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + dir_.file("data.mdb") + ";";
    constexpr int kEach = 40;
    std::vector<std::string> drawn[2];
    std::string failure[2];
    auto till = [&](int i) {
        try {
            auto conn = ado::Connection::Create();
            conn->Open(source);
            for (int n = 0; n < kEach; ++n) drawn[i].push_back(SysVar::TakeNumbering("POS Numbering", *conn));
            conn->Close();
        } catch (const std::exception& e) {
            failure[i] = e.what();
        }
    };
    std::thread a(till, 0), b(till, 1);
    a.join();
    b.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    std::set<std::string> all(drawn[0].begin(), drawn[0].end());
    all.insert(drawn[1].begin(), drawn[1].end());
    EXPECT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(*all.begin(), "POS-00001");
    EXPECT_EQ(*all.rbegin(), "POS-00080");
    EXPECT_EQ(SysVar::ReadVar("POS Numbering"), "!POS~@-~$00081");
}
