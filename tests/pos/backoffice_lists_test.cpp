// The master lists of the sale screen's settings menu: each opens from its
// menu entry behind the administrator password, and a row is added, edited
// and deleted through it, in the list's own grid or through its edit form.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <map>

#include "platform/ui/CellButtonDelegate.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/common/modTDBrowse.h"
#include "pos/till/screen/TillBrowse.h"
#include "pos/till/screen/frmPos.h"
#include "tests/pos/BrowseDriver.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/HeadingNeed.h"
#include "tests/pos/TillFixture.h"
#include "tests/support/StateWait.h"

namespace {

using browsedriver::RowOf;
using browsedriver::TypeIntoCell;
using formkeys::Press;
using formkeys::Retype;

frmTDBrowseChild* List(QWidget* w) { return static_cast<frmTDBrowseChild*>(w); }

// Runs an action once the driver's current step has returned, so that a
// window the action opens modally can be driven by the next step.
void Soon(std::function<void()> action) { QTimer::singleShot(30, std::move(action)); }

class BackOfficeListsTest : public TillFixture {
protected:
    // Opens a list from the settings menu, the password given, and lets the
    // steps added by the test drive it.
    void Open(const char* item) {
        pos_ = std::make_unique<frmPos>();
        pos_->show();
        drive_ = std::make_unique<FormDriver>();
        drive_->When("frmPassword", [](QWidget* w) {
            QLineEdit* box = ui::Find<QLineEdit>(w, "txtPassword");
            QTest::keyClicks(box, "Supervisor");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QAction* action = pos_->Menu("mnSet2")->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        QTimer::singleShot(0, action, &QAction::trigger);
    }
    // Waits until every step has run (the list closed by the last one).
    void Run() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return drive_->Done() && !FormDriver::Find("frmTDBrowseChild"); },
                                    testsupport::kStateWaitMs))
            << "driven: " << drive_->Seen().size();
        EXPECT_FALSE(drive_->TimedOut());
    }
    std::string Stored(const std::string& sql) {
        ado::RecordsetPtr rs = gAdoConnection->Execute(sql);
        return rs->EOF_() ? "<none>" : rt::CStr(rt::Nz(rs->Fields(0).Value(), "<null>"));
    }

    std::unique_ptr<FormDriver> drive_;
    std::unique_ptr<frmPos> pos_;
    std::string deletedCount_;
};

// The lists kept in their own grid: a new row typed into the new-row line,
// a cell changed, the row deleted with Del on its row selector.
TEST_F(BackOfficeListsTest, EachPlainListAddsEditsAndDeletesARowInItsGrid) {
    struct Case {
        const char* item;
        const char* table;
        const char* keyColumn;   // in the table
        const char* nameColumn;  // in the table; the grid's second column
    };
    const Case cases[] = {
        {"mnDafKatBar", "[Inventory Categories]", "Kode", "Category"},
        {"mnDafMeja", "[FB Room]", "Room Code", "Room Name"},
        {"mnDafWaiter", "[FB Waiter]", "Waiter Code", "Waiter Name"},
        {"mnDafLgn", "Customers", "Customer Number", "Company"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(" FROM ") + c.table + " WHERE [" + c.keyColumn + "]='Z9'";
        std::string added, edited, deleted;
        Open(c.item);
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            frmTDBrowseChild* list = List(w);
            const int newRow = static_cast<int>(list->Model()->RecordCount());
            TypeIntoCell(list, newRow, 0, "Z9");
            TypeIntoCell(list, newRow, 1, "Baru");
            added = Stored("SELECT [" + std::string(c.nameColumn) + "]" + where);
            const int row = RowOf(list, 0, "Z9");
            TypeIntoCell(list, row, 1, "Diubah");
            edited = Stored("SELECT [" + std::string(c.nameColumn) + "]" + where);
            list->TDBGrid1->grid->selectRow(row);
            QTest::keyClick(list->TDBGrid1->grid, Qt::Key_Delete);
            deleted = Stored("SELECT COUNT(*)" + where);
            list->cmdClose->click();
        });
        Run();
        EXPECT_EQ(added, "Baru") << c.item;
        EXPECT_EQ(edited, "Diubah") << c.item;
        EXPECT_EQ(deleted, "0") << c.item;
        EXPECT_EQ(rec_->Count(), 0u) << c.item;
        pos_.reset();
    }
}

// Every list shows each heading whole, measured in the bold the grid draws
// it in: the item list's "Satuan", "Discount Percent" and "taxable", the
// table list's "Status" among them.
TEST_F(BackOfficeListsTest, EveryListShowsItsHeadingsWhole) {
    AddItem("A1", 5);
    for (const char* item : {"mnDafKodBar", "mnDafMeja", "mnDafKatBar", "mnDafWaiter", "mnDafLgn"}) {
        std::vector<std::string> clipped;
        Open(item);
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            QHeaderView* h = List(w)->TDBGrid1->grid->horizontalHeader();
            for (int c = 0; c < h->count(); ++c)
                if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->sectionSize(c) < headingneed::Width(h, c))
                    clipped.push_back(h->model()->headerData(c, Qt::Horizontal).toString().toStdString());
            List(w)->cmdClose->click();
        });
        Run();
        EXPECT_EQ(clipped, std::vector<std::string>()) << item;
        pos_.reset();
    }
}

