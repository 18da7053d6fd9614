// The sales per item and per item category over the day of ReportFixture
// (see reports_bills_test.cpp): the lines of N001, N002 and N006 count; those
// of the voided N003 and the unpaid N004 do not.
#include "pos/shell/reports/ItemSalesReport.h"
#include "tests/pos/ReportFixture.h"

namespace {

using Row = std::vector<std::string>;

class ItemSalesTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        MakeDay();
    }
};

TEST_F(ItemSalesTest, PerItemSumsTheCountedLines) {
    c_rpt_JualItem().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    EXPECT_EQ(TextsAt(page, 0.5f), Row{"LAPORAN PENJUALAN - PER JENIS BARANG"});
    EXPECT_EQ(TextsAt(page, 0.658f),
              (Row{"Dari Tanggal: 01-Dec-26 00:00", "s/d Tanggal : 01-Dec-26 23:59", "       Page: 1"}));
    EXPECT_EQ(RowStarting(page, "No"),
              (Row{"No", "Item Number", "Description", "Gross Amount", "Disc Amt", "Net Amount"}));
    // 3 x 1,005 less 0.1: discount 302 (301.5 rounded to even).
    EXPECT_EQ(RowStarting(page, "1"), (Row{"1", "A01", "Kopi", "53,015", "302", "52,713"}));
    EXPECT_EQ(RowStarting(page, "2"), (Row{"2", "B01", "Teh", "50,000", "0", "50,000"}));
    EXPECT_EQ(RowStarting(page, "3"), (Row{"3", "C01", "Roti", "30,000", "0", "30,000"}));
    // An item sold only on a voided bill keeps its row with empty amounts.
    EXPECT_EQ(RowStarting(page, "4"), (Row{"4", "D01", "Susu", "", "", ""}));
    EXPECT_EQ(RowStarting(page, "GRAND TOTAL: "), (Row{"GRAND TOTAL: ", "133,015", "302", "132,713"}));
    // Columns of 3, 13, 29, 14, 13 and 14 characters from the margin.
    const auto* gross = Find(page, "53,015");
    EXPECT_NEAR(gross->left, 3.875f, 1e-4);
    EXPECT_NEAR(gross->width, 1.05f, 1e-4);
    EXPECT_EQ(gross->align, ui::TextAlign::Right);
    EXPECT_NEAR(Find(page, "Kopi")->left, 1.7f, 1e-4);
    EXPECT_NEAR(Find(page, "52,713")->left, 5.9f, 1e-4);
}

TEST_F(ItemSalesTest, PerCategoryGroupsUnderEachCategoryWithSubtotals) {
    c_rpt_JualItemCat().Preview(From(), To());
    ASSERT_EQ(ShownCount(), 1u);
    const auto& page = Shown().Page(0);
    std::vector<Row> body;
    bool started = false;
    for (const auto& r : Rows(page)) {
        if (!r.empty() && r[0].rfind("KELOMPOK", 0) == 0) started = true;
        if (started && !r.empty() && r[0][0] != '-' && r[0] != " ") body.push_back(r);
    }
    const std::vector<Row> expected{{"KELOMPOK : []  "},
                                    {"1", "D01", "Susu", "", "", ""},
                                    {"SUB TOTAL : ", "0", "0", "0"},
                                    {"KELOMPOK : [MKN]  Makanan"},
                                    {"1", "C01", "Roti", "30,000", "0", "30,000"},
                                    {"SUB TOTAL : ", "30,000", "0", "30,000"},
                                    {"KELOMPOK : [MNM]  Minuman"},
                                    {"1", "A01", "Kopi", "53,015", "302", "52,713"},
                                    {"2", "B01", "Teh", "50,000", "0", "50,000"},
                                    {"SUB TOTAL : ", "103,015", "302", "102,713"},
                                    {"GRAND TOTAL: ", "133,015", "302", "132,713"}};
    EXPECT_EQ(body, expected);
    EXPECT_NE(Find(page, "Page: 1"), nullptr);
}

// An item typed in other letter case on some lines is still one item (the
// database takes "a01" for "A01"): one row, under the code its first line
// gives, in its category. Codes come in the database's order, which compares
// A-Z as a-z: "_E1" (an underscore sorts below the small letters) before "A01".
TEST_F(ItemSalesTest, ItemsInOtherLetterCaseAreOneRowInTheDatabasesOrder) {
    Line("N001", "a01", "Kopi", 1, 1000);
    Line("N006", "_E1", "Es", 1, 500);
    Line("N006", "A01", "Kopi", 1, 2000);
    Item("_E1", "Es", "mnm");
    c_rpt_JualItem().Preview(From(), To());
    const auto& page = Shown().Page(0);
    EXPECT_EQ(RowStarting(page, "1"), (Row{"1", "_E1", "Es", "500", "0", "500"}));
    EXPECT_EQ(RowStarting(page, "2"), (Row{"2", "A01", "Kopi", "56,015", "302", "55,713"}));
    EXPECT_EQ(RowStarting(page, "3"), (Row{"3", "B01", "Teh", "50,000", "0", "50,000"}));
    EXPECT_TRUE(RowStarting(page, "6").empty());

    c_rpt_JualItemCat().Preview(From(), To());
    std::vector<Row> heads;
    for (const auto& r : Rows(Shown().Page(0)))
        if (!r.empty() && r[0].rfind("KELOMPOK", 0) == 0) heads.push_back(r);
    // The category "mnm" of the new item and "MNM" of the others are one.
    EXPECT_EQ(heads,
              (std::vector<Row>{{"KELOMPOK : []  "}, {"KELOMPOK : [MKN]  Makanan"}, {"KELOMPOK : [mnm]  Minuman"}}));
    EXPECT_EQ(RowStarting(Shown().Page(0), "3"), (Row{"3", "B01", "Teh", "50,000", "0", "50,000"}));
}

TEST_F(ItemSalesTest, FifteenItemRowsAPage) {
    for (int i = 10; i < 22; ++i) Line("N001", "Z" + std::to_string(i), "Tambahan", 1, 100);
    c_rpt_JualItem().Preview(From(), To());  // 16 items
    ASSERT_EQ(Shown().PageCount(), 2u);
    EXPECT_FALSE(RowStarting(Shown().Page(0), "15").empty());
    EXPECT_FALSE(RowStarting(Shown().Page(1), "16").empty());
    EXPECT_FALSE(RowStarting(Shown().Page(1), "GRAND TOTAL: ").empty());
    EXPECT_NE(Find(Shown().Page(1), "       Page: 2"), nullptr);
}

TEST_F(ItemSalesTest, AnEmptyRangeSaysNoDataFound) {
    c_rpt_JualItemCat().Preview(rt::DateTime::fromParts(2025, 1, 1), rt::DateTime::fromParts(2025, 1, 2));
    EXPECT_EQ(ShownCount(), 0u);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "NO DATA FOUND !");
}

}  // namespace
