// The item master form: a new item, an item edited with its package
// components, the refusals of its code, and the save done whole or not at all.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/runtime/Clock.h"
#include "platform/ui/CharacterLimit.h"
#include "pos/shell/stock/frmInventory.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/StockFixture.h"

class InventoryFormTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        rt::SetClock(rt::DateTime(rt::DateSerial(2026, 3, 7).serial + rt::TimeSerial(9, 0, 0).serial));
        AddCategory("MKN", "Makanan");
        AddCategory("MNM", "Minuman");
        AddItem("A1", "Paket Hemat", 9000, 15000, 6, "Makanan");
        AddItem("C1", "Nasi", 2000, 5000, 50, "Makanan");
        AddItem("C2", "Es Teh", 500, 3000, 80, "Minuman");
        Exec(
            "INSERT INTO [Inventory Assembly] ([Item Number], [Assembly Item Number], [Quantity]) VALUES ('A1', 'C1', "
            "1)");
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        StockFixture::TearDown();
    }
    QLineEdit* Box(frmInventory& f, const char* name) { return ui::Find<QLineEdit>(&f, name); }
    void Type(frmInventory& f, const char* name, const char* text) {
        QLineEdit* b = Box(f, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
};

TEST_F(InventoryFormTest, ANewItemIsStoredWithItsGoodsInLine) {
    frmInventory f;
    f.PrepareNew();
    Show(f);
    EXPECT_EQ(ui::Find<QComboBox>(&f, "txtKategori")->currentText(), "Makanan");
    EXPECT_FALSE(Box(f, "txtJumlah")->isEnabled());
    Type(f, "txtKode", "N1");
    QTest::keyClick(Box(f, "txtKode"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Box(f, "txtDesc"));
    QTest::keyClicks(Box(f, "txtDesc"), "Kopi Susu");
    Type(f, "txtSatuan", "Gls");
    Type(f, "txtBeli", "4000");
    Type(f, "txtJual", "9500");
    Type(f, "txtDisc", "5");
    rec_->QueueAnswer(win::vbYes);
    QTest::keyClick(&f, Qt::Key_F12);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan, \nMau nambah data lagi ?");
    EXPECT_EQ(rt::CStr(Value("SELECT Description & '|' & [Unit of Measure] & '|' & Retail & '|' & Cost & '|' & "
                             "[Discount Percent] & '|' & Category FROM Inventory WHERE [Item Number]='N1'")),
              "Kopi Susu|Gls|9500|4000|0.05|Makanan");  // "5" is 5 %
    EXPECT_EQ(rt::CStr(Value("SELECT [Shipment ID] & '|' & [Quantity Received] & '|' & Nz(Cost,0) & '|' & "
                             "Nz([Total Amount],0) FROM [Inventory Products] WHERE [Item Number]='N1'")),
              "ETC-I-260307|0|0|0");
    // Yes: the form is cleared for the next item and stays open.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Box(f, "txtKode")->text(), "");
    EXPECT_EQ(Box(f, "txtSatuan")->text(), "Pcs");
}

// "Mau nambah data lagi?" answered Yes: the next item starts in the category
// of the one just stored, and is stored in it without the list being touched.
TEST_F(InventoryFormTest, TheNextItemKeepsTheCategoryOfTheLastOne) {
    frmInventory f;
    f.PrepareNew();
    Show(f);
    auto* kategori = ui::Find<QComboBox>(&f, "txtKategori");
    kategori->setFocus();
    QTest::keyClick(kategori, Qt::Key_Down);
    ASSERT_EQ(kategori->currentText(), "Minuman");
    Type(f, "txtKode", "N1");
    Type(f, "txtDesc", "Jus");
    rec_->QueueAnswer(win::vbYes);
    QTest::keyClick(&f, Qt::Key_F12);
    EXPECT_EQ(kategori->currentText(), "Minuman");
    Type(f, "txtKode", "N2");
    Type(f, "txtDesc", "Soda");
    rec_->QueueAnswer(win::vbNo);
    QTest::keyClick(&f, Qt::Key_F12);
    EXPECT_EQ(rt::CStr(Value("SELECT Category FROM Inventory WHERE [Item Number]='N2'")), "Minuman");
}

TEST_F(InventoryFormTest, ANewCodeThatExistsOrAnEmptyCodeIsRefused) {
    frmInventory f;
    f.PrepareNew();
    Show(f);
    Type(f, "txtKode", "A1");
    QTest::keyClick(Box(f, "txtKode"), Qt::Key_Tab);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Kode barang sudah ada, tidak bisa diteruskan !");
    EXPECT_EQ(QApplication::focusWidget(), Box(f, "txtKode"));
    EXPECT_FALSE(f.Save());  // the save refuses it too
    EXPECT_EQ(rec_->Last().prompt, "Kode barang sudah ada, tidak bisa diteruskan !");
    EXPECT_EQ(Count("[Inventory Products]"), 0);
    EXPECT_FLOAT_EQ(rt::CSng(Value("SELECT [Quantity in Stock] FROM Inventory WHERE [Item Number]='A1'")), 6);

    Box(f, "txtKode")->clear();
    EXPECT_FALSE(f.Save());
    EXPECT_EQ(rec_->Last().prompt, "Kode barang tidak boleh kosong !");
    EXPECT_EQ(Count("Inventory"), 3);
}

// The code is checked once, before the save, and never on a form that
// closes: F12 with the cursor still in Kode stores the new item and asks
// only "Mau nambah data lagi ?" (never "sudah ada" about the item just
// stored); a form closed with F3 or let go of with a stored code still in
// Kode says nothing and stores nothing.
TEST_F(InventoryFormTest, TheCodeIsCheckedOnceBeforeTheSaveAndNeverOnAClosedForm) {
    const std::string more = "Data sudah tersimpan, \nMau nambah data lagi ?";
    enum Leave { SaveThenNo, SaveThenYes, CloseByF3, LetGo };
    struct Case {
        Leave leave;
        const char* kode;
        std::vector<std::string> said;
        long stored;  // items with the code afterwards
    };
    const Case cases[] = {
        {SaveThenNo, "Q2", {more}, 1}, {SaveThenYes, "Q3", {more}, 1}, {CloseByF3, "A1", {}, 1},
        {LetGo, "A1", {}, 1},          {CloseByF3, "Q4", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kode) + " leave " + std::to_string(c.leave));
        rec_->Clear();
        {
            frmInventory f;
            f.PrepareNew();
            Show(f);
            Type(f, "txtDesc", "Kopi");
            Type(f, "txtKode", c.kode);  // the cursor stays in Kode
            if (c.leave == SaveThenNo || c.leave == SaveThenYes) {
                rec_->QueueAnswer(c.leave == SaveThenNo ? win::vbNo : win::vbYes);
                QTest::keyClick(Box(f, "txtKode"), Qt::Key_F12);
            } else if (c.leave == CloseByF3) {
                QTest::keyClick(Box(f, "txtKode"), Qt::Key_F3);
            }
            QApplication::processEvents();
            EXPECT_EQ(f.isVisible(), c.leave == SaveThenYes || c.leave == LetGo);
        }
        QApplication::processEvents();
        std::vector<std::string> said;
        for (const auto& shown : rec_->Shown()) said.push_back(shown.prompt);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(Count("Inventory WHERE [Item Number]='" + std::string(c.kode) + "'"), c.stored);
    }
}

using formkeys::Paste;

// A control character pasted into a code or a text (a NUL byte, a tab, an
// escape, DEL) is refused at the save in one box naming the field; the form
// stays open on that box and nothing is stored, new item or edited one.
TEST_F(InventoryFormTest, AControlCharacterInACodeOrTextIsRefusedNamingItsBox) {
    struct Case {
        const char* box;
        QString pasted;
        const char* refusal;
    };
    const Case cases[] = {
        {"txtKode",
         QString::fromLatin1("N\0"
                             "9",
                             3),
         "Kode berisi karakter kontrol (0x00)"},
        {"txtDesc", "Kopi\tSusu", "Keterangan berisi karakter kontrol (0x09)"},
        {"txtSatuan", "Gls\x1b", "Satuan berisi karakter kontrol (0x1B)"},
        {"txtKategori", "Minum\x7f", "Kategori berisi karakter kontrol (0x7F)"},
    };
    for (const bool edit : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + (edit ? " (edit)" : " (new)"));
            rec_->Clear();
            frmInventory f;
            if (edit) {
                ASSERT_TRUE(f.PrepareDisplay("C1"));
            } else {
                f.PrepareNew();
            }
            Show(f);
            if (!edit) Type(f, "txtKode", "N1");
            // The category's box is the edit of its combo box, which takes the focus for it.
            auto* combo = ui::Find<QComboBox>(&f, c.box);
            QLineEdit* box = combo ? combo->lineEdit() : Box(f, c.box);
            QWidget* focused = combo ? static_cast<QWidget*>(combo) : box;
            Paste(box, c.pasted);
            ASSERT_EQ(box->text(), c.pasted);
            QTest::keyClick(&f, Qt::Key_F12);
            ASSERT_EQ(rec_->Count(), 1u);
            EXPECT_EQ(rec_->Last().prompt, std::string(c.refusal) + ", yang tidak bisa disimpan: hapus dulu.");
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), focused);
            EXPECT_EQ(Count("Inventory"), 3);
            EXPECT_EQ(rt::CStr(Value("SELECT Description & '|' & [Unit of Measure] & '|' & Category FROM Inventory "
                                     "WHERE [Item Number]='C1'")),
                      "Nasi||Makanan");
            EXPECT_EQ(Count("[Inventory Products]"), 0);
        }
    }
}

