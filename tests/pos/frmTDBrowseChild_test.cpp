// The browse window: the statement's rows in the grid, the filter row in
// memory, edits written back to the row they came from, the edit form's
// operations, navigation and the cell pick lists.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/win/Paths.h"
#include "pos/shell/common/BrowseExport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StateWait.h"
#include "tests/support/XlsxCells.h"

#include "platform/runtime/Conversions.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/common/frmTemp.h"
#include "pos/shell/common/modTDBrowse.h"
#include "tests/pos/BrowseDriver.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/LovData.h"

// An edit form that keeps the calls it receives.
class EditFormProbe : public QWidget {
    Q_OBJECT
public:
    // In the order received, each with its key, so a test can compare the whole sequence at once.
    // The browse window gets the form as a plain QWidget, so the methods are invokable by name
    // through Qt's meta-object.
    std::vector<std::string> calls;
    Q_INVOKABLE void Tambah() { calls.push_back("Tambah"); }
    Q_INVOKABLE void Display(const QString& key) { calls.push_back("Display " + key.toStdString()); }
    Q_INVOKABLE void Delete(const QString& key) { calls.push_back("Delete " + key.toStdString()); }
    // Separate from Delete: the window's delete button calls Delete, while the Del key on a
    // selected row removes the row itself and then calls Hapus.
    Q_INVOKABLE void Hapus(const QString& key) { calls.push_back("Hapus " + key.toStdString()); }
};

using browsedriver::OpenEditor;
using browsedriver::TypeIntoCell;

namespace {

// Sorted by code, so row numbers are fixed: 0 is A01, 2 is B01, 3 is B02, 4 is C01, 5 is C02, and
// 6 is the new-row line.
const char* const kItems = "SELECT [Kode], [Description], [Harga] FROM [LovItem] ORDER BY [Kode]";

}  // namespace

// Opens the browse window over the item table and reads both sides of it: Cell and Codes give what
// the grid's model shows, Stored gives what the database holds. Most tests act through the widgets
// and then compare the two.
class BrowseTest : public LovFixture {
protected:
    // The window is not modal and outlives the test body, so it is removed here, before the base
    // fixture clears up beneath it.
    void TearDown() override {
        if (frmTDBrowseChild* w = Open()) delete w;
        LovFixture::TearDown();
    }
    // Opens the window (not modal) over the statement.
    frmTDBrowseChild* Browse(const std::string& sql = kItems, const std::string& spec = "", QWidget* form = nullptr,
                             const std::string& keyField = "Kode", const std::string& keyValue = "",
                             const std::string& caption = "Daftar Barang") {
        // The first false asks for a window that is not modal, so the call returns with it still
        // open. The modal test passes true in that place.
        modTDBrowse::QueryBrowseEdit(rt::Variant(sql), keyField, keyValue, caption, false, 0, form, true, true, true,
                                     nullptr, spec);
        // Null when the call opened no window, which the tests of refused statements rely on.
        return Open();
    }
    // Finds the window by its name. The cast relies on that name belonging to this class alone.
    static frmTDBrowseChild* Open() { return static_cast<frmTDBrowseChild*>(FormDriver::Find("frmTDBrowseChild")); }
    static std::string Cell(frmTDBrowseChild* w, int row, int column) {
        return w->Model()->index(row, column).data().toString().toStdString();
    }
    // Goes by RecordCount, not rowCount, because the latter also counts the empty new-row line.
    // The codes are taken from column 0, so the statement must select them first.
    static std::vector<std::string> Codes(frmTDBrowseChild* w) {
        std::vector<std::string> out;
        for (long r = 0; r < w->Model()->RecordCount(); ++r) out.push_back(Cell(w, static_cast<int>(r), 0));
        return out;
    }
    // The first column of the first row as text. No row and a Null get markers of their own, so
    // neither can pass for an empty text.
    std::string Stored(const std::string& sql) {
        ado::RecordsetPtr rs = gAdoConnection->Execute(sql);
        return rs->EOF_() ? "<none>" : rt::CStr(rt::Nz(rs->Fields(0).Value(), "<null>"));
    }
};

