/*
 * Drives an ArrayGrid through key presses, model calls and signals, and checks what lands in the
 * rt::Array2D behind it. The fixture shares one array with the grid, so an edit made on screen can
 * be read back from the array, and a value written to the array can be read back through the
 * grid's model. Edits go through a real editor: a cell is made current, F2 opens it, text is typed
 * and Enter commits it. The hooks and signals around an edit, a delete and a button click are
 * checked along that path.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "platform/ui/ArrayGrid.h"

using ui::ArrayGrid;

namespace {

// The label table of the label form: a tick, Kode with its drop-down, Nama,
// Harga shown as "General Number", and a fifth column nothing shows.
struct ArrayGridTest : ::testing::Test {
    QWidget form;
    ArrayGrid* dg = new ArrayGrid(&form, "dg");
    // The sizes are upper bounds, not counts: (0, 4) is one row, 0, and five columns, 0 to 4.
    std::shared_ptr<rt::Array2D> table = std::make_shared<rt::Array2D>(0, 4);
    std::vector<int> keysSeenByForm;

    ArrayGridTest() {
        dg->SetColumns({{"", 24, ArrayGrid::Tick},
                        {"Kode", 90, ArrayGrid::DropDown},
                        {"Nama", 200},
                        {"Harga", 90, ArrayGrid::Text, "#,##0"}});
        dg->SetDropDownRows(1, {"Kode", "Keterangan"}, {{"A001", "Kopi"}, {"B002", "Teh manis"}});
        dg->SetArray(table);
        form.resize(500, 300);
        dg->resize(480, 280);
        form.show();
        dg->setFocus();
    }

    // Opens the editor of cell (row, col) as F2 does; its edit box.
    static QLineEdit* Open(ArrayGrid* grid, int row, int col) {
        // A closed editor can linger as a child of the viewport until its deferred delete runs,
        // and findChild below could then return it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
        grid->SetCurrent(row, col);
        QTest::keyClick(grid, Qt::Key_F2);
        // The combo box is looked for first because a drop-down cell's line edit sits inside it; a
        // plain cell has only the line edit.
        if (auto* combo = grid->viewport()->findChild<QComboBox*>()) return combo->lineEdit();
        return grid->viewport()->findChild<QLineEdit*>();
    }
    // Types `text` into cell (row, col) and commits it with Enter.
    void Type(int row, int col, const QString& text) {
        QLineEdit* edit = Open(dg, row, col);
        // A fatal assertion leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
        // In a drop-down cell Enter goes to the combo box, the editor itself, and not to the line
        // edit inside it.
        QTest::keyClick(combo ? static_cast<QWidget*>(combo) : edit, Qt::Key_Return);
        QCoreApplication::processEvents();  // the grid commits an Enter once the key is done
    }
    QString Shown(int row, int col) { return dg->model()->index(row, col).data().toString(); }
};

}  // namespace

TEST_F(ArrayGridTest, ShowsTheArrayWithCaptionsFormatsAndTicks) {
    // Rows 0 and 1 now exist. The writes below go straight to the array, past the grid, hence the
    // Refresh before anything is read.
    table->ReDim(1, 4);
    table->SetValue(0, 0, true);
    table->SetValue(0, 1, "A001");
    table->SetValue(0, 3, rt::Variant(1250000.0));
    table->SetValue(1, 3, "2500");  // text as typed still shows as a number
    dg->Refresh();
    EXPECT_EQ(dg->model()->rowCount(), 2);
    EXPECT_EQ(dg->model()->columnCount(), 4);  // the fifth array column stays hidden
    EXPECT_EQ(dg->model()->headerData(1, Qt::Horizontal).toString(), "Kode");
    EXPECT_EQ(Shown(0, 3), "1,250,000");
    EXPECT_EQ(Shown(1, 3), "2,500");
    EXPECT_EQ(dg->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(dg->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(dg->columnWidth(2), 200);
}

TEST_F(ArrayGridTest, EditsGoBackIntoTheArrayAndTheDropDownReportsThePick) {
    QSignalSpy picked(dg, &ArrayGrid::DropDownPicked);
    QSignalSpy updated(dg, &ArrayGrid::AfterColUpdate);
    Type(0, 2, "Kopi susu");
    EXPECT_EQ(table->Value(0, 2), rt::Variant("Kopi susu"));
    Type(0, 1, "b002");  // the drop-down completes to the list's code
    EXPECT_EQ(table->Value(0, 1), rt::Variant("B002"));
    // Only the Kode edit reports a pick, while both edits count as column updates: one pick, two
    // updates.
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][2].toInt(), 1);  // the second drop-down row
    EXPECT_EQ(updated.count(), 2);

    dg->model()->setData(dg->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);  // a click on the tick
    EXPECT_EQ(table->Value(0, 0), rt::Variant(true));
    // The cell must hold a Boolean, not the number behind Qt::Checked that was passed in.
    EXPECT_TRUE(table->Value(0, 0).type() == rt::VarType::Boolean);
}

TEST_F(ArrayGridTest, ARefusedEditLeavesTheCellAsItWas) {
    table->SetValue(0, 1, "A001");
    dg->Refresh();
    // Returning false refuses the edit. Columns other than 1 pass; in column 1 "ZZZ" is refused
    // and "B002" is taken.
    dg->BeforeColUpdate = [](int, int col, const rt::Variant& v) {
        return col != 1 || v == rt::Variant("A001") || v == rt::Variant("B002");
    };
    Type(0, 1, "ZZZ");
    EXPECT_EQ(table->Value(0, 1), rt::Variant("A001"));
    Type(0, 1, "B002");
    EXPECT_EQ(table->Value(0, 1), rt::Variant("B002"));
}

TEST_F(ArrayGridTest, TheNewRowLineAppendsRowsAndDeleteRemovesThem) {
    dg->SetAllowAddNew(true);
    dg->SetAllowDelete(true);
    EXPECT_EQ(dg->model()->rowCount(), 2);  // the row and the new-row line
    // Row 1 is the new-row line, one past the array's last row. Committing there raises the upper
    // bound from 0 to 1, and a fresh line below makes three rows.
    Type(1, 2, "Teh");
    EXPECT_EQ(table->UpperBound(1), 1);
    EXPECT_EQ(table->Value(1, 2), rt::Variant("Teh"));
    EXPECT_EQ(dg->model()->rowCount(), 3);

    std::vector<int> asked;
    dg->BeforeDelete = [&](int row) {
        asked.push_back(row);
        return row != 0;
    };
    dg->SetCurrent(0, 2);
    QTest::keyClick(dg, Qt::Key_Delete);  // refused: the row stays
    EXPECT_EQ(table->UpperBound(1), 1);
    dg->SetCurrent(1, 2);
    QTest::keyClick(dg, Qt::Key_Delete);
    EXPECT_EQ(table->UpperBound(1), 0);
    // The hook is asked for the refused row too, so both 0 and 1 are recorded.
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_FALSE(dg->DeleteRow(5));
}

TEST_F(ArrayGridTest, CommitEditWritesThePendingEdit) {
    QLineEdit* edit = Open(dg, 0, 2);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "pending");
    // Until the commit, typed text lives only in the editor and the array cell stays empty.
    EXPECT_TRUE(table->Value(0, 2).isEmpty());
    dg->CommitEdit();
    EXPECT_EQ(table->Value(0, 2), rt::Variant("pending"));
}

TEST_F(ArrayGridTest, ReadOnlyLockedAndButtonColumns) {
    dg->SetLocked(2, true);
    EXPECT_FALSE(dg->model()->flags(dg->model()->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(dg->model()->flags(dg->model()->index(0, 3)) & Qt::ItemIsEditable);
    // Read-only covers the whole grid: column 3, editable a moment ago, no longer is, and a tick
    // is refused as well.
    dg->SetReadOnly(true);
    EXPECT_FALSE(dg->model()->flags(dg->model()->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(dg->model()->setData(dg->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    dg->SetReadOnly(false);

    auto columns = dg->Columns();
    columns[2].button = true;
    dg->SetColumns(columns);
    QSignalSpy clicked(dg, &ArrayGrid::ButtonClick);
    QLineEdit* edit = Open(dg, 0, 2);
    ASSERT_NE(edit, nullptr);
    auto* button = edit->findChild<QToolButton*>("cmdButton");
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_EQ(clicked.count(), 1);
    // The signal's first argument is the column, 2, not the row, 0.
    EXPECT_EQ(clicked[0][0].toInt(), 2);
}

TEST_F(ArrayGridTest, FunctionKeysAndEscGoOnToTheForm) {
    struct Form : QWidget {
        std::vector<int> keys;
        // Qt hands a key press to the parent only when the child leaves it unaccepted, so a key
        // recorded here is one the grid let through.
        void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
    } owner;
    auto* grid = new ArrayGrid(&owner, "grid");
    grid->SetArray(table);
    owner.show();
    grid->SetCurrent(0, 0);
    QTest::keyClick(grid, Qt::Key_F12);
    QTest::keyClick(grid, Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_F3);
    EXPECT_EQ(owner.keys, (std::vector<int>{Qt::Key_F12, Qt::Key_Escape, Qt::Key_F3}));
}
