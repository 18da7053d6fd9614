// The promotions editor and its tables: a new promotion of each kind, the
// check of items already in another promotion (qry_CheckItem), the
// refusals, the free items, delete, and the save done whole or not at all.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/runtime/Clock.h"
#include "pos/shell/stock/PromotionStore.h"
#include "pos/shell/stock/frmPromosiItem.h"
#include "pos/till/store/ItemEntry.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/StockFixture.h"

class PromotionTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        rt::SetClock(rt::DateTime(rt::DateSerial(2026, 3, 7).serial + rt::TimeSerial(9, 0, 0).serial));
        AddCategory("MKN", "Makanan");
        AddItem("A1", "Nasi", 1, 1, 0, "Makanan");
        AddItem("A2", "Mie", 1, 1, 0, "Makanan");
        AddItem("A3", "Sate", 1, 1, 0, "Makanan");
        AddItem("B1", "Teh", 1, 1, 0, "Minuman");
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        StockFixture::TearDown();
    }
    template <class T = QLineEdit>
    T* W(frmPromosiItem& f, const char* name) {
        return ui::Find<T>(&f, name);
    }
    void Type(frmPromosiItem& f, const char* name, const char* text) {
        QLineEdit* b = W(f, name);
        b->clear();
        QTest::keyClicks(b, text);
    }
    // A new promotion of the kind, its items typed in one by one.
    void Begin(frmPromosiItem& f, int kind, const char* code, std::initializer_list<const char*> items) {
        f.BeginNew(kind);
        Type(f, "txtNama", code);
        Type(f, "txtDesc", "Promo");
        for (const char* item : items) {
            Type(f, "txtItem", item);
            f.cmdAddItem_Click();
        }
    }
    std::vector<std::string> Texts(QListWidget* l) {
        std::vector<std::string> v;
        for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
        return v;
    }
};