TEST_F(BrowseTest, ShowsTheRowsUnderTheCaption) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Daftar Barang");
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"A01", "A02", "B01", "B02", "C01", "C02"}));
    EXPECT_EQ(w->Model()->rowCount(), 7);  // and the new-row line
    EXPECT_EQ(Cell(w, 3, 1), "Ab's burger");
}

// Without a statement there is nothing to show and no window. Without a caption the title falls
// back to the statement itself.
TEST_F(BrowseTest, AnEmptyStatementOpensNothingAndAnEmptyCaptionShowsTheStatement) {
    EXPECT_EQ(Browse(""), nullptr);
    frmTDBrowseChild* w = Browse(kItems, "", nullptr, "Kode", "", "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), kItems);
}

TEST_F(BrowseTest, ColumnList) {
    // Five fields to a column, each ended by a bar: name, width, shown or not, pick list or not,
    // and the list's statement. Names match whatever their case: "description" sets the column
    // Description.
    frmTDBrowseChild* w = Browse(kItems, "kode|1800|1|0||description|3000|0|1|select kode from [LovItem]|");
    ASSERT_NE(w, nullptr);
    QHeaderView* h = w->TDBGrid1->grid->horizontalHeader();
    // The width is given in twips, fifteen to the pixel here: 1800 / 15 = 120.
    EXPECT_EQ(h->sectionSize(0), 120);
    EXPECT_FALSE(h->isSectionHidden(0));
    EXPECT_TRUE(h->isSectionHidden(1));
    // Only a column whose fourth field is 1 gets a pick list, even when it is hidden.
    EXPECT_TRUE(w->ColLov.Exists("Description"));
    EXPECT_FALSE(w->ColLov.Exists("kode"));
    // Must go before the next Browse, since Open looks the window up by name and could find the
    // old one.
    delete w;

    // Three fields or fewer set no columns.
    w = Browse(kItems, "kode|1800|");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->TDBGrid1->grid->horizontalHeader()->sectionSize(0), 120);
}

// The detail goes to the log; the person sees a box that it failed.
TEST_F(BrowseTest, AFaultySpecificationIsLoggedSaidAndShowsNoWindow) {
    // In turn: a column the statement does not have, an empty pick list field, one that is neither
    // 0 nor 1, and the same column given twice.
    for (const char* spec : {"nosuch|1000|1|0||", "kode|1000|1|||", "kode|1000|1|maybe||",
                             "kode|1000|1|1|select 1|kode|1000|1|1|select 2|"}) {
        EXPECT_EQ(Browse(kItems, spec), nullptr) << spec;
    }
    const std::string log = ReadFile(modError::LogFilePath());
    EXPECT_NE(log.find("QueryBrowseEdit"), std::string::npos);
    ASSERT_EQ(rec_->Count(), 4u);
    // rfind from position 0 asks whether the prompt begins with this text. One box for each of the
    // four faulty specifications.
    for (const auto& box : rec_->Shown()) EXPECT_EQ(box.prompt.rfind("Perintah tidak berhasil:\n", 0), 0u);
}

