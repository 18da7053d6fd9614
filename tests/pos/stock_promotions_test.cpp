// The promotions editor and its tables: a new promotion of each kind, the
// check of items already in another promotion (qry_CheckItem), the
// refusals, the free items, delete, and the save done whole or not at all.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/runtime/Clock.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/stock/PromotionStore.h"
#include "pos/shell/stock/frmPromosiItem.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/store/ItemEntry.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/StockFixture.h"
#include "tests/support/StateWait.h"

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
    EXPECT_EQ(rec_->Last().prompt, "\"tiga\" bukan angka.");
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
    rec_->Clear();
    QTest::mouseClick(W<QPushButton>(f, "cmdSimpan"), Qt::LeftButton);
    // One box in the form's words; the database's own in the log.
    ASSERT_EQ(rec_->Count(), 1u) << rec_->Last().prompt;
    EXPECT_NE(rec_->Last().prompt.find("Data tidak bisa disimpan"), std::string::npos) << rec_->Last().prompt;
    EXPECT_EQ(rec_->Last().prompt.find("injected failure"), std::string::npos) << rec_->Last().prompt;
    EXPECT_NE(ReadFile(modError::LogFilePath()).find("injected failure"), std::string::npos);
    for (const char* t : {"Promosi_Disc", "Promosi_Item"}) EXPECT_EQ(Count(t), 0) << t;
    EXPECT_TRUE(f.mbAddNewFlag);  // still in edit mode with what was typed
    EXPECT_EQ(W(f, "txtNama")->text(), "P9");
}

namespace {

// A box of the promotion form and how it reads its number.
enum class Reads { Percent, Amount, Quantity };
struct PromotionBox {
    const char* name;
    Reads reads;
};
// A new promotion of a kind (its type list set to `type` where it has one)
// and the boxes of that kind.
struct PromotionKind {
    int kind;
    const char* typeList;
    int type;
    std::vector<PromotionBox> boxes;
};

std::string Refusal(Reads reads, const std::string& typed) {
    const std::string unclear =
        "\"1,5\" bukan angka yang jelas: pakai titik untuk desimal (1.5), koma hanya di antara kelompok tiga angka "
        "(1,500).";
    if (typed == "-1")
        return reads == Reads::Percent  ? "Persen tidak boleh kurang dari 0."
               : reads == Reads::Amount ? "Jumlah tidak boleh kurang dari 0."
                                        : "Qty tidak boleh kurang dari 0.";
    if (typed == "abc") return "\"abc\" bukan angka.";
    if (typed.empty()) return "Nilai tidak boleh kosong: isi 0 bila tidak ada.";
    if (typed == "1,5") return unclear;
    if (typed == "100.5") return "Discount paling besar 100 %.";
    if (reads == Reads::Percent && typed != "99999999999999")
        return "Discount tidak bisa disimpan setepat itu: persen paling banyak 4 angka di belakang titik.";
    return reads == Reads::Amount ? "Angka terlalu besar untuk disimpan." : "Angka terlalu besar.";
}

}  // namespace

// Every number box of a new promotion of each kind, opened from the sale
// screen's menu: a number is stored as typed, a discount as its fraction
// (1.5 is 1.5 %); a negative, letters, an empty box, "1,5", a number past
// what is stored, a discount above 100 % or past four places of a percent
// are refused with the reason, the box keeps the text, and nothing is stored.
TEST_F(PromotionTest, EachNumberBoxTakesItsNumberOrSaysWhyNot) {
    const PromotionKind kinds[] = {
        {1, "cboType", 1, {{"txtNilai", Reads::Percent}}},
        {1, "cboType", 0, {{"txtNilai", Reads::Amount}}},
        {2, nullptr, 0, {{"txtQty", Reads::Quantity}, {"txtExtraQty", Reads::Quantity}}},
        {3, "cboType1", 1, {{"txtMinQty", Reads::Quantity}, {"txtRange", Reads::Percent}}},
        {3, "cboType1", 0, {{"txtMinQty", Reads::Quantity}, {"txtRange", Reads::Amount}}},
        {4, nullptr, 0, {{"txtPrice", Reads::Amount}}},
    };
    std::vector<std::string> failures;
    FormDriver drive;
    drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
    drive.When("frmPromosiItem",
               [](QWidget* w) { QTimer::singleShot(30, [w] { ui::Find<QPushButton>(w, "cmdTambah")->click(); }); });
    int n = 0;
    for (const PromotionKind& k : kinds) {
        const std::string code = "P" + std::to_string(++n);
        const bool last = n == static_cast<int>(std::size(kinds));
        drive.When("frmPromosi", [&k](QWidget* w) {
            auto* option = ui::Find<QRadioButton>(w, ("optKind" + std::to_string(k.kind)).c_str());
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
            QTest::keyClick(option, Qt::Key_Return);
        });
        drive.When("frmPromosiItem", [&, code, last](QWidget* form) {
            auto* f = static_cast<frmPromosiItem*>(form);
            Type(*f, "txtNama", code.c_str());
            if (k.typeList) ui::Find<QComboBox>(form, k.typeList)->setCurrentIndex(k.type);
            for (const PromotionBox& b : k.boxes) Type(*f, b.name, "1.5");
            for (const PromotionBox& b : k.boxes) {
                for (const char* typed :
                     {"-1", "abc", "", "1,5", "99999999999999", "100.5", "9.99999", "39.99999", "1.000001"}) {
                    const bool percentOnly = std::string(typed).find('.') != std::string::npos;
                    if (percentOnly && b.reads != Reads::Percent) continue;
                    rec_->Clear();
                    QLineEdit* box = W(*f, b.name);
                    Type(*f, b.name, typed);
                    formkeys::Press(form, "cmdSimpan");
                    if (rec_->Count() != 1 || rec_->Last().prompt != Refusal(b.reads, typed) || box->text() != typed ||
                        form->focusWidget() != box || Count("Promosi_Disc WHERE Promosi_Code='" + code + "'") != 0)
                        failures.push_back(code + " " + b.name + " \"" + typed +
                                           "\": " + (rec_->Count() ? rec_->Last().prompt : "<no message>"));
                }
                Type(*f, b.name, "1.5");
            }
            formkeys::Press(form, "cmdSimpan");
            QTimer::singleShot(
                30, [form, last] { ui::Find<QPushButton>(form, last ? "cmdKeluar" : "cmdTambah")->click(); });
        });
    }
    frmPos pos;
    pos.show();
    QAction* action = pos.Menu("mnSet2")->findChild<QAction*>("mnPromo");
    ASSERT_NE(action, nullptr);
    QTimer::singleShot(0, action, &QAction::trigger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.Done() && !FormDriver::Find("frmPromosiItem"); },
                                testsupport::kStateWaitMs));
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(rt::CStr(Value("SELECT COUNT(*) FROM Promosi_Disc WHERE nilai=1.5")), "4");
    EXPECT_EQ(rt::CStr(Value("SELECT COUNT(*) FROM Promosi_Disc WHERE nilai=0.015")), "2");  // the two discounts
    EXPECT_EQ(rt::CStr(Value("SELECT COUNT(*) FROM Promosi_Disc WHERE qty=1.5")), "3");
}