// A text a column cannot take is refused in every list with its reason, the
// text kept in its cell, and nothing is stored.
TEST_F(BackOfficeListsTest, EachListRefusesATextItsColumnCannotTake) {
    Exec("INSERT INTO [FB Waiter] ([Waiter Code], [Waiter Name]) VALUES ('W1', 'Budi')");
    AddCustomer("C1", 0, 0);
    AddItem("A1", 5);
    struct Case {
        const char* item;
        const char* keyColumn;
        const char* key;
        const char* column;
        QString text;
        const char* message;
        const char* stored;  // the value that stays
    };
    const Case cases[] = {
        {"mnDafWaiter", "Waiter Code", "W1", "Waiter Name", QString(300, 'w'),
         "Waiter Name terlalu panjang, paling banyak 255 huruf !",
         "SELECT [Waiter Name] FROM [FB Waiter] WHERE [Waiter Code]='W1'"},
        {"mnDafLgn", "Kode", "C1", "CrLimit", "satu juta", "CrLimit harus berupa angka !",
         "SELECT [Credit Limit] FROM Customers WHERE [Customer Number]='C1'"},
        {"mnDafKodBar", "kode", "A1", "Harga Jual", "mahal", "Harga Jual harus berupa angka !",
         "SELECT Nz(Retail, 0) FROM Inventory WHERE [Item Number]='A1'"},
        {"mnDafKodBar", "kode", "A1", "Harga Jual", "1,5",
         "Harga Jual: \"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok "
         "tiga angka (1,500).",
         "SELECT Nz(Retail, 0) FROM Inventory WHERE [Item Number]='A1'"},
        {"mnDafKodBar", "kode", "A1", "Harga Beli", "99999999999999", "Harga Beli: Angka terlalu besar untuk disimpan.",
         "SELECT Nz(Cost, 0) FROM Inventory WHERE [Item Number]='A1'"},
    };
    for (const Case& c : cases) {
        rec_->Clear();
        const std::string before = Stored(c.stored);
        Open(c.item);
        QString kept;
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            frmTDBrowseChild* list = List(w);
            const int row = RowOf(list, list->Model()->ColumnOf(c.keyColumn), c.key);
            TypeIntoCell(list, row, list->Model()->ColumnOf(c.column), c.text);
            QLineEdit* editor = nullptr;
            if (QTest::qWaitFor([&] { return (editor = browsedriver::OpenEditor(list)) != nullptr; },
                                testsupport::kStateWaitMs)) {
                kept = editor->text();
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            list->cmdClose->click();
        });
        Run();
        EXPECT_EQ(kept, c.text) << c.item;
        ASSERT_EQ(rec_->Count(), 1u) << c.item;
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_EQ(Stored(c.stored), before) << c.item;
        pos_.reset();
    }
}

// A control character pasted into a cell of a list (a NUL byte, a tab) is
// refused naming the column, the text kept in its cell, as the item form
// refuses it; nothing is stored.
TEST_F(BackOfficeListsTest, AListRefusesAControlCharacterPastedIntoACell) {
    Exec("INSERT INTO [FB Waiter] ([Waiter Code], [Waiter Name]) VALUES ('W1', 'Budi')");
    const QString pasted = QString::fromLatin1("Bu\0di", 5);
    QString kept;
    Open("mnDafWaiter");
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        frmTDBrowseChild* list = List(w);
        QTableView* grid = list->TDBGrid1->grid;
        grid->setFocus();
        grid->setCurrentIndex(list->Model()->index(RowOf(list, list->Model()->ColumnOf("Waiter Code"), "W1"),
                                                   list->Model()->ColumnOf("Waiter Name")));
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = browsedriver::OpenEditor(list);
        ASSERT_NE(editor, nullptr);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the grid takes the value once the editor has closed
        if (QTest::qWaitFor([&] { return (editor = browsedriver::OpenEditor(list)) != nullptr; },
                            testsupport::kStateWaitMs)) {
            kept = editor->text();
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        list->cmdClose->click();
    });
    Run();
    EXPECT_EQ(kept, pasted);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Waiter Name berisi karakter kontrol (0x00), yang tidak bisa disimpan: hapus dulu.");
    EXPECT_EQ(Stored("SELECT [Waiter Name] FROM [FB Waiter] WHERE [Waiter Code]='W1'"), "Budi");
}