TEST_F(BrowseTest, AnEditIsWrittenBackToTheRowItCameFrom) {
    // Two rows alike in every column: only the one edited changes.
    Exec("INSERT INTO [LovItem] VALUES ('D01', 'Dodol', 5000, 1)");
    Exec("INSERT INTO [LovItem] VALUES ('D01', 'Dodol', 5000, 1)");
    frmTDBrowseChild* w = Browse("SELECT [Kode], [Description], [Harga] FROM [LovItem] ORDER BY [Description]");
    ASSERT_NE(w, nullptr);
    // Under the filter the grid's rows 0 and 1 are not the statement's rows 0 and 1, so an edit
    // has to find its way back to the right record.
    QTest::keyClicks(w->TDBGrid1->filters[0], "D");  // only the two alike rows
    ASSERT_EQ(Codes(w), (std::vector<std::string>{"D01", "D01"}));
    TypeIntoCell(w, 1, 1, "Dodol garut");
    // The second edit comes after the description has already changed, so the row must still be
    // found although its stored values are no longer those first read.
    TypeIntoCell(w, 1, 2, "7500");
    // One twin must be left as it was. A write that picked its row by comparing values would have
    // changed both, and this count would be 0.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem] WHERE [Description]='Dodol' AND [Harga]=5000"), "1");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem] WHERE [Description]='Dodol garut' AND [Harga]=7500"), "1");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "8");
    EXPECT_EQ(Cell(w, 1, 1), "Dodol garut");
}

TEST_F(BrowseTest, AValueTypedIntoTheNewRowLineAddsARowWithTheKeyValue) {
    frmTDBrowseChild* w = Browse(kItems, "", nullptr, "Kode", "Z99");
    ASSERT_NE(w, nullptr);
    // Row 6 is the new-row line below the six items. Only the description is typed; the code Z99
    // comes from the key value given to Browse.
    TypeIntoCell(w, 6, 1, "Baru");
    EXPECT_EQ(Stored("SELECT [Kode] FROM [LovItem] WHERE [Description]='Baru'"), "Z99");
    EXPECT_EQ(w->Model()->RecordCount(), 7);
    // Seven records now, and a fresh new-row line below them.
    EXPECT_EQ(w->Model()->rowCount(), 8);
}

// A text the row cannot take: the reason is said, the cell opens again
// with the text as typed, and nothing is written until it is put right.
TEST_F(BrowseTest, ATextTheRowCannotTakeIsRefusedWithItsReasonAndStaysInItsCell) {
    struct Case {
        int row, column;
        QString text;
        const char* message;
    };
    // Row 0 is A01. The description is one character over its limit of 50. " b01 " must count as
    // the existing B01 despite its blanks and small letter. The last case works on the new-row
    // line, where this window was given no key value to fill in.
    const Case cases[] = {
        {0, 2, "dua belas", "Harga harus berupa angka !"},
        {0, 1, QString(51, 'x'), "Description terlalu panjang, paling banyak 50 huruf !"},
        {0, 0, "A02", "Kode sudah ada, tidak bisa diteruskan !"},
        {0, 0, " b01 ", "Kode sudah ada, tidak bisa diteruskan !"},  // as the database compares codes
        {0, 0, "", "Kode tidak boleh kosong !"},
        {6, 1, "Baru", "Kode tidak boleh kosong !"},  // a new row without its code
    };
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        rec_->Clear();
        TypeIntoCell(w, c.row, c.column, c.text);
        QLineEdit* editor = nullptr;
        // The cell opens again only once events have run, so this waits for the editor instead of
        // looking once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = OpenEditor(w)) != nullptr; }, testsupport::kStateWaitMs))
            << c.message;
        ASSERT_EQ(rec_->Count(), 1u) << c.message;
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
        EXPECT_EQ(editor->text(), c.text) << c.message;
        // The reopened editor must sit on the refused cell, not on one that Enter moved to.
        EXPECT_EQ(w->TDBGrid1->grid->currentIndex(), w->Model()->index(c.row, c.column));
        // Drops the refused text and lets the editor close, so that the next case starts with no
        // open cell.
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
    // After all six refusals the first row still has its old values and no row was added.
    EXPECT_EQ(Stored("SELECT [Description] FROM [LovItem] WHERE [Kode]='A01'"), "Abon sapi");
    EXPECT_EQ(Stored("SELECT [Harga] FROM [LovItem] WHERE [Kode]='A01'"), "12500");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "6");
    EXPECT_EQ(Cell(w, 0, 2), "12500");

    // Put right, it is stored.
    rec_->Clear();
    TypeIntoCell(w, 0, 2, "13000");
    (void)QTest::qWaitFor([&] { return Stored("SELECT [Harga] FROM [LovItem] WHERE [Kode]='A01'") == "13000"; },
                          testsupport::kStateWaitMs);
    EXPECT_EQ(Stored("SELECT [Harga] FROM [LovItem] WHERE [Kode]='A01'"), "13000");
    // An accepted text leaves no editor open and brings no message, unlike the refusals above.
    EXPECT_EQ(OpenEditor(w), nullptr);
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(BrowseTest, ACodeHiddenByTheFilterIsStillACodeThatExistsAndAnEmptyNewRowIsNoRow) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->TDBGrid1->filters[0], "B");
    ASSERT_EQ(Codes(w), (std::vector<std::string>{"B01", "B02"}));
    // C02 is not among the two rows shown, so the check for an existing code has to look past the
    // filter.
    TypeIntoCell(w, 0, 0, "C02");
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor(w) != nullptr; }, testsupport::kStateWaitMs));
    EXPECT_EQ(rec_->Last().prompt, "Kode sudah ada, tidak bisa diteruskan !");
    QTest::keyClick(OpenEditor(w), Qt::Key_Escape);
    // The count would be 2 if B01 had been renamed to C02.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem] WHERE [Kode]='C02'"), "1");
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"B01", "B02"}));

    // Enter on the new-row line with nothing typed adds nothing and says nothing.
    rec_->Clear();
    // With two rows left by the filter, the new-row line is row 2.
    TypeIntoCell(w, 2, 1, "");
    // Gives a late message or a reopened editor time to appear, as the checks below expect
    // neither.
    QTest::qWait(20);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "6");
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(OpenEditor(w), nullptr);
}