// Each text box takes no more than its column holds: a longer text pasted
// into it is cut to the column's width, counted as the column counts
// characters and only between whole ones, and the item is stored with one box.
TEST_F(InventoryFormTest, EachTextBoxTakesNoMoreThanItsColumnHolds) {
    frmInventory f;
    ASSERT_TRUE(f.PrepareDisplay("C1"));
    Show(f);
    for (const char* name : {"txtKode", "txtDesc", "txtSatuan"})
        EXPECT_EQ(ui::CharacterLimit(Box(f, name)), 255) << name;
    EXPECT_EQ(ui::CharacterLimit(ui::Find<QComboBox>(&f, "txtKategori")->lineEdit()), 255);
    // "é": two bytes a character, one character to the column; the emoji
    // one character too, of two UTF-16 units, kept whole as the last.
    const QString kept = QString(254, QChar(0x00E9)) + QString::fromUtf8("\xF0\x9F\x98\x80");
    Paste(Box(f, "txtDesc"), kept + QString(45, QChar(0x00E9)));
    EXPECT_EQ(Box(f, "txtDesc")->text(), kept);
    Paste(Box(f, "txtSatuan"), QString(260, 'p'));
    QTest::keyClick(&f, Qt::Key_F12);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    EXPECT_EQ(rt::CStr(Value("SELECT Description FROM Inventory WHERE [Item Number]='C1'")), kept.toStdString());
    EXPECT_EQ(rt::CStr(Value("SELECT [Unit of Measure] FROM Inventory WHERE [Item Number]='C1'")),
              std::string(255, 'p'));
}

