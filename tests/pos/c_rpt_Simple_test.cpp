// The generic tabular report over a query of its caller.
#include "pos/shell/reports/c_rpt_Simple.h"

#include "tests/pos/ReportFixture.h"

namespace {

class SimpleReportTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        Exec("CREATE TABLE TMP_Rows (Kode TEXT(10), Tgl DATETIME, Qty SINGLE, Harga CURRENCY)");
    }
    void Rows(int n) {
        for (int i = 1; i <= n; ++i)
            Exec("INSERT INTO TMP_Rows VALUES ('K" + std::to_string(i) + "', " + D(2026, 12, 1) + ", 1, " +
                 std::to_string(i * 1000) + ".25)");
    }
    void Run(const std::string& garis, const std::string& format) {
        c_rpt_Simple r;
        r.setRecordSource("select Kode, Tgl, Qty, Harga from TMP_Rows order by Harga");
        r.setGaris(garis);
        r.setFormat(format);
        r.setJudul("DAFTAR");
        r.Preview();
    }
    std::string LogText() { return ReadFile(modError::LogFilePath()); }
};

TEST_F(SimpleReportTest, HeadRowsAndTotalsOfOnePage) {
    Rows(3);
    Run("----------`-----------`------`-----------`", "----------`-----------`##0.##`###,##0.##`");
    ASSERT_EQ(ShownCount(), 1u);
    ASSERT_EQ(Shown().PageCount(), 1u);
    const auto& page = Shown().Page(0);
    // Title, criteria and page number; the page label 7 inches less the end of the criteria.
    EXPECT_EQ(TextsAt(page, 0.5f), std::vector<std::string>{"DAFTAR"});
    EXPECT_EQ(TextsAt(page, 0.658f), (std::vector<std::string>{"Kriteria: ALL", "Page: 1"}));
    EXPECT_NEAR(Find(page, "Page: 1")->left, 5.525f, 1e-4);
    EXPECT_TRUE(page.FontOf(*Find(page, "DAFTAR")).bold);
    // Column names: numeric ones right-aligned with a blank after them.
    EXPECT_EQ(RowStarting(page, "Kode"), (std::vector<std::string>{"Kode", "Tgl", "Qty ", "Harga "}));
    EXPECT_EQ(Find(page, "Qty ")->align, ui::TextAlign::Right);
    // A whole quantity prints without its point; an amount with its decimals.
    EXPECT_EQ(RowStarting(page, "K1"), (std::vector<std::string>{"K1", "12/01/26", "1 ", "1,000.25 "}));
    EXPECT_FALSE(page.FontOf(*Find(page, "K1")).bold);
    // The foot: whole total under "##0.##" keeps the point.
    const auto* total = Find(page, "3. ");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(page.FontOf(*total).bold);
    EXPECT_NE(Find(page, "6,000.75 "), nullptr);
}

TEST_F(SimpleReportTest, FiftyFiveRowsAPageAndTheHeadRepeated) {
    Rows(56);
    Run("", "----`-----`##0`#,##0.00`");
    ASSERT_EQ(ShownCount(), 1u);
    ASSERT_EQ(Shown().PageCount(), 2u);
    EXPECT_FALSE(RowStarting(Shown().Page(0), "K55").empty());
    EXPECT_TRUE(RowStarting(Shown().Page(0), "K56").empty());
    EXPECT_FALSE(RowStarting(Shown().Page(1), "K56").empty());
    EXPECT_NE(Find(Shown().Page(1), "Page: 2"), nullptr);
    EXPECT_FALSE(RowStarting(Shown().Page(1), "Kode").empty());
    // The default ruler: each column one wider than its field's name.
    EXPECT_NE(Find(Shown().Page(0), "-----"), nullptr);  // "Kode" + 1
    EXPECT_NE(Find(Shown().Page(1), "56 "), nullptr);    // the quantity total
}

TEST_F(SimpleReportTest, AFullLastPageSendsTheFootToANewPage) {
    Rows(55);
    Run("", "----`-----`##0`#,##0.00`");
    ASSERT_EQ(Shown().PageCount(), 2u);
    EXPECT_NE(Find(Shown().Page(1), "55 "), nullptr);
    EXPECT_TRUE(RowStarting(Shown().Page(1), "K55").empty());
}

TEST_F(SimpleReportTest, NoRowsNoPreview) {
    Run("", "");
    EXPECT_EQ(ShownCount(), 0u);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "NO DATA FOUND !");
}

TEST_F(SimpleReportTest, ErrorsGoToTheErrorReportWithoutAPreview) {
    c_rpt_Simple bad;
    bad.setRecordSource("select * from NoSuchTable");
    bad.Preview();
    EXPECT_NE(LogText().find("load_main_table"), std::string::npos);

    Rows(1);
    Run("", "----`");  // the numeric columns have no format
    EXPECT_EQ(ShownCount(), 0u);
    EXPECT_NE(LogText().find("Preview@c_rpt_Simple"), std::string::npos);
}

}  // namespace