// A new code that no row has is stored.
TEST_F(BrowseTest, ANewRowWithANewCodeIsStored) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    TypeIntoCell(w, 6, 0, "D01");
    TypeIntoCell(w, 6, 1, "Dodol");
    (void)QTest::qWaitFor([&] { return Stored("SELECT [Description] FROM [LovItem] WHERE [Kode]='D01'") == "Dodol"; },
                          testsupport::kStateWaitMs);
    EXPECT_EQ(Stored("SELECT [Description] FROM [LovItem] WHERE [Kode]='D01'"), "Dodol");
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(BrowseTest, TheFilterRowFiltersInMemory) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    // The filter compares the beginning of the text and ignores case: "a" keeps Ab's burger but
    // not C01, whose description begins with Cokelat.
    QTest::keyClicks(w->TDBGrid1->filters[1], "a");
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"A01", "A02", "B02"}));
    QTest::keyClicks(w->TDBGrid1->filters[2], "12000");
    // Filters on two columns apply together. In the price column a number is a lower bound, not a
    // text to match: 12500 and 20000 both stay under a filter of 12000.
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"A01", "B02"}));
    // A quote is a character like any other.
    w->TDBGrid1->filters[2]->clear();
    // The box still holds the "a" typed earlier, so the filter is now "ab's", which only B02
    // begins with.
    QTest::keyClicks(w->TDBGrid1->filters[1], "b's");
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"B02"}));
    // Pattern characters typed match themselves.
    w->TDBGrid1->filters[1]->clear();
    Exec("INSERT INTO [LovItem] VALUES ('D01', '%diskon', 1000, 1)");
    Exec("INSERT INTO [LovItem] VALUES ('D02', '_x', 1000, 1)");
    // The filter works on rows already read, so rows added straight to the database appear only
    // after a refresh.
    w->cmdRefresh->click();
    struct Case {
        const char* typed;
        std::vector<std::string> codes;
    };
    // Were these read as patterns, "%" and "*" would keep every row and "a_" those beginning with
    // a. Taken as they are, "%" finds only %diskon, and "*" finds nothing because no description
    // begins with a star.
    const Case cases[] = {{"%", {"D01"}},  {"_", {"D02"}},           {"a_", {}},
                          {"%d", {"D01"}}, {"Cokelat 50*", {"C01"}}, {"*", {}}};
    for (const Case& c : cases) {
        w->TDBGrid1->filters[1]->clear();
        QTest::keyClicks(w->TDBGrid1->filters[1], c.typed);
        EXPECT_EQ(Codes(w), c.codes) << c.typed;
    }
    w->TDBGrid1->filters[1]->clear();
    QTest::keyClicks(w->TDBGrid1->filters[1], "ab's");
    // Clear filter: every row again, the texts stay.
    w->cmdClearFilter->click();
    // Six items and the two added above, although the filter text is still in its box.
    EXPECT_EQ(w->Model()->RecordCount(), 8);
    EXPECT_EQ(w->TDBGrid1->filters[1]->text().toStdString(), "ab's");
}

