// A list's rows (the pick list's, the browse window's): read once, filtered
// in memory by the filter row.
#include <gtest/gtest.h>

#include "platform/runtime/Conversions.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/common/RecordsetModel.h"
#include "tests/pos/LovData.h"

namespace {

// Reads column 0 by the model's current row numbers, so after a filter it shows which rows are
// left and in what order.
std::vector<std::string> Codes(const RecordsetModel& rows) {
    std::vector<std::string> out;
    for (long r = 0; r < rows.RecordCount(); ++r) out.push_back(rt::CStr(rows.Value(static_cast<int>(r), 0)));
    return out;
}

using V = std::vector<std::string>;

}  // namespace

TEST(FilterRowTest, BuildFilterCases) {
    // BuildFilter is given names and texts but no column types. Blank texts add no condition, and
    // a number's reading stops at a comma, so 1,000 filters from 1. In a LIKE, typed pattern
    // characters are bracketed, which leaves the added final asterisk as the only wildcard.
    struct Case {
        V texts;
        std::string filter;
    } cases[] = {
        {{"", "  ", "", ""}, ""},
        {{"", "", "12", ""}, "[Harga]>=12"},
        {{"", "", "12.5", ""}, "[Harga]>=12.5"},
        {{"", "", "1,000", ""}, "[Harga]>=1"},
        {{"ab", "", "", ""}, "[Kode] LIKE 'ab*'"},
        {{"ab", "", "", "3"}, "[Kode] LIKE 'ab*' AND [Stok]>=3"},
        {{"", "12/5/2026", "", ""}, "[Description]>'12/5/2026'"},
        {{"", "Ab's", "", ""}, "[Description] LIKE 'Ab''s*'"},
        {{"", "50*", "", ""}, "[Description] LIKE '50[*]*'"},
        {{"", "a?#[", "", ""}, "[Description] LIKE 'a[?][#][[]*'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterRow::BuildFilter({"Kode", "Description", "Harga", "Stok"}, c.texts), c.filter) << c.filter;
}

class RecordsetModelTest : public LovFixture {
protected:
    // The tests address rows by number, which holds only because of the ORDER BY: row 3 is B02 and
    // row 5 is C02.
    void SetUp() override {
        LovFixture::SetUp();
        rows.Open("SELECT [Kode], [Description], [Harga], [Stok] FROM [LovItem] ORDER BY [Kode]", gAdoConnection,
                  false);
    }
    // Texts are matched to columns by position, so they follow the order of the names here.
    void Filter(const V& texts) {
        rows.SetFilter(FilterRow::BuildFilter({"Kode", "Description", "Harga", "Stok"}, texts));
    }
    RecordsetModel rows;
};

TEST_F(RecordsetModelTest, LoadsEveryRowAndColumn) {
    // DefinedSize is the column's declared width, TEXT(50), while ActualSize measures the value in
    // one row.
    ASSERT_EQ(rows.ColumnCount(), 4);
    EXPECT_EQ(rows.ColumnName(1), "Description");
    EXPECT_EQ(Codes(rows), (V{"A01", "A02", "B01", "B02", "C01", "C02"}));
    EXPECT_EQ(rows.rowCount(), 6);  // read-only: no new-row line
    EXPECT_EQ(rows.ActualSize(0, 0), 3);
    EXPECT_EQ(rows.DefinedSize(1), 50);
}

TEST_F(RecordsetModelTest, FilterRowKeepsTheMatchingRows) {
    struct Case {
        V texts;
        V codes;
    } cases[] = {
        {{"", "", "12500", ""}, {"A01", "B01", "B02"}},  // 12500 or more
        {{"", "ab", "", ""}, {"A01", "B02"}},            // begins with, any letter case
        {{"", "a", "", "12"}, {"A01", "A02"}},           // both conditions
        {{"", "Ab's", "", ""}, {"B02"}},                 // a quote is a character like any other
        {{"", "Cokelat 50*", "", ""}, {"C01"}},          // so is a pattern character
        {{"", "' OR [Kode] LIKE '*", "", ""}, {}},       // typed text never becomes criteria
        {{"", "", "", ""}, {"A01", "A02", "B01", "B02", "C01", "C02"}},
    };
    // The same model takes each filter in turn. A new filter replaces the last one instead of
    // narrowing it, so the blank case brings all rows back.
    for (const Case& c : cases) {
        Filter(c.texts);
        EXPECT_EQ(Codes(rows), c.codes) << rows.Filter();
    }
}

// The comparison is numeric: C02's stock of 100 stays, though as text it would sort before 12. A01
// sits exactly on the limit, and B02 with 11 drops out.
TEST_F(RecordsetModelTest, NumberFilterKeepsValuesAtOrAboveIt) {
    Filter({"", "", "", "12"});
    V codes = Codes(rows);
    EXPECT_EQ(codes, (V{"A01", "A02", "C02"}));
}

TEST_F(RecordsetModelTest, UnreadableCriteriaKeepThePreviousFilter) {
    Filter({"A", "", "", ""});
    ASSERT_EQ(Codes(rows), (V{"A01", "A02"}));
    // The first criteria leave a literal unclosed, the second name a column that doesn't exist.
    // Both must throw before the rows or the filter text change.
    EXPECT_ANY_THROW(rows.SetFilter("[Kode] LIKE 'x"));
    EXPECT_ANY_THROW(rows.SetFilter("[Nope]>=1"));
    EXPECT_EQ(Codes(rows), (V{"A01", "A02"}));
    EXPECT_EQ(rows.Filter(), "[Kode] LIKE 'A*'");
}

TEST_F(RecordsetModelTest, ActualSizeIsTheTextLengthAndZeroForNull) {
    EXPECT_EQ(rows.ActualSize(0, 1), 9);  // "Abon sapi"
    EXPECT_EQ(rows.ActualSize(5, 1), 0);  // Null
}

TEST_F(RecordsetModelTest, ARowIsFoundAgainByItsValuesAfterARequery) {
    const std::vector<rt::Variant> b02 = rows.RowValues(3);
    Exec("INSERT INTO [LovItem] VALUES ('A00', 'Apel', 1000, 1)");
    // The rows are held in memory, so the insert shows only after Requery. A00 sorts first and
    // moves B02 from row 3 to 4; an empty value list matches no row.
    rows.Requery();
    EXPECT_EQ(rows.FindRow(b02), 4);
    EXPECT_EQ(rows.FindRow({}), -1);
}