TEST_F(InventoryFormTest, EditingAPackageKeepsItsStockAndStoresItsComponents) {
    frmInventory f;
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(f.PrepareDisplay("A1"));
    std::printf("item form opens an item: %lld ms\n", static_cast<long long>(t.elapsed()));
    Show(f);
    EXPECT_EQ(Box(f, "txtDesc")->text(), "Paket Hemat");
    EXPECT_EQ(Box(f, "txtJumlah")->text(), "6");
    auto* dg = ui::Find<QTableWidget>(&f, "dgItem");
    ASSERT_EQ(dg->rowCount(), 2);  // one component and the new-row line
    EXPECT_EQ(dg->item(0, 2)->text(), "Nasi");
    TypeCell(dg, 0, 0, "2");
    TypeCell(dg, 1, 0, "1");
    TypeCell(dg, 1, 1, "C2");
    Type(f, "txtJual", "16000");
    EXPECT_TRUE(f.Save());
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    EXPECT_EQ(rt::CStr(Value("SELECT Retail & '|' & [Quantity in Stock] & '|' & Assembly FROM Inventory "
                             "WHERE [Item Number]='A1'")),
              "16000|6|-1");
    EXPECT_EQ(rt::CStr(Value("SELECT [Quantity] FROM [Inventory Assembly] WHERE [Assembly Item Number]='C1'")), "2");
    EXPECT_EQ(Count("[Inventory Assembly] WHERE [Item Number]='A1'"), 2);
    EXPECT_FLOAT_EQ(rt::CSng(Value("SELECT [Quantity Received] FROM [Inventory Products] WHERE [Item Number]='A1'")),
                    6);
}