// Add, Enter on the grid, edit and delete are each passed on to the edit form, with the code of
// the current row as key. Rows 2 and 3 are B01 and B02, which gives the four calls expected below.
TEST_F(BrowseTest, TheEditFormsOperations) {
    EditFormProbe form;
    frmTDBrowseChild* w = Browse(kItems, "", &form);
    ASSERT_NE(w, nullptr);
    w->cmdAdd->click();
    w->SetCurrentRow(2);
    QTest::keyClick(w->TDBGrid1->grid, Qt::Key_Return);
    w->SetCurrentRow(3);
    w->cmdEdit->click();
    w->cmdDelete->click();
    w->SetCurrentRow(6);  // the new-row line: no row to edit or delete
    w->cmdEdit->click();
    w->cmdDelete->click();
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Tambah", "Display B01", "Display B02", "Delete B02"}));
    EXPECT_EQ(rec_->Count(), 0u);
}

// The Enter that ends an edit must be used up by the cell. If it went on to the grid it would also
// open the edit form for the row.
TEST_F(BrowseTest, TheEnterThatStoresACellOpensNoEditForm) {
    EditFormProbe form;
    frmTDBrowseChild* w = Browse(kItems, "", &form);
    ASSERT_NE(w, nullptr);
    TypeIntoCell(w, 0, 1, "Abon");
    EXPECT_EQ(Stored("SELECT [Description] FROM [LovItem] WHERE [Kode]='A01'"), "Abon");
    EXPECT_TRUE(form.calls.empty());
    // Lets whatever the finished edit left pending run first, so the next Enter reaches the grid
    // as a key of its own.
    QApplication::processEvents();
    QTest::keyClick(w->TDBGrid1->grid, Qt::Key_Return);  // Enter on the grid itself edits the row
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Display A01"}));
}

TEST_F(BrowseTest, AFormWithoutTheOperationsDoesNothingAndABlankKeyFieldIsRefused) {
    // A form without the four operations: the buttons must then do nothing, without a message and
    // without touching the table.
    frmTemp placeholder;
    frmTDBrowseChild* w = Browse(kItems, "", &placeholder);
    ASSERT_NE(w, nullptr);
    w->SetCurrentRow(1);
    w->cmdAdd->click();
    w->cmdEdit->click();
    w->cmdDelete->click();
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "6");
    delete w;

    // A key field of one blank still opens the window. The refusal comes only when a row is to be
    // edited and its key is needed.
    w = Browse(kItems, "", &placeholder, " ");
    ASSERT_NE(w, nullptr);
    w->SetCurrentRow(1);
    w->cmdEdit->click();
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "invalid m_keyfield !");
}

