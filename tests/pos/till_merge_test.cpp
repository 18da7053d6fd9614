// Merging the equal items of a bill through the two saved queries: which
// lines merge, what the merged line keeps, and that totals never change.
#include <gtest/gtest.h>

#include "platform/ado/Transaction.h"
#include "tests/pos/TillBillFixture.h"

namespace {

// Saves bills with SaveNota, merges their equal lines and reads the line table back to see what is
// left. The parameterised test feeds each MergeCase through the same path: build the rows, save,
// note the sums, merge, compare. GabungItemSama is called inside a transaction with the number the
// save returned, while one test has SaveNota do the merge itself through its merge flag. The
// remaining tests look at the columns a merged line keeps and at the lines of other bills.
struct MergeCase {
    const char* name;
    std::vector<till::BillLine> rows;
    // The merged lines in order: item code and quantity.
    std::vector<std::pair<std::string, float>> expected;
};

// Builds a line from text values, with the code standing in for an empty description. The amount
// is taken as given and not worked out, so a case must pass a fitting one: 1 at 10000 with rate
// 0.1 needs 9000.
till::BillLine L(const char* code, const char* qty, const char* price, const char* amount, const char* rate = "0",
                 const char* descriptor = "", const char* description = "") {
    return TillBillFixture::LineOf(
        {"", code, description[0] ? description : code, qty, "PCS", price, "0", rate, amount, descriptor});
}

// Cases show under their names.
inline void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

// Eight sums that a merge must not change, then the line count, which it may lower. There is no
// filter by bill, so the sums cover the whole table.
const char* const kTotals =
    "SELECT Sum(Quantity), Sum(Amount), Sum([Discount Amount]), Sum([Discount Addition]), Sum([PPN Amount]), "
    "Sum([Nett Amount]), Sum([Ship Qty]), Sum([MU Qty]), count(*) FROM [Invoice Lineitems]";

}  // namespace

// Serves the TEST_P and the plain TEST_F tests alike; GetParam may be called only in the former.
class TillMerge : public TillBillFixture, public ::testing::WithParamInterface<MergeCase> {
protected:
    std::vector<std::string> Totals() {
        auto rs = gAdoConnection->Execute(kTotals);
        std::vector<std::string> t;
        // Stops at the eighth column to leave out the line count. Each sum passes through CCur
        // first, so amounts are compared as currency and not as raw floating values.
        for (long i = 0; i < 8; ++i) t.push_back(rt::CStr(rt::CCur(rs->Fields(i).Value())));
        return t;
    }
};

TEST_P(TillMerge, MergesEqualItemsAndKeepsTheTotals) {
    const MergeCase& c = GetParam();
    auto a = NewBill(c.rows);
    // The raw value counts millionths, so 100000 stands for 0.1. The sums are thus also checked on
    // a bill with a discount of its own.
    a.header.discPrc = rt::Exact::fromRaw(100000);  // 0.1
    const std::string number = modNota::SaveNota(gAdoConnection, a).number;
    // Has to be read between the save and the merge, as the merge changes the stored lines.
    const auto before = Totals();
    ado::InTransaction(*gAdoConnection, [&] { modNota::GabungItemSama(*gAdoConnection, number); });
    EXPECT_EQ(Totals(), before);

    // Sorted by line number because the expected lines are compared in order, not as a set.
    auto rs = gAdoConnection->Execute(
        "SELECT [Item Number], Quantity, [Invoice Number] FROM [Invoice Lineitems] "
        "ORDER BY [Line Number]");
    std::vector<std::pair<std::string, float>> got;
    for (; !rs->EOF_(); rs->MoveNext()) {
        got.emplace_back(rt::CStr(rs->Fields(0L).Value()), rt::CSng(rs->Fields(1L).Value()));
        EXPECT_EQ(rt::CStr(rs->Fields(2L).Value()), number);
    }
    // Comparing floats exactly works here because quantities such as 3.5 and 1.5 have an exact
    // binary form.
    EXPECT_EQ(got, c.expected);
}

