// The page writer: cells, alignment markers, the column table and the pen.
#include <gtest/gtest.h>

#include "platform/runtime/Error.h"
#include "platform/win/DialogRecorder.h"
#include "pos/shell/reports/c_Rpt.h"

namespace {

// Checks where c_Rpt places text by reading back what it drew on a preview page. The fixture joins
// one report to one preview with a page already begun, and both the pen position and the column
// table stay in the report between calls. Printing at the pen moves it, while column printing
// looks up a left edge and width that must first be set by a ruler or by recording. Expected sizes
// rest on 0.075 per character and 0.158 per line.
class RptTest : public ::testing::Test {
protected:
    RptTest() {
        // The page must exist before a test prints or calls Texts(), since both work on the
        // current page.
        preview.Printer().NewPage();
        rpt.oPreview = &preview;
    }
    const std::vector<ui::PageText>& Texts() { return preview.Printer().CurrentPage().Texts(); }

    // Declared before rpt, so it is destroyed after it and the pointer held in oPreview stays
    // valid for the report's whole life.
    ui::PrintPreview preview;
    c_Rpt rpt;
};

TEST_F(RptTest, MarkersAlignAndCountInTheMeasuredWidth) {
    rpt.SetXY(1, 2);
    rpt.PrintN(">123", 0);
    rpt.PrintN("^Judul", 1.5f);
    rpt.PrintN("Kiri", 0);
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[0].text, "123");
    EXPECT_EQ(Texts()[0].align, ui::TextAlign::Right);
    // Width 0 means measured: ">123" has four characters, the marker included, so 4 * 0.075 = 0.3,
    // although only "123" is printed.
    EXPECT_FLOAT_EQ(Texts()[0].width, 0.3f);
    EXPECT_FLOAT_EQ(Texts()[0].left, 1.0f);
    EXPECT_FLOAT_EQ(Texts()[0].height, 0.158f);
    EXPECT_EQ(Texts()[1].text, "Judul");
    EXPECT_EQ(Texts()[1].align, ui::TextAlign::Centre);
    EXPECT_FLOAT_EQ(Texts()[1].left, 1.3f);
    EXPECT_EQ(Texts()[2].align, ui::TextAlign::Left);
    EXPECT_NEAR(Texts()[2].left, 2.8f, 1e-5);
    // The pen has advanced by all three widths, measured or given: 1 + 0.3 + 1.5 + 0.3 = 3.1.
    EXPECT_NEAR(rpt.col(), 2.8f + 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(rpt.row(), 2.0f);
}

TEST_F(RptTest, CalcColWidthLaysColumnsSideBySideAndOneMore) {
    rpt.CalcColWidth(0.5f, "---`-----");
    // Two pieces give three columns. The extra one starts where the last ends, 0.5 + 0.225 + 0.375
    // = 1.1, and repeats its width.
    ASSERT_EQ(rpt.Columns().size(), 3u);
    EXPECT_NEAR(rpt.Columns()[0].left, 0.5f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[0].width, 0.225f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[1].left, 0.725f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[1].width, 0.375f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[2].left, 1.1f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[2].width, 0.375f, 1e-5);

    // A ruler ending with a back-quote: a last piece of width 0, then the extra one.
    rpt.CalcColWidth(0.5f, "--`");
    ASSERT_EQ(rpt.Columns().size(), 3u);
    EXPECT_NEAR(rpt.Columns()[1].left, 0.65f, 1e-5);
    EXPECT_FLOAT_EQ(rpt.Columns()[1].width, 0);
    EXPECT_FLOAT_EQ(rpt.Columns()[2].width, 0);
}

TEST_F(RptTest, RecordingTakesTwoCharactersLessThanEachPiece) {
    rpt.SaveColBegin();
    // The trailing blank counts for the pen but not for the column: four characters move it 0.3 to
    // 0.8, while the recorded width is (4 - 2) * 0.075 = 0.15.
    rpt.PrintXY(0.5f, 1, "--- ", 0);
    rpt.PrintXY(rpt.col(), 1, "----------- ", 0);
    rpt.SaveColEnd();
    rpt.PrintXY(3, 1, "not recorded");
    ASSERT_EQ(rpt.Columns().size(), 2u);
    EXPECT_NEAR(rpt.Columns()[0].left, 0.5f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[0].width, 0.15f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[1].left, 0.8f, 1e-5);
    EXPECT_NEAR(rpt.Columns()[1].width, 0.75f, 1e-5);
}

TEST_F(RptTest, PrColOutsideTheTableOrWithoutOnePrintsNothing) {
    rpt.PrCol(0, 1, "no table yet");
    rpt.CalcColWidth(0.5f, "---`---");
    // Two pieces make columns 0 to 2, so 3 is the first index past the table.
    rpt.PrCol(3, 1, "beyond");
    rpt.PrCol(-1, 1, "before");
    EXPECT_TRUE(Texts().empty());
    // Index 2 is the extra column, at 0.5 + 0.225 + 0.225 = 0.95, and it takes text like the
    // others.
    rpt.PrCol(2, 1, ">7");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NEAR(Texts()[0].left, 0.95f, 1e-5);
    EXPECT_NEAR(Texts()[0].width, 0.225f, 1e-5);
}

TEST_F(RptTest, PrLNPutsCellsInColumnsAndAWholeTextAtThePen) {
    rpt.CalcColWidth(0.5f, "---`-----`--");
    rpt.PrLN(2, "1`abc`>9");
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_NEAR(Texts()[1].left, 0.725f, 1e-5);
    EXPECT_FLOAT_EQ(Texts()[2].top, 2.0f);
    EXPECT_EQ(Texts()[2].align, ui::TextAlign::Right);

    rpt.SetXY(4, 5);
    // Without a back-quote the text is not split into cells, so the column table plays no part and
    // the pen set above decides the place.
    rpt.PrLN(9, "whole");  // y is not used
    EXPECT_FLOAT_EQ(Texts().back().left, 4.0f);
    EXPECT_FLOAT_EQ(Texts().back().top, 5.0f);
    rpt.PrLN(9, "");
    EXPECT_EQ(Texts().size(), 4u);
}

TEST_F(RptTest, PrintLNMovesDownAndKeepsX) {
    rpt.SetXY(0.5f, 1);
    rpt.PrintLN(">not a marker");
    // Unlike PrintN, PrintLN takes no alignment marker, so a leading ">" is printed as text.
    EXPECT_EQ(Texts()[0].text, ">not a marker");
    EXPECT_EQ(Texts()[0].align, ui::TextAlign::Left);
    EXPECT_FLOAT_EQ(rpt.col(), 0.5f);
    EXPECT_NEAR(rpt.row(), 1.158f, 1e-5);
}

TEST(RptErrors, PrLNWithoutAPageWarnsAndGoesOn) {
    auto rec = win::DialogRecorder::Install();
    c_Rpt rpt;
    ui::PrintPreview preview;  // no page begun
    rpt.oPreview = &preview;
    rpt.PrLN(1, "text");
    // PrLN handles its own error with a single warning box, whereas PrintN lets the same error out
    // to its caller.
    ASSERT_EQ(rec->Count(), 1u);
    EXPECT_EQ(rec->Last().icon(), win::vbExclamation);
    EXPECT_THROW(rpt.PrintN("x", 0), rt::Error);  // the caller's trap handles it
}

}  // namespace