TEST_F(BrowseTest, DelOnASelectedRowDeletesThatRowAndTellsTheEditForm) {
    EditFormProbe form;
    frmTDBrowseChild* w = Browse(kItems, "", &form);
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->TDBGrid1->grid;
    w->SetCurrentRow(2);
    QTest::keyClick(grid, Qt::Key_Delete);  // a cell, not the row: nothing
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "6");
    // Selects the whole row, which is what separates this Del from the one above that did nothing.
    grid->selectRow(2);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem] WHERE [Kode]='B01'"), "0");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [LovItem]"), "5");
    // The form is told which code went, so the key has to be taken from the row before it
    // disappears from the grid.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Hapus B01"}));
    EXPECT_EQ(Codes(w), (std::vector<std::string>{"A01", "A02", "B02", "C01", "C02"}));
}

TEST_F(BrowseTest, NavigationStopsAtEitherEnd) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    w->cmdLast->click();
    // The last record is row 5. Row 6, the new-row line, is not a stop for Last, Next or the End
    // key.
    EXPECT_EQ(w->CurrentRow(), 5);
    w->cmdNext->click();
    EXPECT_EQ(w->CurrentRow(), 5);
    w->cmdFirst->click();
    // Already on the first row, so Previous must stay there rather than leave no current row.
    w->cmdPrevious->click();
    EXPECT_EQ(w->CurrentRow(), 0);
    w->cmdNext->click();
    EXPECT_EQ(w->CurrentRow(), 1);
    QTest::keyClick(w->TDBGrid1->grid, Qt::Key_End);
    EXPECT_EQ(w->CurrentRow(), 5);
}

TEST_F(BrowseTest, F5ReadsNewRowsAndKeepsTheCurrentRow) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    w->SetCurrentRow(3);
    // A00 sorts before all the others and moves B02 from row 3 to row 4. F5 must follow the
    // record, not the row number.
    Exec("INSERT INTO [LovItem] VALUES ('A00', 'Apel', 1000, 1)");
    QTest::keyClick(w->TDBGrid1->grid, Qt::Key_F5);
    EXPECT_EQ(w->Model()->RecordCount(), 7);
    EXPECT_EQ(Cell(w, w->CurrentRow(), 0), "B02");
    w->cmdRefresh->click();  // the button does not keep the row
    EXPECT_EQ(w->CurrentRow(), 0);
}