// A price below zero typed into the item list's sale price or cost is
// refused as the item form refuses it, the text kept in its cell; a price
// of zero or more is stored.
TEST_F(BackOfficeListsTest, TheItemListRefusesANegativePrice) {
    AddItem("A1", 5);
    Exec("UPDATE Inventory SET Retail=10000, Cost=7000 WHERE [Item Number]='A1'");
    const std::pair<const char*, const char*> prices[] = {{"Harga Jual", "Retail"}, {"Harga Beli", "Cost"}};
    for (const auto& [column, field] : prices) {
        rec_->Clear();
        const std::string stored = std::string("SELECT ") + field + " FROM Inventory WHERE [Item Number]='A1'";
        Open("mnDafKodBar");
        QString kept;
        std::string afterRefusal, afterZero;
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            frmTDBrowseChild* list = List(w);
            const int row = RowOf(list, list->Model()->ColumnOf("kode"), "A1");
            TypeIntoCell(list, row, list->Model()->ColumnOf(column), "-5000");
            QLineEdit* editor = nullptr;
            if (QTest::qWaitFor([&] { return (editor = browsedriver::OpenEditor(list)) != nullptr; },
                                testsupport::kStateWaitMs)) {
                kept = editor->text();
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            afterRefusal = Stored(stored);
            TypeIntoCell(list, row, list->Model()->ColumnOf(column), "0");
            afterZero = Stored(stored);
            list->cmdClose->click();
        });
        Run();
        EXPECT_EQ(kept, "-5000") << column;
        ASSERT_EQ(rec_->Count(), 1u) << column;
        EXPECT_EQ(rec_->Last().prompt, "Harga tidak boleh negatif") << column;
        EXPECT_EQ(afterRefusal, std::string(field) == "Retail" ? "10000" : "7000") << column;
        EXPECT_EQ(afterZero, "0") << column;
        pos_.reset();
    }
}

