// The pick list: a statement's rows, chosen with the keys, filtered by the
// filter row, cancelled, refreshed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QTest>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/c_Lov.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/HeadingNeed.h"
#include "tests/pos/LovData.h"

namespace {

frmLov* Lov(QWidget* w) { return static_cast<frmLov*>(w); }

}  // namespace

// Runs a pick list over the LovItem rows. The window exists only during OpenList(), so a driver
// step registered beforehand presses the keys and copies out what the test needs, and the checks
// follow once the list has closed.
class LovTest : public LovFixture {
protected:
    void SetUp() override {
        LovFixture::SetUp();
        lov.RecordSource = "SELECT [Kode] AS Meja, [Description], [Harga] FROM [LovItem] ORDER BY [Kode]";
        // Counts the choices and keeps a copy of the chosen row. A cancelled list must not come
        // here, so the count staying at its old value is how the tests see a cancel.
        lov.AfterListClose = [this](QWidget* buddy, const LovResults& r) {
            ++closed;
            buddyGiven = buddy;
            results = r;
        };
    }
    c_Lov lov;
    LovResults results;
    QWidget* buddyGiven = nullptr;
    int closed = 0;
    // Serves only as an address: the handler has to get back the same widget that was given to
    // OpenList().
    QLineEdit buddy;
};

TEST_F(LovTest, EnterChoosesTheCurrentRowByNameAndPosition) {
    FormDriver d;
    std::string title, info;
    d.When("frmLov", [&](QWidget* w) {
        title = w->windowTitle().toStdString();
        info = Lov(w)->lblInfo->text().toStdString();
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Down);
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Return);
    });
    lov.OpenList(&buddy, -1, -1);
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(title, "Pilih Salah satu item berikut");
    // The first 56 characters are the first line of the hint with its line break; the rest of the
    // text is left open.
    EXPECT_EQ(info.substr(0, 56), "Gunakan tombol tanda panah ke atas/bawah untuk memilih.\n");
    EXPECT_TRUE(lov.IsSuccess());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(buddyGiven, &buddy);
    ASSERT_EQ(results.Count(), 3);
    // Down moves from A01 to A02. The column is found by its alias whatever the case of the
    // letters, and positions count from 1, so Item(2) is the description.
    EXPECT_EQ(rt::CStr(results.Item("meja")), "A02");
    EXPECT_EQ(rt::CStr(results.Item(2)), "Air mineral");
    EXPECT_EQ(rt::CDbl(results.Item("Harga")), 3000.0);
}

TEST_F(LovTest, TypingInTheFilterRowThenEnterChoosesTheFirstMatch) {
    FormDriver d;
    long shown = -1;
    d.When("frmLov", [&](QWidget* w) {
        // The filter boxes count from 0, so txtFilter1 belongs to the second column, the
        // description.
        QLineEdit* filter = ui::Find<QLineEdit>(w, "txtFilter1");
        ASSERT_NE(filter, nullptr);
        filter->setFocus();
        // The apostrophe has to be matched as plain text. The row count is read before Enter,
        // which shows that typing alone already filters.
        QTest::keyClicks(filter, "ab's");
        shown = Lov(w)->Rows().RecordCount();
        QTest::keyClick(filter, Qt::Key_Return);  // the window sees Enter first
    });
    lov.OpenList(&buddy);
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(lov.IsSuccess());
    EXPECT_EQ(rt::CStr(results.Item("Meja")), "B02");
}

TEST_F(LovTest, FilterOnTwoColumns) {
    FormDriver d;
    std::vector<std::string> codes;
    d.When("frmLov", [&](QWidget* w) {
        // Both filters hold at once: the description has to match "a" and the price 12000. The
        // codes are read from the filtered rows, in the order of the statement.
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtFilter1"), "a");
        QTest::keyClicks(ui::Find<QLineEdit>(w, "txtFilter2"), "12000");
        for (long r = 0; r < Lov(w)->Rows().RecordCount(); ++r)
            codes.push_back(rt::CStr(Lov(w)->Rows().Value(static_cast<int>(r), 0)));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    EXPECT_EQ(codes, (std::vector<std::string>{"A01", "B02"}));
}

TEST_F(LovTest, EscAfterAnEarlierChoiceIsNoSuccess) {
    FormDriver d;
    // The two steps serve the two showings in turn. F12 chooses the current row as Enter does,
    // here the first one.
    d.When("frmLov", [](QWidget* w) { QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_F12); });
    d.When("frmLov", [](QWidget* w) { QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Escape); });
    lov.Caption = "Pilih Meja";
    lov.OpenList(&buddy);
    ASSERT_TRUE(lov.IsSuccess());
    EXPECT_EQ(rt::CStr(results.Item(1)), "A01");
    lov.OpenList(&buddy);
    ASSERT_TRUE(d.Done());
    // The success of the first showing must not last into the second. The handler's count stays at
    // 1, from the first choice.
    EXPECT_FALSE(lov.IsSuccess());
    EXPECT_EQ(closed, 1);
}