TEST_F(BrowseTest, TheCellPickListFillsTheCellWithTheChosenRowsFirstColumn) {
    Exec("CREATE TABLE [Kategori] ([kode] TEXT(10), [nama] TEXT(30))");
    Exec("INSERT INTO [Kategori] VALUES ('MKN', 'Makanan')");
    Exec("INSERT INTO [Kategori] VALUES ('MNM', 'Minuman')");
    frmTDBrowseChild* w = Browse(kItems, "Description|2000|1|1|select kode, nama from [Kategori] order by kode|");
    ASSERT_NE(w, nullptr);
    FormDriver d;
    // Set up before the click that opens the list. Down moves to the second row, MNM, and Enter
    // chooses it.
    d.When("frmLov", [](QWidget* lov) {
        QTest::keyClick(ui::Find<QTableView>(lov, "grid"), Qt::Key_Down);
        QTest::keyClick(lov, Qt::Key_Return);
    });
    QTableView* grid = w->TDBGrid1->grid;
    // Row 4 is C01. The rectangle is in the viewport's coordinates, so the click has to go to the
    // viewport and not to the grid.
    const QRect cell = grid->visualRect(w->Model()->index(4, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ui::CellButtonDelegate::ButtonRect(cell).center());
    ASSERT_TRUE(d.Done());
    // The cell takes the code MNM, not the name Minuman, and the choice is stored in the database
    // as well.
    EXPECT_EQ(Cell(w, 4, 1), "MNM");
    EXPECT_EQ(Stored("SELECT [Description] FROM [LovItem] WHERE [Kode]='C01'"), "MNM");
    // A column without a pick list has no button to press.
    w->CellPick(0);
    EXPECT_EQ(Cell(w, 4, 0), "C01");
}

TEST_F(BrowseTest, ShownModallyUntilTheCloseButton) {
    FormDriver d;
    long rows = 0;
    d.When("frmTDBrowseChild", [&](QWidget* w) {
        // The rows are counted while the window is open, since it is gone by the time the call
        // below returns.
        rows = static_cast<frmTDBrowseChild*>(w)->Model()->RecordCount();
        static_cast<frmTDBrowseChild*>(w)->cmdClose->click();
    });
    // Returns only after the handler has pressed the close button, so the handler must already be
    // set up.
    modTDBrowse::QueryBrowseEdit(rt::Variant(std::string(kItems)), "Kode", "", "", true, 0, nullptr, true, true, true,
                                 nullptr, "");
    ASSERT_TRUE(d.Done());
    EXPECT_EQ(rows, 6);
    // The closed window is deleted through a deferred event. No event loop runs here to deliver
    // it, so it is sent by hand before looking for the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Open(), nullptr);
}

// The export and the print: the rows the grid shows, headed by the captions.
class BrowseExportTest : public BrowseTest {
protected:
    // Adds a table of 30 columns and puts a script in place of the desktop's opener, so that an
    // export can be followed to its file without starting a real program.
    void SetUp() override {
        BrowseTest::SetUp();
        // A table wider than the letters A to Z.
        std::string create = "CREATE TABLE [Wide] (", insert = "INSERT INTO [Wide] VALUES (";
        for (int c = 1; c <= 30; ++c) {
            create += (c > 1 ? ", [c" : "[c") + std::to_string(c) + "] TEXT(10)";
            insert += c > 1 ? ", " : "";
            // Every column is text. The first three values test the export: a code with leading
            // zeros, a zero and a negative number; the others are v4 to v30.
            insert += c == 1 ? "'00123'" : c == 2 ? "'0'" : c == 3 ? "'-5'" : "'v" + std::to_string(c) + "'";
        }
        Exec(create + ")");
        Exec(insert + ")");
        // The desktop's "open" is a stand-in that notes the file it was given.
        bin_ = dir_.file("bin");
        std::filesystem::create_directories(bin_);
        // It writes the note aside and renames it, so that the note appears whole.
        std::ofstream(bin_ + "/xdg-open")
            << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << dir_.file("opened.tmp") << "\" && mv \""
            << dir_.file("opened.tmp") << "\" \"" << dir_.file("opened.txt") << "\"\n";
        // The script must be executable, or the search along PATH would pass it over.
        std::filesystem::permissions(bin_ + "/xdg-open", std::filesystem::perms::owner_all);
        // The script's folder goes first, so it is found before a real xdg-open. The change is
        // held in a member so that it lasts beyond SetUp.
        path_ = std::make_unique<testsupport::ScopedEnv>("PATH", bin_ + ":" + std::getenv("PATH"));
    }
    // The opener runs as a process of its own, so its note may appear some time after the click.
    std::string Opened() {
        // A file that never comes reads as "", which the caller's check reports.
        (void)QTest::qWaitFor([&] { return std::filesystem::exists(dir_.file("opened.txt")); },
                              testsupport::kStateWaitMs);
        return ReadFile(dir_.file("opened.txt"));
    }
    std::string bin_;
    std::unique_ptr<testsupport::ScopedEnv> path_;
};

TEST_F(BrowseExportTest, TheSpreadsheetButtonWritesAWorkbookAndOpensIt) {
    frmTDBrowseChild* w = Browse("SELECT * FROM [Wide]", "", nullptr, "c1");
    ASSERT_NE(w, nullptr);
    w->cmdExcel->click();
    const std::string file = Opened();
    ASSERT_FALSE(file.empty());
    testsupport::XlsxCells book;
    ASSERT_TRUE(book.Open(file)) << book.LastError();
    // One line of captions and one record.
    EXPECT_EQ(book.LastRow(), 2);
    EXPECT_EQ(book.LastColumn(), 30);
    EXPECT_EQ(rt::CStr(book.Cell(1, 1)), "c1");
    EXPECT_EQ(rt::CStr(book.Cell(1, 30)), "c30");  // column AD
    EXPECT_TRUE(book.Cell(2, 1).isString());       // a code stays text, its zeros kept
    EXPECT_EQ(rt::CStr(book.Cell(2, 1)), "00123");
    EXPECT_FALSE(book.Cell(2, 2).isString());  // "0" and "-5" become numbers, as typed into a sheet
    EXPECT_EQ(rt::CDbl(book.Cell(2, 2)), 0.0);
    EXPECT_EQ(rt::CDbl(book.Cell(2, 3)), -5.0);
    EXPECT_EQ(rt::CStr(book.Cell(2, 30)), "v30");
    EXPECT_EQ(rec_->Count(), 0u);
    // The button chose the file's name and place, so the test clears it away itself, after the
    // last cell has been read.
    std::filesystem::remove(file);
}

TEST_F(BrowseExportTest, NumbersStayNumbersAndTheFilterApplies) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->TDBGrid1->filters[0], "B");
    const std::string file = dir_.file("items.xlsx");
    // Calls the export directly with a name of its own, so no opener is involved.
    BrowseExport::WriteWorkbook(BrowseExport::MakeSheet(*w->Model()), file);
    testsupport::XlsxCells book;
    ASSERT_TRUE(book.Open(file)) << book.LastError();
    // The captions, then B01 and B02: the workbook follows the filter, not the whole table.
    EXPECT_EQ(book.LastRow(), 3);
    EXPECT_EQ(rt::CStr(book.Cell(3, 1)), "B02");
    EXPECT_EQ(rt::CStr(book.Cell(3, 2)), "Ab's burger");
    // The price comes from a number column and must arrive in the sheet as a number.
    EXPECT_FALSE(book.Cell(3, 3).isString());
    EXPECT_EQ(rt::CDbl(book.Cell(3, 3)), 20000.0);
}