// Every number cell of the item list and of the customer list is read by
// the one reader of typed numbers, whatever key leaves it (Enter, Tab, a click
// on another cell): the item's Discount Percent as a rate (1 or more a
// percent, below 1 a fraction, stored as the fraction, never cut to 100 %),
// the prices and the credit figures as amounts; an emptied price or credit
// figure is refused (it would store no amount at all). A refused text stays in its cell and the row keeps its value.
// The till then charges what the list stored.
TEST_F(BackOfficeListsTest, EachNumberCellTakesItsNumberAsTypedOrSaysWhyNotWhateverKeyLeavesIt) {
    AddItem("A1", 5);
    Exec("UPDATE Inventory SET Retail=1000, Cost=700, [Discount Percent]=0 WHERE [Item Number]='A1'");
    AddCustomer("C1", 0, 0);  // a credit limit of 1,000,000
    enum Leave { Enter, Tab, Click };
    const std::string unclear =
        ": \"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    const std::string tooExact =
        "Discount Percent tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    const std::string disc = "SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='A1'";
    const std::string retail = "SELECT Retail FROM Inventory WHERE [Item Number]='A1'";
    const std::string cost = "SELECT Cost FROM Inventory WHERE [Item Number]='A1'";
    const std::string limit = "SELECT [Credit Limit] FROM Customers WHERE [Customer Number]='C1'";
    const std::string saldo = "SELECT [Credit Balance] FROM Customers WHERE [Customer Number]='C1'";
    struct Case {
        const char* item;
        const char* column;
        const char* text;
        Leave leave;
        std::string message;  // the refusal; empty when the text is taken
        const std::string& stored;
        const char* value;  // what the row holds afterwards
    };
    const Case cases[] = {
        {"mnDafKodBar", "Discount Percent", "-1", Enter, "Discount Percent tidak boleh kurang dari 0.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "1,5", Tab, "Discount Percent" + unclear, disc, "0"},
        {"mnDafKodBar", "Discount Percent", "150", Click, "Discount Percent paling besar 100 %.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "1,500", Enter, "Discount Percent paling besar 100 %.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "99999999999999", Tab, "Discount Percent: Angka terlalu besar.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "9.99999", Click, tooExact, disc, "0"},
        {"mnDafKodBar", "Discount Percent", "abc", Enter, "Discount Percent harus berupa angka !", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "150", Enter, "Discount Percent paling besar 100 %.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "150", Tab, "Discount Percent paling besar 100 %.", disc, "0"},
        {"mnDafKodBar", "Discount Percent", "9.99999", Enter, tooExact, disc, "0"},
        {"mnDafKodBar", "Discount Percent", "9.99999", Tab, tooExact, disc, "0"},
        {"mnDafKodBar", "Discount Percent", "100", Tab, "", disc, "1"},
        {"mnDafKodBar", "Discount Percent", "1", Enter, "", disc, "0.01"},  // typed over the 100 shown
        {"mnDafKodBar", "Discount Percent", "100", Click, "", disc, "1"},
        {"mnDafKodBar", "Discount Percent", "1", Click, "", disc, "0.01"},
        {"mnDafKodBar", "Discount Percent", "", Tab, "", disc, "<null>"},  // no discount, as a new row has
        {"mnDafKodBar", "Discount Percent", "1", Click, "", disc, "0.01"},
        {"mnDafKodBar", "Discount Percent", "1.5", Enter, "", disc, "0.015"},
        {"mnDafKodBar", "Discount Percent", "1", Tab, "", disc, "0.01"},
        {"mnDafKodBar", "Discount Percent", "0.5", Click, "", disc, "0.5"},
        {"mnDafKodBar", "Discount Percent", "12.5", Enter, "", disc, "0.125"},
        {"mnDafKodBar", "Harga Jual", "", Enter, "Harga Jual tidak boleh kosong: isi 0 bila tidak ada.", retail,
         "1000"},
        {"mnDafKodBar", "Harga Beli", "", Tab, "Harga Beli tidak boleh kosong: isi 0 bila tidak ada.", cost, "700"},
        {"mnDafKodBar", "Harga Beli", "1,5", Click, "Harga Beli" + unclear, cost, "700"},
        {"mnDafKodBar", "Harga Jual", "abc", Tab, "Harga Jual harus berupa angka !", retail, "1000"},
        {"mnDafKodBar", "Harga Jual", "99999999999999", Enter, "Harga Jual: Angka terlalu besar untuk disimpan.",
         retail, "1000"},
        {"mnDafKodBar", "Harga Beli", "1.5", Tab, "", cost, "1.5"},
        {"mnDafKodBar", "Harga Jual", "1.5", Enter, "", retail, "1.5"},
        {"mnDafKodBar", "Harga Jual", "1,500", Click, "", retail, "1500"},
        {"mnDafLgn", "CrLimit", "-1", Enter, "CrLimit: Jumlah tidak boleh kurang dari 0.", limit, "1000000"},
        {"mnDafLgn", "CrLimit", "1,5", Tab, "CrLimit" + unclear, limit, "1000000"},
        {"mnDafLgn", "CrLimit", "99999999999999", Click, "CrLimit: Angka terlalu besar untuk disimpan.", limit,
         "1000000"},
        {"mnDafLgn", "CrSaldo", "1.5", Tab, "", saldo, "1.5"},
        {"mnDafLgn", "CrSaldo", "0", Enter, "", saldo, "0"},
        {"mnDafLgn", "CrLimit", "1.5", Enter, "", limit, "1.5"},
        {"mnDafLgn", "CrLimit", "2,500,000", Tab, "", limit, "2500000"},
        {"mnDafLgn", "CrSaldo", "1,5", Enter, "CrSaldo" + unclear, saldo, "0"},
        {"mnDafLgn", "CrSaldo", "-1", Tab, "CrSaldo: Jumlah tidak boleh kurang dari 0.", saldo, "0"},
        {"mnDafLgn", "CrSaldo", "abc", Click, "CrSaldo harus berupa angka !", saldo, "0"},
        {"mnDafLgn", "CrSaldo", "99999999999999", Enter, "CrSaldo: Angka terlalu besar untuk disimpan.", saldo, "0"},
        {"mnDafLgn", "CrLimit", "", Enter, "CrLimit tidak boleh kosong: isi 0 bila tidak ada.", limit, "2500000"},
        {"mnDafLgn", "CrSaldo", "", Enter, "CrSaldo tidak boleh kosong: isi 0 bila tidak ada.", saldo, "0"},
        {"mnDafLgn", "CrLimit", "", Tab, "CrLimit tidak boleh kosong: isi 0 bila tidak ada.", limit, "2500000"},
        {"mnDafLgn", "CrSaldo", "", Click, "CrSaldo tidak boleh kosong: isi 0 bila tidak ada.", saldo, "0"},
        {"mnDafKodBar", "Discount Percent", "10", Enter, "", disc, "0.1"},
    };
    std::vector<std::string> failures;
    for (const Case& c : cases) {
        rec_->Clear();
        Open(c.item);
        QString kept;
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            frmTDBrowseChild* list = List(w);
            QTableView* grid = list->TDBGrid1->grid;
            const int row =
                RowOf(list, list->Model()->ColumnOf("kode"), c.item == std::string("mnDafLgn") ? "C1" : "A1");
            const QModelIndex cell = list->Model()->index(row, list->Model()->ColumnOf(c.column));
            grid->setFocus();
            grid->setCurrentIndex(cell);
            QTest::keyClick(grid, Qt::Key_F2);
            QLineEdit* editor = browsedriver::OpenEditor(list);
            if (!editor) return failures.push_back(std::string(c.column) + ": no editor");
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClicks(editor, c.text);
            if (c.leave == Enter) QTest::keyClick(editor, Qt::Key_Return);
            if (c.leave == Tab) QTest::keyClick(editor, Qt::Key_Tab);
            if (c.leave == Click)
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(list->Model()->index(row, cell.column() == 0 ? 1 : 0)).center());
            QApplication::processEvents();
            if (!c.message.empty() &&
                QTest::qWaitFor([&] { return (editor = browsedriver::OpenEditor(list)) != nullptr; },
                                testsupport::kStateWaitMs))
                kept = editor->text();
            if (QLineEdit* open = browsedriver::OpenEditor(list)) QTest::keyClick(open, Qt::Key_Escape);
            list->cmdClose->click();
        });
        Run();
        const std::string said = rec_->Count() == 1 ? rec_->Last().prompt : std::to_string(rec_->Count()) + " messages";
        const std::string stored = Stored(c.stored);
        if (said != (c.message.empty() ? "0 messages" : c.message) || stored != c.value ||
            (!c.message.empty() && kept != c.text))
            failures.push_back(std::string(c.column) + " \"" + c.text + "\": " + said + " | stored " + stored +
                               " | kept \"" + kept.toStdString() + "\"");
        pos_.reset();
    }
    EXPECT_EQ(failures, std::vector<std::string>{});

    // The till sells the item at the price and the discount the list stored: 10 % of 1,500.
    frmPos pos;
    pos.show();
    ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText("T1");
    ui::FlexGrid* grid = pos.Grid();
    grid->setFocus();
    grid->setCell(1, frmPos::colKode);
    QTest::keyClicks(grid, "A");
    QTest::keyClicks(ui::Find<QLineEdit>(&pos, "Text1"), "1");
    QTest::keyClick(ui::Find<QLineEdit>(&pos, "Text1"), Qt::Key_Return);
    ASSERT_EQ(pos.mBill.Count(), 1);
    EXPECT_EQ(pos.mBill.Line(0).price, rt::Currency::fromInt(1500));
    EXPECT_EQ(pos.mBill.Line(0).discount, rt::Currency::fromInt(150));
    EXPECT_EQ(pos.mBill.Line(0).amount, rt::Currency::fromInt(1350));
}