TEST_F(LovTest, CancelButtonAndCloseBoxCancel) {
    FormDriver d;
    d.When("frmLov", [](QWidget* w) { Lov(w)->cmdBatal->click(); });
    d.When("frmLov", [](QWidget* w) { w->close(); });
    lov.OpenList(&buddy);
    lov.OpenList(&buddy);
    ASSERT_TRUE(d.Done());
    EXPECT_FALSE(lov.IsSuccess());
    // Covers both showings, as a choice made in either would have raised the count.
    EXPECT_EQ(closed, 0);
}

TEST_F(LovTest, ColumnWidthsFromTheFirstRowAndTheHandler) {
    FormDriver d;
    std::vector<std::string> asked;
    // Asked once for each column, in the order of the statement and by its alias. The width is in
    // characters and passed by reference; a column the handler leaves alone keeps the width the
    // list worked out.
    lov.FetchColumnSetup = [&](QWidget*, const std::string& name, long& width) {
        asked.push_back(name);
        if (name == "Description") width = 30;
    };
    std::vector<int> widths, headings;
    int m = 0;
    d.When("frmLov", [&](QWidget* w) {
        // Measured in the open window, as the pixels of a character depend on its font.
        m = Lov(w)->CharWidth();
        QHeaderView* h = Lov(w)->grdList->grid->horizontalHeader();
        for (int c = 0; c < 3; ++c) {
            widths.push_back(h->sectionSize(c));
            headings.push_back(headingneed::Width(h, c));
        }
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    EXPECT_EQ(asked, (std::vector<std::string>{"Meja", "Description", "Harga"}));
    ASSERT_EQ(widths.size(), 3u);
    // Only a lower bound, since the heading may need more room than the three characters of the
    // value.
    EXPECT_GE(widths[0], 3 * m + 8);                                     // "A01", with the cell's margins
    // An exact width: with characters of 7 pixels it would be 30 * 7 + 8 = 218.
    EXPECT_EQ(widths[1], 30 * m + 8);                                    // set by the handler
    for (int c = 0; c < 3; ++c) EXPECT_GE(widths[c], headings[c]) << c;  // every heading whole
}

// The till's item list: short codes and units under long headings.
TEST_F(LovTest, AHeadingWiderThanItsValuesIsShownWhole) {
    // The aliases are the headings, so renaming the columns is enough to make a heading wider than
    // its values.
    lov.RecordSource = "SELECT [Kode] AS [Item Number], [Description], [Stok] AS [Unit of Measure] FROM [LovItem]";
    FormDriver d;
    std::vector<std::pair<int, int>> columns;  // width, heading's need
    d.When("frmLov", [&](QWidget* w) {
        QHeaderView* h = Lov(w)->grdList->grid->horizontalHeader();
        for (int c = 0; c < 3; ++c) columns.emplace_back(h->sectionSize(c), headingneed::Width(h, c));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    ASSERT_EQ(columns.size(), 3u);
    for (int c = 0; c < 3; ++c) EXPECT_GE(columns[c].first, columns[c].second) << c;
}

// The till's table list: a free table's bill number is empty, and its
// column (a text of 255) stays narrow enough for every column to be in view,
// each heading whole.
TEST_F(LovTest, AnEmptyWideColumnLeavesEveryColumnInView) {
    Exec("CREATE TABLE [LovRoom] ([Room Code] TEXT(10), [Status] LONG, [Nota] TEXT(255), [Room Name] TEXT(50))");
    Exec("INSERT INTO [LovRoom] VALUES ('M01', 0, Null, 'Meja depan')");
    lov.RecordSource = "select [Room Code] as Meja,[Status],[Nota],[Room Name] as Nama From [LovRoom]";
    FormDriver d;
    std::vector<std::pair<int, int>> columns;  // width, heading's need
    int right = 0, room = 0;
    d.When("frmLov", [&](QWidget* w) {
        QTableView* grid = Lov(w)->grdList->grid;
        QHeaderView* h = grid->horizontalHeader();
        for (int c = 0; c < 4; ++c) columns.emplace_back(h->sectionSize(c), headingneed::Width(h, c));
        // The right edge of the last column. Compared with the width of the grid's viewport, which
        // leaves out a vertical scroll bar, it tells whether any column runs out of view.
        right = h->sectionPosition(3) + h->sectionSize(3);
        room = grid->viewport()->width();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    ASSERT_EQ(columns.size(), 4u);
    for (int c = 0; c < 4; ++c) EXPECT_GE(columns[c].first, columns[c].second) << c;
    EXPECT_LE(right, room);
}

// A long text pasted into a filter box is read into its pattern once for
// the filter, not once for every row.
TEST_F(LovTest, AFilterTextIsReadOncePerFilterNotPerRow) {
    // With the six rows of the fixture this makes 56, so a pattern read for every row would be
    // counted far above 1.
    for (int i = 0; i < 50; ++i) Exec("INSERT INTO [LovItem] VALUES ('X" + std::to_string(i) + "', 'Xtra', 1, 1)");
    FormDriver d;
    long read = -1, shown = -1;
    d.When("frmLov", [&](QWidget* w) {
        QLineEdit* filter = ui::Find<QLineEdit>(w, "txtFilter1");
        // The counter runs on through the whole process, so only its difference around this one
        // change tells anything.
        const long before = rt::LikePatternsRead();
        filter->setText(QString(8000, 'x'));  // pasted: one change of the box
        read = rt::LikePatternsRead() - before;
        shown = Lov(w)->Rows().RecordCount();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    // No row matches 8000 letters, which shows that the filter did run and the single read is not
    // that of a skipped one.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(read, 1);
}

TEST_F(LovTest, RefreshReadsNewRowsAndSizesColumnsByTheCurrentRow) {
    // In descending order the list starts C02, C01, B02, so the new D01 will come in above the row
    // that is current.
    lov.RecordSource = "SELECT [Kode], [Description] FROM [LovItem] ORDER BY [Kode] DESC";
    FormDriver d;
    long before = 0, after = 0;
    int descWidth = -1;
    std::string current;
    d.When("frmLov", [&](QWidget* w) {
        before = Lov(w)->Rows().RecordCount();
        // The open list does not see this row until F5 runs the statement again.
        Exec("INSERT INTO [LovItem] VALUES ('D01', 'Dodol', 1, 1)");
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Down);  // C01
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Down);  // B02 -> after the refresh D01 is on top
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Up);    // C01
        QTest::keyClick(Lov(w)->grdList->grid, Qt::Key_Up);    // C02 (description Null)
        QTest::keyClick(w, Qt::Key_F5);
        after = Lov(w)->Rows().RecordCount();
        // Read after the refresh: C02 has moved from row 0 to row 1. Had the list kept the row
        // number instead of the row, D01 would be current here.
        const int row = Lov(w)->grdList->CurrentRow();
        current = rt::CStr(Lov(w)->Rows().Value(row, 0));
        descWidth = Lov(w)->grdList->grid->horizontalHeader()->sectionSize(1);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    lov.OpenList(&buddy);
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(before, 6);
    EXPECT_EQ(after, 7);
    EXPECT_EQ(current, "C02");  // back on the row that was current
    EXPECT_EQ(descWidth, 0);    // its description is empty
}

TEST_F(LovTest, AStatementThatCannotRunShowsTheErrorAndRaisesNoEvent) {
    // No driver step is registered, because no list is expected to open; the one recorded message
    // is the error.
    lov.RecordSource = "SELECT * FROM [NoSuchTable]";
    lov.OpenList(&buddy);
    EXPECT_FALSE(lov.IsSuccess());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(rec_->Count(), 1u);
}

TEST_F(LovTest, AQueryWithoutRowsShowsAnEmptyGrid) {
    lov.RecordSource = "SELECT [Kode] FROM [LovItem] WHERE [Kode]='none'";
    FormDriver d;
    long count = -1;
    d.When("frmLov", [&](QWidget* w) {
        count = Lov(w)->Rows().RecordCount();
        // Enter has no row to choose but still has to close the window, or OpenList() would not
        // return. It counts as a cancel.
        QTest::keyClick(w, Qt::Key_Return);
    });
    lov.OpenList(&buddy);
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(lov.IsSuccess());  // nothing to choose
    EXPECT_EQ(closed, 0);
}