TEST_F(BrowseExportTest, AnEmptyListExportsNothing) {
    frmTDBrowseChild* w = Browse("SELECT * FROM [Wide] WHERE [c1]='none'", "", nullptr, "c1");
    ASSERT_NE(w, nullptr);
    w->cmdExcel->click();
    // A file that should not come cannot be waited for, so the opener gets a short time in which
    // it could have run.
    QTest::qWait(50);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("opened.txt")));
    EXPECT_EQ(rec_->Count(), 0u);
}

TEST_F(BrowseExportTest, PrintDrawsEveryRowAndWritesTheHtmlFile) {
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    QPrinter printer;
    // Printing to a PDF file needs no printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir_.file("list.pdf")));
    BrowseExport::Print(*w, printer);
    EXPECT_GT(std::filesystem::file_size(dir_.file("list.pdf")), 0u);
    // Printing also writes the list as HTML. MapPath turns the Windows path into the place used on
    // this system.
    const std::string html = ReadFile(win::MapPath("c:\\output.html"));
    EXPECT_NE(html.find("<title>Daftar Barang</title>"), std::string::npos);
    EXPECT_NE(html.find("<td>Ab's burger</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>C02</td><td></td>"), std::string::npos);  // Null as an empty cell
}

TEST_F(BrowseExportTest, ThePrintButtonWithoutAPrinterSaysSoAndWritesNothing) {
    // With a printer present the message would not come, so the test applies only to machines
    // without one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    frmTDBrowseChild* w = Browse();
    ASSERT_NE(w, nullptr);
    const std::string html = win::MapPath("c:\\output.html");
    // Removes what an earlier print may have left, so that the last check speaks of this click
    // alone.
    std::filesystem::remove(html);
    w->cmdPrint->click();
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Printer tidak dapat dipakai.");
    EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    EXPECT_FALSE(std::filesystem::exists(html));
}

#include "frmTDBrowseChild_test.moc"