// A rate the list shows as stored is not read again when the cell is left
// unchanged: a row's 1 (100 % as rows stored before the typed reading keep
// it) stays 1, and an older 150 is not refused, whichever key leaves the cell.
// The cell shows the rate as the item form does, a percent.
TEST_F(BackOfficeListsTest, ARateLeftAsItShowsIsNotReadAgain) {
    AddItem("A1", 5);
    const std::map<std::string, std::string> shownAs = {{"1", "100"}, {"150", "150"}, {"0.1", "10"}};
    for (const char* stored : {"1", "150", "0.1"})
        for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
            Exec(std::string("UPDATE Inventory SET Retail=1000, [Discount Percent]=") + stored +
                 " WHERE [Item Number]='A1'");
            rec_->Clear();
            Open("mnDafKodBar");
            drive_->When("frmTDBrowseChild", [&](QWidget* w) {
                frmTDBrowseChild* list = List(w);
                QTableView* grid = list->TDBGrid1->grid;
                grid->setFocus();
                grid->setCurrentIndex(list->Model()->index(RowOf(list, list->Model()->ColumnOf("kode"), "A1"),
                                                           list->Model()->ColumnOf("Discount Percent")));
                EXPECT_EQ(grid->currentIndex().data().toString().toStdString(), shownAs.at(stored));
                QTest::keyClick(grid, Qt::Key_F2);
                if (QLineEdit* editor = browsedriver::OpenEditor(list)) QTest::keyClick(editor, leave);
                QApplication::processEvents();
                if (QLineEdit* open = browsedriver::OpenEditor(list)) QTest::keyClick(open, Qt::Key_Escape);
                list->cmdClose->click();
            });
            Run();
            EXPECT_EQ(rec_->Count(), 0u);
            EXPECT_EQ(Stored("SELECT [Discount Percent] FROM Inventory WHERE [Item Number]='A1'"), stored) << leave;
            pos_.reset();
        }
}

// The item list's Taxable column offers yes and no through the "..." of its
// cells: the value taken is shown and stored as the item's taxable flag.
TEST_F(BackOfficeListsTest, TheItemListsTaxableColumnOffersYesAndNo) {
    AddItem("A1", 5);
    Exec("UPDATE Inventory SET Taxable=False WHERE [Item Number]='A1'");
    const std::string stored = "SELECT Taxable FROM Inventory WHERE [Item Number]='A1'";
    for (const char* wanted : {"True", "False"}) {
        rec_->Clear();
        Open("mnDafKodBar");
        std::vector<std::string> offered;
        std::string shown, after;
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            frmTDBrowseChild* list = List(w);
            const int row = RowOf(list, list->Model()->ColumnOf("kode"), "A1");
            const int column = list->Model()->ColumnOf("taxable");
            FormDriver pick;
            pick.When("frmLov", [&](QWidget* lov) {
                QTableView* grid = ui::Find<QTableView>(lov, "grid");
                for (int r = 0; r < grid->model()->rowCount(); ++r)
                    offered.push_back(grid->model()->index(r, 0).data().toString().toStdString());
                for (int r = 0; r < grid->model()->rowCount() && grid->currentIndex().data().toString() != wanted; ++r)
                    QTest::keyClick(grid, Qt::Key_Down);
                QTest::keyClick(lov, Qt::Key_Return);
            });
            QTableView* grid = list->TDBGrid1->grid;
            const QRect cell = grid->visualRect(list->Model()->index(row, column));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              ui::CellButtonDelegate::ButtonRect(cell).center());
            EXPECT_TRUE(pick.Done()) << wanted;
            shown = list->Model()->index(row, column).data().toString().toStdString();
            after = Stored(stored);
            list->cmdClose->click();
        });
        Run();
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, (std::vector<std::string>{"False", "True"}));
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(after, wanted);
        EXPECT_EQ(rec_->Count(), 0u) << rec_->Last().prompt;
        pos_.reset();
    }
}

