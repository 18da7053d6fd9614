// The prepared command: one statement run many times, each run with its own
// values bound, its failures raised and recorded as Execute's are.
#include <gtest/gtest.h>

#include "platform/ado/Error.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "tests/support/TempDatabase.h"

namespace {

// Each test starts from the rows A, B and C, priced 1 with a quantity of 0, so the counts and
// prices expected below rest on these three.
class AdoPreparedCommand : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.open();
        conn->Execute("CREATE TABLE [Item] ([Code] TEXT(10) PRIMARY KEY, [Price] CURRENCY, [Qty] LONG)");
        for (const char* code : {"A", "B", "C"})
            conn->Execute(std::string("INSERT INTO [Item] ([Code], [Price], [Qty]) VALUES ('") + code + "', 1, 0)");
    }
    // Reads the price back through a plain Execute, apart from the prepared command under test. A
    // code with no row gives Null; the code is joined into the SQL, so it must hold no quote.
    rt::Variant Price(const std::string& code) {
        ado::RecordsetPtr rs = conn->Execute("SELECT [Price] FROM [Item] WHERE [Code]='" + code + "'");
        return rs->EOF_() ? rt::Variant::Null() : rs->Fields(0L).Value();
    }
    static rt::Variant S(const char* s) { return rt::Variant(std::string(s)); }
    // Declared before conn and so destroyed after it: the fixture lets go of its connection first.
    testsupport::TempDatabase db;
    ado::ConnectionPtr conn;
};

TEST_F(AdoPreparedCommand, EachRunBindsItsOwnValuesAndCountsItsRows) {
    // The list of names sets the order of the values in each run: the price first, then the code.
    ado::PreparedCommand update(*conn, "UPDATE [Item] SET [Price]=[pPrice] WHERE [Code]=[pCode]", {"pPrice", "pCode"});
    EXPECT_EQ(update.Execute({rt::Variant(12.5), S("A")}), 1);
    EXPECT_EQ(update.Execute({rt::Variant(rt::Currency::fromInt(300)), S("b")}),
              1);                                                       // the key compares as Jet's: case aside
    // Joined into the text, this value would make the condition true for all three rows; bound, it
    // is a code no row has, hence 0.
    EXPECT_EQ(update.Execute({rt::Variant(9.0), S("X' OR ''='")}), 0);  // a value, never SQL
    EXPECT_EQ(update.Execute({rt::Variant(1.23456), S("C")}), 1);
    EXPECT_EQ(Price("A").type(), rt::VarType::Currency);
    // The raw amount counts ten-thousandths: 12.5 is 125000.
    EXPECT_EQ(Price("A").asCurrency(), rt::Currency::fromRaw(125000));
    EXPECT_EQ(Price("B").asCurrency(), rt::Currency::fromInt(300));
    // 1.23456 is 12345.6 ten-thousandths, stored as 12346; cutting off the rest would give 12345.
    EXPECT_EQ(Price("C").asCurrency(), rt::Currency::fromRaw(12346));  // the column's four places, half to even
}

TEST_F(AdoPreparedCommand, KeepsWorkingAcrossSchemaChangesAndAReopening) {
    ado::PreparedCommand update(*conn, "UPDATE [Item] SET [Qty]=[pQty] WHERE [Code]=[pCode]", {"pQty", "pCode"});
    update.Execute({rt::Variant(5L), S("A")});
    conn->Execute("CREATE TABLE [Other] ([ID] LONG)");
    update.Execute({rt::Variant(6L), S("B")});
    conn->Execute("ALTER TABLE [Item] ADD COLUMN [Note] TEXT(10)");
    update.Execute({rt::Variant(9L), S("A")});
    conn->Close();
    // A run does not open a closed connection by itself, but the same command object works again
    // after Open.
    EXPECT_THROW(update.Execute({rt::Variant(7L), S("C")}), ado::Error);
    conn->Open(db.connectionString());
    update.Execute({rt::Variant(8L), S("C")});
    ado::RecordsetPtr rs = conn->Execute("SELECT [Qty] FROM [Item] ORDER BY [Code]");
    // In the order of the codes: A holds its second value, 9 over 5, then B 6 and C 8.
    for (long want : {9L, 6L, 8L}) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::CLng(rs->Fields(0L).Value()), want);
        rs->MoveNext();
    }
}

TEST_F(AdoPreparedCommand, RefusesWhatIsNoSingleStatementAndReportsAFailedRun) {
    EXPECT_THROW(ado::PreparedCommand(*conn, "CREATE TABLE [Other] ([ID] LONG)", {}), ado::Error);
    EXPECT_THROW(ado::PreparedCommand(*conn, "UPDATE [Missing] SET [X]=[p]", {"p"}), ado::Error);
    // Two constructions have failed by now, yet Errors holds one entry: failures do not pile up.
    EXPECT_EQ(conn->GetErrors().Count(), 1);

    ado::PreparedCommand insert(*conn, "INSERT INTO [Item] ([Code], [Price]) VALUES ([pCode], [pPrice])",
                                {"pCode", "pPrice"});
    EXPECT_THROW(insert.Execute({S("A"), rt::Variant(1.0)}), ado::Error);  // the key is taken
    EXPECT_THROW(insert.Execute({S("D")}), ado::Error);                    // a value missing
    EXPECT_THROW(insert.Execute({S("D"), S("not a number")}), ado::Error);
    // This also shows that neither failed run for D left a row, as the primary key would then be
    // taken.
    EXPECT_EQ(insert.Execute({S("D"), rt::Variant(2.0)}), 1);  // a failed run leaves the next one sound
    EXPECT_EQ(Price("D").asCurrency(), rt::Currency::fromInt(2));
}

}  // namespace