// Letters in a component's Qty and a price below zero are refused before
// anything is stored; the form stays open with what was typed.
TEST_F(InventoryFormTest, LettersInAComponentsQtyOrANegativePriceOrADiscountAbove100AreRefused) {
    struct Case {
        const char* qty;
        const char* cost;
        const char* retail;
        const char* disc;
        const char* message;
    };
    const Case cases[] = {
        {"dua", "9000", "15000", "0", "Qty barang paket: \"dua\" bukan angka."},
        {"1,5", "9000", "15000", "0",
         "Qty barang paket: \"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara "
         "kelompok tiga angka (1,500)."},
        {"2", "-1", "15000", "0", "Jumlah tidak boleh kurang dari 0."},
        {"2", "9000", "-5000", "0", "Jumlah tidak boleh kurang dari 0."},
        // A discount never takes more than the price.
        {"2", "9000", "15000", "150", "Discount paling besar 100 %."},
        {"2", "9000", "15000", "100.5", "Discount paling besar 100 %."},
    };
    for (const Case& c : cases) {
        rec_->Clear();
        frmInventory f;
        ASSERT_TRUE(f.PrepareDisplay("A1"));
        Show(f);
        auto* dg = ui::Find<QTableWidget>(&f, "dgItem");
        TypeCell(dg, 0, 0, c.qty);
        Type(f, "txtBeli", c.cost);
        Type(f, "txtJual", c.retail);
        Type(f, "txtDisc", c.disc);
        QTest::keyClick(&f, Qt::Key_F12);
        ASSERT_EQ(rec_->Count(), 1u) << c.message;
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dg->item(0, 0)->text().toStdString(), c.qty);
        EXPECT_EQ(rt::CStr(Value("SELECT Retail & '|' & Cost FROM Inventory WHERE [Item Number]='A1'")), "15000|9000");
        EXPECT_EQ(rt::CStr(Value("SELECT [Quantity] FROM [Inventory Assembly] WHERE [Item Number]='A1'")), "1");
        EXPECT_EQ(Count("[Inventory Products]"), 0);
    }
}