// A database that already holds a code twice still opens its list; a third
// row of that code is refused.
TEST_F(BackOfficeListsTest, ACategoryCodeThatExistsIsRefusedAndOldDuplicatesStillShow) {
    Exec("INSERT INTO [Inventory Categories] ([Kode], [Category]) VALUES ('DUP', 'Satu')");
    Exec("INSERT INTO [Inventory Categories] ([Kode], [Category]) VALUES ('DUP', 'Dua')");
    Open("mnDafKatBar");
    int shown = 0;
    std::string editorText;
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        frmTDBrowseChild* list = List(w);
        for (int r = 0; r < list->Model()->RecordCount(); ++r)
            shown += list->Model()->index(r, 0).data().toString() == "DUP" ? 1 : 0;
        TypeIntoCell(list, static_cast<int>(list->Model()->RecordCount()), 0, "dup");
        QLineEdit* editor = nullptr;
        if (QTest::qWaitFor([&] { return (editor = browsedriver::OpenEditor(list)) != nullptr; },
                            testsupport::kStateWaitMs)) {
            editorText = editor->text().toStdString();
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        list->cmdClose->click();
    });
    Run();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(editorText, "dup");
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Kode sudah ada, tidak bisa diteruskan !");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [Inventory Categories] WHERE [Kode]='DUP'"), "2");
}

// The user list through its edit form: add, edit with Enter and with a
// double-click, and delete.
TEST_F(BackOfficeListsTest, TheUserListAddsEditsAndDeletesAUserThroughItsForm) {
    const auto user = [](const char* id, const char* name, const char* password) {
        return [=](QWidget* form) {
            Retype(form, "txtFields0", id);
            Retype(form, "txtFields1", name);
            if (password) Retype(form, "txtFields2", password);
            Press(form, "cmdSave");
        };
    };
    Open("mnDafUsrLev");
    drive_->When("frmTDBrowseChild", [](QWidget* w) { Soon([w] { List(w)->cmdAdd->click(); }); });
    drive_->When("frmUser", user("KSR9", "Kasir Sembilan", "Kopi123"));
    drive_->When("frmTDBrowseChild", [](QWidget* w) {
        Soon([w] {
            frmTDBrowseChild* list = List(w);
            QTest::keyClick(list->TDBGrid1->grid, Qt::Key_F5);  // the list read again, the new user in it
            list->SetCurrentRow(RowOf(list, 0, "KSR9"));
            QTest::keyClick(list->TDBGrid1->grid, Qt::Key_Return);
        });
    });
    drive_->When("frmUser", user("KSR9", "Kasir Baru", nullptr));
    drive_->When("frmTDBrowseChild", [](QWidget* w) {
        Soon([w] {
            frmTDBrowseChild* list = List(w);
            QTableView* grid = list->TDBGrid1->grid;
            const QRect cell = grid->visualRect(list->Model()->index(RowOf(list, 0, "KSR9"), 1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        });
    });
    std::string shownName;
    drive_->When("frmUser", [&](QWidget* form) {
        shownName = ui::Find<QLineEdit>(form, "txtFields1")->text().toStdString();
        Press(form, "cmdExit");
    });
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        Soon([this, w] {
            frmTDBrowseChild* list = List(w);
            list->SetCurrentRow(RowOf(list, 0, "KSR9"));
            list->cmdDelete->click();
            deletedCount_ = Stored("SELECT COUNT(*) FROM [User] WHERE [User ID]='KSR9'");
            list->cmdClose->click();
        });
    });
    Run();
    EXPECT_EQ(shownName, "Kasir Baru");
    EXPECT_EQ(deletedCount_, "0");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM [User Job] WHERE [User ID]='KSR9'"), "0");
    std::vector<std::string> prompts;
    for (const auto& b : rec_->Shown()) prompts.push_back(b.prompt);
    const std::string refresh = "1 Record Affected\nPlease refresh...\n";
    EXPECT_EQ(prompts, (std::vector<std::string>{"1 Record Affected", refresh, "1 Record Affected", refresh}));
}