TEST_F(PromotionTest, ANewRegularPromotionChosenAndSaved) {
    frmPromosiItem f;
    Show(f);
    EXPECT_FALSE(W<QPushButton>(f, "cmdSimpan")->isVisible());
    FormDriver drive;
    drive.When("frmPromosi", [](QWidget* w) {
        QTest::mouseClick(ui::Find<QRadioButton>(w, "optKind1"), Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Return);
    });
    f.cmdTambah_Click();
    EXPECT_TRUE(f.mbAddNewFlag);
    auto* tabs = W<QTabWidget>(f, "SSTab1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_EQ(W<QDateTimeEdit>(f, "dtpStart")->dateTime(), QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
    Type(f, "txtNama", "P1");
    Type(f, "txtDesc", "Diskon Nasi");
    W<QComboBox>(f, "cboType")->setCurrentIndex(1);
    Type(f, "txtNilai", "0.1");
    Type(f, "txtItem", "A1");
    f.cmdAddItem_Click();
    Type(f, "txtItem", "ZZ");
    f.cmdAddItem_Click();
    EXPECT_EQ(rec_->Last().prompt, "Item Tidak Terdaftar");
    EXPECT_TRUE(f.cmdSimpan_Click());
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    EXPECT_EQ(rt::CStr(Value("SELECT Description & '|' & Category & '|' & Tipe & '|' & nilai & '|' & isSameItem "
                             "FROM Promosi_Disc WHERE Promosi_Code='P1'")),
              "Diskon Nasi|1|2|0.1|0");
    EXPECT_EQ(Count("Promosi_Item WHERE Promosi_Code='P1' AND [Item Number]='A1' AND Description='Nasi'"), 1);
    EXPECT_FALSE(f.mbAddNewFlag);
    EXPECT_TRUE(W<QPushButton>(f, "cmdTambah")->isVisible());
}

// The till takes a promotion while the present moment lies between its
// start and its end: the dates a new promotion starts with hold the whole of
// today, and a period that holds no moment is refused with a message.
TEST_F(PromotionTest, TheDatesANewPromotionStartsWithHoldTodayAndAnEmptyPeriodIsRefused) {
    frmPromosiItem f;
    Show(f);
    FormDriver drive;
    drive.When("frmPromosi", [](QWidget* w) {
        QTest::mouseClick(ui::Find<QRadioButton>(w, "optKind4"), Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(W<QPushButton>(f, "cmdTambah"), Qt::LeftButton);
    ASSERT_TRUE(drive.Done());
    Type(f, "txtNama", "P1");
    Type(f, "txtDesc", "Nasi murah");
    Type(f, "txtPrice", "900");
    Type(f, "txtItem", "A1");
    QTest::mouseClick(W<QPushButton>(f, "cmdAddItem"), Qt::LeftButton);

    // The end moved before the start: nothing is stored, the form stays.
    auto* finish = W<QDateTimeEdit>(f, "dtpFinish");
    const QDateTime filledIn = finish->dateTime();
    finish->setDateTime(W<QDateTimeEdit>(f, "dtpStart")->dateTime().addSecs(-60));
    QTest::mouseClick(W<QPushButton>(f, "cmdSimpan"), Qt::LeftButton);
    EXPECT_EQ(rec_->Last().prompt, "Periode promosi kosong: Tgl. berakhir harus sesudah Tgl. mulai !");
    EXPECT_EQ(Count("Promosi_Disc"), 0);
    EXPECT_TRUE(W<QPushButton>(f, "cmdSimpan")->isVisible());

    finish->setDateTime(filledIn);
    QTest::mouseClick(W<QPushButton>(f, "cmdSimpan"), Qt::LeftButton);
    EXPECT_EQ(rec_->Last().prompt, "Data sudah tersimpan");
    till::ItemEntryLookup lookup(gAdoConnection);
    for (const auto& [h, m, s] : {std::tuple{0, 0, 0}, {9, 0, 0}, {23, 59, 59}}) {
        const rt::DateTime at(rt::DateSerial(2026, 3, 7).serial + rt::TimeSerial(h, m, s).serial);
        const auto item = lookup.Find("A1", at);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->promotion) << h << ":" << m;
    }
    EXPECT_FALSE(lookup.Find("A1", rt::DateTime(rt::DateSerial(2026, 3, 8).serial))->promotion);
}

TEST_F(PromotionTest, AnItemOfAnotherPromotionStopsTheSave) {
    frmPromosiItem f;
    Begin(f, 4, "P1", {"A1", "A2"});
    Type(f, "txtPrice", "5000");
    ASSERT_TRUE(f.cmdSimpan_Click());
    Begin(f, 4, "P2", {"A3", "A2"});
    Type(f, "txtPrice", "4000");
    EXPECT_FALSE(f.cmdSimpan_Click());
    EXPECT_EQ(rec_->Last().prompt, "Item #= A2 termasuk Promosi Code P1 !");
    EXPECT_EQ(Count("Promosi_Disc WHERE Promosi_Code='P2'"), 0);
    EXPECT_EQ(Count("Promosi_Item WHERE Promosi_Code='P2'"), 0);

    // The first promotion edited again: its own items are no conflict.
    f.cmdBatal_Click();
    Type(f, "txtNama", "P1");
    f.LoadPromotion("P1");
    EXPECT_EQ(Texts(W<QListWidget>(f, "List2")).size(), 2u);
    f.cmdUbah_Click();
    EXPECT_FALSE(W(f, "txtNama")->isEnabled());
    Type(f, "txtPrice", "5500");
    EXPECT_TRUE(f.cmdSimpan_Click());
    EXPECT_EQ(rt::CDbl(Value("SELECT nilai FROM Promosi_Disc WHERE Promosi_Code='P1'")), 5500);
}

TEST_F(PromotionTest, RefusalsOfCodeAndNumbers) {
    frmPromosiItem f;
    Begin(f, 3, "", {"A1"});
    Type(f, "txtMinQty", "3");
    Type(f, "txtRange", "500");
    EXPECT_FALSE(f.cmdSimpan_Click());
    EXPECT_EQ(rec_->Last().prompt, "Kode Promosi tidak boleh kosong!");
    Type(f, "txtNama", "P1");
    Type(f, "txtMinQty", "tiga");
    EXPECT_FALSE(f.cmdSimpan_Click());
    EXPECT_EQ(rec_->Last().prompt, "Nilai harus berupa angka !");
    Type(f, "txtMinQty", "3");
    ASSERT_TRUE(f.cmdSimpan_Click());
    Begin(f, 1, "P1", {});
    Type(f, "txtNilai", "100");
    EXPECT_FALSE(f.cmdSimpan_Click());
    EXPECT_EQ(rec_->Last().prompt, "Kode Promosi sudah ada, tidak bisa diteruskan !");
    EXPECT_EQ(Count("Promosi_Disc"), 1);
    EXPECT_EQ(rt::CStr(Value("SELECT Category & '|' & qty & '|' & nilai FROM Promosi_Disc")), "3|3|500");
}

TEST_F(PromotionTest, ExtraItemsOnceEachRemovedAtOnceAndNotWrittenForTheSameItem) {
    frmPromosiItem f;
    Begin(f, 2, "X1", {"A1"});
    Type(f, "txtQty", "2");
    Type(f, "txtExtraQty", "1");
    auto* list3 = W<QListWidget>(f, "List3");
    list3->addItem(QString::fromStdString(PromotionStore::Entry({"B1", "Teh"})));
    list3->addItem(QString::fromStdString(PromotionStore::Entry({"A3", "Sate"})));
    ASSERT_TRUE(f.cmdSimpan_Click());
    f.cmdUbah_Click();
    ASSERT_TRUE(f.cmdSimpan_Click());  // saved twice: each free item once
    EXPECT_EQ(Count("Promosi_Extra_Item WHERE Promosi_Code='X1'"), 2);
    f.cmdUbah_Click();
    list3->item(0)->setSelected(true);
    f.cmdRemoveXtraItem_Click();
    f.cmdBatal_Click();  // the removal stands
    EXPECT_EQ(Count("Promosi_Extra_Item WHERE Promosi_Code='X1'"), 1);

    Begin(f, 2, "X2", {"A2"});
    Type(f, "txtQty", "2");
    Type(f, "txtExtraQty", "1");
    W<QCheckBox>(f, "isSameItem")->setChecked(true);
    list3->addItem(QString::fromStdString(PromotionStore::Entry({"B1", "Teh"})));
    ASSERT_TRUE(f.cmdSimpan_Click());
    EXPECT_EQ(Count("Promosi_Extra_Item WHERE Promosi_Code='X2'"), 0);
    EXPECT_EQ(rt::CLng(Value("SELECT isSameItem FROM Promosi_Disc WHERE Promosi_Code='X2'")), 1);
}

TEST_F(PromotionTest, MovingItemsAndTheCategoryFilter) {
    frmPromosiItem f;
    f.BeginNew(1);
    f.cmdSearchCat_Click();  // "[ALL]"
    auto* list1 = W<QListWidget>(f, "List1");
    auto* list2 = W<QListWidget>(f, "List2");
    EXPECT_EQ(list1->count(), 4);
    auto* cat = W<QComboBox>(f, "cboCategory");
    cat->setCurrentIndex(cat->findText("Makanan"));
    f.cmdSearchCat_Click();
    ASSERT_EQ(list1->count(), 3);
    for (int i = 0; i < 3; ++i) list1->item(i)->setSelected(true);
    f.MoveItems(list1, list2, false);
    EXPECT_EQ(Texts(list2), (std::vector<std::string>{"A3\t  Sate", "A2\t  Mie", "A1\t  Nasi"}));
    EXPECT_EQ(list1->count(), 0);
    f.MoveItems(list2, list1, true);
    EXPECT_EQ(list2->count(), 0);
}

// The category filter finds the items stored under the category's code as
// well as those stored under its name, as the price manager does; a
// category without a code finds its items by name.
TEST_F(PromotionTest, TheCategoryFilterMatchesTheCodeOrTheName) {
    AddItem("K1", "Kue", 1, 1, 0, "MKN");
    AddItem("K2", "Kopi", 1, 1, 0, "mnm");
    AddCategory("MNM", "Minuman");
    Exec("INSERT INTO [Inventory Categories] ([Category]) VALUES ('Lain')");
    AddItem("L1", "Lilin", 1, 1, 0, "Lain");
    frmPromosiItem f;
    f.BeginNew(1);
    auto* cat = W<QComboBox>(f, "cboCategory");
    auto* list1 = W<QListWidget>(f, "List1");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Makanan", {"A1", "A2", "A3", "K1"}},
        {"Minuman", {"B1", "K2"}},
        {"Lain", {"L1"}},
    };
    for (const auto& [name, codes] : cases) {
        cat->setFocus();
        while (cat->currentText() != name && cat->currentIndex() < cat->count() - 1) QTest::keyClick(cat, Qt::Key_Down);
        ASSERT_EQ(cat->currentText().toStdString(), name);
        W<QPushButton>(f, "cmdSearchCat")->click();
        std::vector<std::string> listed;
        for (const std::string& entry : Texts(list1)) listed.push_back(entry.substr(0, entry.find('\t')));
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, codes) << name;
        cat->setCurrentIndex(0);
    }
}

TEST_F(PromotionTest, DeleteRemovesAllThreeTablesAndAFailedSaveWritesNothing) {
    frmPromosiItem f;
    Begin(f, 2, "X1", {"A1"});
    Type(f, "txtQty", "2");
    Type(f, "txtExtraQty", "1");
    W<QListWidget>(f, "List3")->addItem(QString::fromStdString(PromotionStore::Entry({"B1", "Teh"})));
    ASSERT_TRUE(f.cmdSimpan_Click());
    f.cmdHapus_Click();
    for (const char* t : {"Promosi_Disc", "Promosi_Item", "Promosi_Extra_Item"}) EXPECT_EQ(Count(t), 0) << t;

    FailWrites("INSERT", "Promosi_Item", "NEW.[Item Number]='A2'");
    Begin(f, 4, "P9", {"A1", "A2"});
    Type(f, "txtPrice", "100");
    EXPECT_FALSE(f.cmdSimpan_Click());
    for (const char* t : {"Promosi_Disc", "Promosi_Item"}) EXPECT_EQ(Count(t), 0) << t;
    EXPECT_TRUE(f.mbAddNewFlag);  // still in edit mode with what was typed
    EXPECT_EQ(W(f, "txtNama")->text(), "P9");
}