// Lines merge only when code, price, discount rate and descriptor all agree. In the order case TEH
// gives 1 + 2.5 = 3.5 and KOPI 1 + 0.5 = 1.5, with TEH ahead because its first line came first.
// KOPI and kopi count as one code, and the first spelling stays. Each case name becomes part of a
// test name, so it must be unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TillMerge,
    ::testing::Values(MergeCase{"SameItemPriceRateAndDescriptor",
                                {L("KOPI", "1", "10000", "10000"), L("KOPI", "2", "10000", "20000")},
                                {{"KOPI", 3.0f}}},
                      MergeCase{"OtherPriceStaysApart",
                                {L("KOPI", "1", "10000", "10000"), L("KOPI", "1", "12000", "12000")},
                                {{"KOPI", 1.0f}, {"KOPI", 1.0f}}},
                      MergeCase{"OtherDiscountRateStaysApart",
                                {L("KOPI", "1", "10000", "9000", "0.1"), L("KOPI", "1", "10000", "10000")},
                                {{"KOPI", 1.0f}, {"KOPI", 1.0f}}},
                      MergeCase{"OtherDescriptorStaysApart",
                                {L("KOPI", "1", "10000", "10000", "0", "Category=1;Tipe=1;Qty=1;Nilai=500"),
                                 L("KOPI", "1", "10000", "10000")},
                                {{"KOPI", 1.0f}, {"KOPI", 1.0f}}},
                      MergeCase{"EqualDescriptorsMerge",
                                {L("KOPI", "1", "10000", "9500", "0", "Category=1;Tipe=1;Qty=1;Nilai=500"),
                                 L("KOPI", "1", "10000", "9500", "0", "Category=1;Tipe=1;Qty=1;Nilai=500")},
                                {{"KOPI", 2.0f}}},
                      MergeCase{"FirstLinesKeepTheirOrder",
                                {L("TEH", "1", "5000", "5000"), L("KOPI", "1", "10000", "10000"),
                                 L("TEH", "2.5", "5000", "12500"), L("KOPI", "0.5", "10000", "5000")},
                                {{"TEH", 3.5f}, {"KOPI", 1.5f}}},
                      MergeCase{"CodesDifferingInLetterCaseAreOneItem",
                                {L("KOPI", "1", "10000", "10000"), L("kopi", "1", "10000", "10000")},
                                {{"KOPI", 2.0f}}},
                      MergeCase{"NothingToMerge", {L("KOPI", "1", "10000", "10000")}, {{"KOPI", 1.0f}}}),
    [](const ::testing::TestParamInfo<MergeCase>& i) { return std::string(i.param.name); });

TEST_F(TillMerge, TheMergedLineKeepsTheFirstLinesOtherColumns) {
    // The two lines differ only in their description, which does not keep them from merging; the
    // first one must survive.
    auto a = NewBill({L("KOPI", "1", "10000", "10000", "0", "", "Kopi pertama"),
                      L("KOPI", "1", "10000", "10000", "0", "", "Kopi kedua")});
    const std::string number = modNota::SaveNota(gAdoConnection, a).number;
    ado::InTransaction(*gAdoConnection, [&] { modNota::GabungItemSama(*gAdoConnection, number); });
    EXPECT_EQ(Value("SELECT Description FROM [Invoice Lineitems]"), rt::Variant("Kopi pertama"));
    EXPECT_EQ(rt::CLng(Value("SELECT [Revenue Acct ID] FROM [Invoice Lineitems]")), 4100);
    EXPECT_EQ(Value("SELECT Unit FROM [Invoice Lineitems]"), rt::Variant("PCS"));
}

TEST_F(TillMerge, OnlyTheBillsOwnLinesAreMerged) {
    // Saved without the merge flag, so its two equal lines stay in the table as bait for the
    // second bill's merge.
    auto first = modNota::SaveNota(gAdoConnection,
                                   NewBill({L("KOPI", "1", "10000", "10000"), L("KOPI", "1", "10000", "10000")}));
    // Frees every table, so that an occupation left by the first bill cannot get in the way of the
    // second.
    Exec("UPDATE [FB Room] SET Status=0, Nota=''");
    auto a = NewBill({L("KOPI", "1", "10000", "10000"), L("KOPI", "1", "10000", "10000")});
    // With this flag SaveNota merges as part of the save and says so in the result's merged field.
    a.merge = true;
    auto second = modNota::SaveNota(gAdoConnection, a);
    EXPECT_TRUE(second.merged);
    // Still two lines: the merge of the second bill went by its number and left these equal ones
    // alone.
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(first.number)),
              2);
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(second.number)),
              1);
    // A second merge finds the scratch table of the first and builds it afresh.
    ado::InTransaction(*gAdoConnection, [&] { modNota::GabungItemSama(*gAdoConnection, first.number); });
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(first.number)),
              1);
    // The later merge of the first bill must not touch this one, which keeps its single line.
    EXPECT_EQ(Count("SELECT count(*) FROM [Invoice Lineitems] WHERE [Invoice Number]=" + tol::SqlQuote(second.number)),
              1);
}