// Pictures for a person to look at (run with --gtest_also_run_disabled_tests,
// QT_QPA_PLATFORM=xcb on a display for the fonts a till shows; the PNGs go to
// /tmp): the sale screen's grid with a two-digit line number, the till's item
// and table pick lists (a free table first: its empty Nota sizes that
// column), the item and table lists of the back office, and a list window
// refusing a text.
TEST_F(BackOfficeListsTest, DISABLED_Shots) {
    Exec("INSERT INTO [FB Waiter] ([Waiter Code], [Waiter Name]) VALUES ('W1', 'Budi')");
    AddItem("A1", 5);
    AddItem("B2", 5);
    frmPos pos;
    pos.show();
    ui::Find<QLineEdit>(&pos, "txtRoomCode")->setText("T1");
    ui::FlexGrid* grid = pos.Grid();
    grid->setTextMatrix(1, frmPos::colLine, "12");
    grid->setFocus();
    grid->setCell(1, frmPos::colKode);
    QTest::keyClicks(grid, "A");
    QTest::keyClicks(ui::Find<QLineEdit>(&pos, "Text1"), "1");
    QTest::keyClick(ui::Find<QLineEdit>(&pos, "Text1"), Qt::Key_Return);
    grid->setCell(2, frmPos::colKode);
    QTest::keyClicks(grid, "B");
    QApplication::processEvents();
    grid->parentWidget()->grab(grid->geometry().adjusted(-4, -4, 4, 4)).save("/tmp/shot_salegrid.png");

    Exec("UPDATE Inventory SET Class='STOCK', [Unit of Measure]='Pcs', Taxable=-1");
    Exec("INSERT INTO [FB Room] ([Room Code],[Room Name],Status,Nota) VALUES ('T1','Teras 1',0,'')");
    Exec("INSERT INTO [FB Room] ([Room Code],[Room Name],Status,Nota) VALUES ('T2','Teras 2',1,'B-1')");
    FormDriver drive;
    drive.When("frmLov", [](QWidget* w) {
        w->grab().save("/tmp/shot_itemlist.png");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    c_Lov lov;
    lov.RecordSource = frmPos::ItemListSql();
    lov.OpenList(ui::Find<QLineEdit>(&pos, "Text1"));
    drive.When("frmLov", [](QWidget* w) {
        w->grab().save("/tmp/shot_tablelist.png");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    c_Lov tables;
    tables.RecordSource = "select [Room Code] as Meja,[Status],[Nota],[Room Name] as Nama From [FB Room]";
    tables.OpenList(ui::Find<QLineEdit>(&pos, "txtRoomCode"));
    for (const char* item : {"mnDafKodBar", "mnDafMeja"}) {
        Open(item);
        drive_->When("frmTDBrowseChild", [&](QWidget* w) {
            QTest::qWait(100);
            w->grab().save(QString("/tmp/shot_%1.png").arg(item));
            List(w)->cmdClose->click();
        });
        Run();
        pos_.reset();
    }
    const TillBrowse::Spec spec = TillBrowse::SpecOf(TillBrowse::List::Waiters);
    modTDBrowse::QueryBrowseEdit(rt::Variant(spec.sql), spec.keyField, "", spec.caption, false, 0, nullptr, true, true,
                                 true, nullptr, spec.columns);
    frmTDBrowseChild* list = List(FormDriver::Find("frmTDBrowseChild"));
    ASSERT_NE(list, nullptr);
    TypeIntoCell(list, 0, 0, "");
    QTest::qWait(50);
    list->grab().save("/tmp/shot_list.png");
    delete list;
}

}  // namespace

namespace {

// The item form opened from the item list with Enter on the item's row.
void OpenItemFormOn(frmTDBrowseChild* list, const char* code) {
    list->SetCurrentRow(RowOf(list, list->Model()->ColumnOf("kode"), code));
    QTest::keyClick(list->TDBGrid1->grid, Qt::Key_Return);
}

}  // namespace

// The item form's prices and discount, typed as a person types them: a
// price of 0 or more that its column holds is stored and shown again as
// typed, a discount from 0 to 100 (%) is stored as its fraction ("1" is 1 %)
// and shown again as typed; anything else is refused with the reason the
// sale screen gives, the form stays open with the text in its box, and
// nothing is stored. An emptied discount is none; an emptied price is refused.
TEST_F(BackOfficeListsTest, TheItemFormTakesItsPricesAndDiscountAsTypedOrSaysWhyNot) {
    AddItem("A1", 5);
    Exec("UPDATE Inventory SET Retail=15000, Cost=9000, [Discount Percent]=5 WHERE [Item Number]='A1'");
    const std::string stored =
        "SELECT Retail & '|' & Cost & '|' & [Discount Percent] FROM Inventory WHERE [Item "
        "Number]='A1'";
    const char* const unclear =
        "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    struct Case {
        const char* box;
        const char* typed;
        std::string refusal;
    };
    const Case cases[] = {
        {"txtJual", "-1", "Jumlah tidak boleh kurang dari 0."},
        {"txtJual", "abc", "\"abc\" bukan angka."},
        {"txtJual", "", "Harga Jual tidak boleh kosong: isi 0 bila tidak ada."},
        {"txtJual", "1,5", unclear},
        {"txtJual", "99999999999999", "Angka terlalu besar untuk disimpan."},
        {"txtBeli", "-1", "Jumlah tidak boleh kurang dari 0."},
        {"txtBeli", "abc", "\"abc\" bukan angka."},
        {"txtBeli", "", "Harga Beli tidak boleh kosong: isi 0 bila tidak ada."},
        {"txtBeli", "1,5", unclear},
        {"txtBeli", "99999999999999", "Angka terlalu besar untuk disimpan."},
        {"txtDisc", "-1", "Persen tidak boleh kurang dari 0."},
        {"txtDisc", "abc", "\"abc\" bukan angka."},
        {"txtDisc", "1,5", unclear},
        {"txtDisc", "99999999999999", "Angka terlalu besar."},
        {"txtDisc", "100.5", "Discount paling besar 100 %."},
        {"txtDisc", "9.99999",
         "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
        {"txtDisc", "39.99999",
         "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
        {"txtDisc", "1.000001",
         "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik."},
    };
    std::vector<std::string> failures;
    std::string shown;
    Open("mnDafKodBar");
    drive_->When("frmTDBrowseChild", [](QWidget* w) { Soon([w] { OpenItemFormOn(List(w), "A1"); }); });
    drive_->When("frmInventory", [&](QWidget* form) {
        for (const Case& c : cases) {
            rec_->Clear();
            QLineEdit* box = ui::Find<QLineEdit>(form, c.box);
            const QString before = box->text();
            Retype(form, c.box, c.typed);
            QTest::keyClick(box, Qt::Key_F12);
            if (!form->isVisible() || rec_->Count() != 1 || rec_->Last().prompt != c.refusal ||
                box->text() != c.typed || form->focusWidget() != box || Stored(stored) != "15000|9000|5")
                failures.push_back(std::string(c.box) + " \"" + c.typed + "\": " +
                                   (rec_->Count() ? rec_->Last().prompt : "<no message>") + " | " + Stored(stored));
            if (!form->isVisible()) return;
            Retype(form, c.box, before.toStdString().c_str());
        }
        Retype(form, "txtJual", "1.5");
        Retype(form, "txtBeli", "1,250.25");
        Retype(form, "txtDisc", "1");
        QTest::keyClick(form, Qt::Key_F12);
    });
    drive_->When("frmTDBrowseChild", [](QWidget* w) { Soon([w] { OpenItemFormOn(List(w), "A1"); }); });
    drive_->When("frmInventory", [&](QWidget* form) {
        for (const char* box : {"txtJual", "txtBeli", "txtDisc"})
            shown += ui::Find<QLineEdit>(form, box)->text().toStdString() + "|";
        QTest::keyClick(form, Qt::Key_F3);
    });
    drive_->When("frmTDBrowseChild", [](QWidget* w) { Soon([w] { List(w)->cmdClose->click(); }); });
    Run();
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(Stored(stored), "1.5|1250.25|0.01");
    EXPECT_EQ(shown, "1.5|1250.25|1|");
}

namespace {

// What the item list shows: each row's code and name, in the list's order.
std::string ShownItems(frmTDBrowseChild* list) {
    const int kode = list->Model()->ColumnOf("kode"), nama = list->Model()->ColumnOf("nama");
    std::string shown;
    for (int r = 0; r < list->Model()->RecordCount(); ++r)
        shown += list->Model()->index(r, kode).data().toString().toStdString() + "=" +
                 list->Model()->index(r, nama).data().toString().toStdString() + ";";
    return shown;
}

}  // namespace

// Items saved through the item form show in the list as soon as the form is
// closed, as the list's own edits do: an empty list gets the two items added
// with Tambah, and an item changed through Enter on its row shows its new
// name, its row still the current one; no Refresh is needed.
TEST_F(BackOfficeListsTest, TheItemListShowsWhatItsFormSaved) {
    std::vector<std::string> shown;
    Open("mnDafKodBar");
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        shown.push_back(ShownItems(List(w)));
        Soon([w] { List(w)->cmdAdd->click(); });
    });
    drive_->When("frmInventory", [&](QWidget* form) {
        rec_->QueueAnswer(win::vbYes);  // "Mau nambah data lagi ?"
        Retype(form, "txtKode", "B2");
        Retype(form, "txtDesc", "Bakso");
        QTest::keyClick(form, Qt::Key_F12);
        rec_->QueueAnswer(win::vbNo);
        Retype(form, "txtKode", "A1");
        Retype(form, "txtDesc", "Ayam");
        QTest::keyClick(form, Qt::Key_F12);
    });
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        Soon([&, w] {
            shown.push_back(ShownItems(List(w)));
            OpenItemFormOn(List(w), "B2");
        });
    });
    drive_->When("frmInventory", [&](QWidget* form) {
        Retype(form, "txtDesc", "Bakso urat");
        QTest::keyClick(form, Qt::Key_F12);  // "Data sudah tersimpan": the form closes
    });
    int current = -1;
    drive_->When("frmTDBrowseChild", [&](QWidget* w) {
        Soon([&, w] {
            shown.push_back(ShownItems(List(w)));
            current = List(w)->CurrentRow();
            List(w)->cmdClose->click();
        });
    });
    Run();
    EXPECT_EQ(shown, (std::vector<std::string>{"", "A1=Ayam;B2=Bakso;", "A1=Ayam;B2=Bakso urat;"}));
    EXPECT_EQ(current, 1);
}