// A package part's quantity is above 0: -1, 0 or an emptied cell, in the
// part already stored or in a part just added, is refused naming the part,
// and nothing of the item is stored (a sale would give the part's stock
// back).
TEST_F(InventoryFormTest, APartsQtyOfZeroOrLessOrNoneIsRefusedNamingThePart) {
    frmInventory f;
    ASSERT_TRUE(f.PrepareDisplay("A1"));
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dgItem");
    TypeCell(dg, 1, 1, "C2");
    TypeCell(dg, 1, 0, "1");
    Type(f, "txtJual", "16000");
    // Types into a part's Qty cell and leaves it with Tab ("" empties it).
    const auto typeQty = [&](int row, const char* qty) {
        dg->setCurrentCell(row, 0);
        dg->edit(dg->model()->index(row, 0));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : dg->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, qty);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    struct Case {
        int row;
        const char* qty;
        const char* part;
    };
    const Case cases[] = {{0, "-1", "C1"}, {0, "0", "C1"}, {0, "", "C1"}, {1, "-1", "C2"}, {1, "0", "C2"}};
    for (const Case& c : cases) {
        rec_->Clear();
        typeQty(c.row, c.qty);
        QTest::keyClick(&f, Qt::Key_F12);
        ASSERT_EQ(rec_->Count(), 1u) << c.part << " " << c.qty;
        EXPECT_EQ(rec_->Last().prompt, std::string("Qty barang paket ") + c.part + " harus lebih dari 0.");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(rt::CStr(Value("SELECT Retail FROM Inventory WHERE [Item Number]='A1'")), "15000");
        EXPECT_EQ(rt::CStr(Value("SELECT [Quantity] FROM [Inventory Assembly] WHERE [Item Number]='A1'")), "1");
        EXPECT_EQ(Count("[Inventory Assembly] WHERE [Item Number]='A1'"), 1);
        EXPECT_EQ(Count("[Inventory Products]"), 0);
        typeQty(c.row, "1");
    }
    // Put right, the package is stored.
    rec_->Clear();
    typeQty(0, "0.5");
    EXPECT_TRUE(f.Save());
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    EXPECT_EQ(rt::CStr(Value("SELECT [Quantity] FROM [Inventory Assembly] WHERE [Assembly Item Number]='C1'")), "0.5");
    EXPECT_EQ(Count("[Inventory Assembly] WHERE [Item Number]='A1'"), 2);
}

TEST_F(InventoryFormTest, AFailureUndoesTheWholeSaveAndKeepsTheForm) {
    FailWrites("INSERT", "Inventory Assembly");
    frmInventory f;
    ASSERT_TRUE(f.PrepareDisplay("A1"));
    Show(f);
    auto* dg = ui::Find<QTableWidget>(&f, "dgItem");
    TypeCell(dg, 1, 0, "1");
    TypeCell(dg, 1, 1, "C2");
    Type(f, "txtJual", "17000");
    EXPECT_FALSE(f.Save());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Box(f, "txtJual")->text(), "17000");
    EXPECT_EQ(rt::CStr(Value("SELECT Retail FROM Inventory WHERE [Item Number]='A1'")), "15000");
    EXPECT_EQ(Count("[Inventory Products]"), 0);
    EXPECT_EQ(Count("[Inventory Assembly]"), 1);
}

TEST_F(InventoryFormTest, DisplayOfNoItemAndDeleteKeepsComponents) {
    frmInventory f;
    EXPECT_FALSE(f.PrepareDisplay(""));
    EXPECT_EQ(rec_->Count(), 0u);
    EXPECT_FALSE(f.PrepareDisplay("ZZ"));
    EXPECT_EQ(rec_->Last().prompt, "Tidak ada kode stock !");

    rec_->QueueAnswer(win::vbNo);
    f.Delete(std::string("A1"));
    EXPECT_EQ(Count("Inventory WHERE [Item Number]='A1'"), 1);
    rec_->QueueAnswer(win::vbYes);
    f.Delete(std::string("A1"));
    EXPECT_EQ(Count("Inventory WHERE [Item Number]='A1'"), 0);
    EXPECT_EQ(Count("[Inventory Assembly] WHERE [Item Number]='A1'"), 1);
    EXPECT_EQ(rec_->Last().prompt, "Data terhapus, tolong di refresh ");
}

TEST_F(InventoryFormTest, TheBrowseWindowFindsItsOperationsByName) {
    frmInventory f;
    for (const char* op : {"Tambah()", "Display(QString)", "Delete(QString)", "Hapus(QString)"})
        EXPECT_GE(f.metaObject()->indexOfMethod(op), 0) << op;
    QMetaObject::invokeMethod(&f, "Hapus", Q_ARG(QString, "A1"));
    EXPECT_EQ(rec_->Last().prompt, "Hapus A1");
}
