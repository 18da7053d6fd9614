/*
 * Edits promotions on a single form that is either in browse mode or in edit mode. A promotion
 * comes in through the picker and LoadPromotion, or starts blank through BeginNew; cmdSimpan_Click
 * gathers the boxes and lists into a PromotionStore::Promotion and stores it. The kind is held
 * nowhere but in the current tab, whose index is the kind less one. mbAddNewFlag and editFlag_
 * tell a new promotion from a changed one, and both fall when a save succeeds or the edit is
 * cancelled. Items live in the lists as plain text, written by PromotionStore::Entry and read back
 * by FromEntry.
 */
#include "pos/shell/stock/frmPromosiItem.h"

#include "core/items/Inventory.h"
#include "platform/ado/Error.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/CategoryItems.h"
#include "pos/shell/stock/PromotionStore.h"
#include "pos/shell/stock/StockFormKit.h"
#include "pos/shell/stock/frmPromosi.h"

namespace {
using StockFormKit::Plain;
using ui::Q;
using ui::S;

using ui::FromQt;
using ui::ToQt;

// The caption starts at x and the box 84 further right, so a field at 12 has its box at 96. Just
// the box is returned; the parent owns both.
QLineEdit* Field(QWidget* parent, const QString& caption, const char* name, int x, int y, int w = 100) {
    ui::Label(parent, caption, QRect(x, y, 80, 24));
    return ui::Box(parent, name, QRect(x + 84, y, w, 24));
}

// The number beside each caption is the value stored as `tipe`. Loading finds the entry by it,
// saving reads it back, and BoxValue takes 2 to mean a percent, so captions may change but these
// numbers may not.
QComboBox* TypeList(QWidget* parent, const char* name, int x, int y) {
    ui::Label(parent, "Jenis Potongan", QRect(x, y, 100, 24));
    auto* cbo = ui::Make<QComboBox>(parent, name, QRect(x + 104, y, 120, 24));
    cbo->addItem("Nominal", 1);
    cbo->addItem("Discount", 2);
    return cbo;
}

// Extended selection lets several entries be marked at once, which MoveItems and
// cmdRemoveXtraItem_Click then handle in one pass.
QListWidget* ListBox(QWidget* parent, const char* name, const QRect& r) {
    auto* list = ui::Make<QListWidget>(parent, name, r);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}
}  // namespace

// Widgets are created first, then the categories are read, and SetBrowseMode comes last because it
// uses the buttons, boxes and lists through their member pointers.
frmPromosiItem::frmPromosiItem(QWidget* parent) : QDialog(parent) {
    Image1 =
        StockFormKit::SkinnedToolWindow(this, "frmPromosiItem", "Pengaturan Barang-barang promosi.", QSize(760, 600));

    // The command row.
    struct Cmd {
        // Points at the member that is to receive the button, so the loop below can both create
        // the button and store it.
        QPushButton** button;
        const char* name;
        const char* caption;
        std::function<void()> run;
    };
    const Cmd cmds[] = {{&cmdTambah, "cmdTambah", "&Tambah", [this] { cmdTambah_Click(); }},
                        {&cmdHapus, "cmdHapus", "Hapus", [this] { cmdHapus_Click(); }},
                        {&cmdUbah, "cmdUbah", "&Ubah", [this] { cmdUbah_Click(); }},
                        {&cmdBatal, "cmdBatal", "Batal", [this] { cmdBatal_Click(); }},
                        {&cmdSimpan, "cmdSimpan", "&Simpan", [this] { cmdSimpan_Click(); }},
                        {&cmdKeluar, "cmdKeluar", "&Keluar", [this] { close(); }}};
    // Each button is 100 wide with a gap of 6, which puts the six at 12, 118, 224, 330, 436 and
    // 542. cmdSimpan then moves to 12 and cmdBatal to 118, and SetBrowseMode never shows both
    // users of a place together.
    int x = 12;
    for (const Cmd& c : cmds) {
        *c.button = ui::Button(this, c.name, c.caption, QRect(x, 10, 100, 30), c.run);
        x += 106;
    }
    // Edit mode shows its two buttons where browse mode's first two stand.
    cmdSimpan->move(cmdTambah->pos());
    cmdBatal->move(cmdHapus->pos());

    txtNama = Field(this, "Kode:", "txtNama", 12, 52, 140);
    cmdSearchPromo =
        ui::Button(this, "cmdSearchPromo", "...", QRect(242, 52, 30, 24), [this] { cmdSearchPromo_Click(); });
    txtDesc = Field(this, "Nama:", "txtDesc", 12, 82, 300);
    ui::Label(this, "Tgl. Mulai:", QRect(420, 52, 90, 24));
    dtpStart = ui::Make<QDateTimeEdit>(this, "dtpStart", QRect(514, 52, 170, 24));
    ui::Label(this, "Tgl. berakhir:", QRect(420, 82, 90, 24));
    dtpFinish = ui::Make<QDateTimeEdit>(this, "dtpFinish", QRect(514, 82, 170, 24));
    for (QDateTimeEdit* d : {dtpStart, dtpFinish}) {
        d->setDisplayFormat("dd MMM yyyy HH:mm");
        d->setCalendarPopup(true);
    }

    SSTab1 = ui::Make<QTabWidget>(this, "SSTab1", QRect(12, 116, 736, 150));
    auto* tabRegular = new QWidget;
    cboType = TypeList(tabRegular, "cboType", 10, 12);
    txtNilai = Field(tabRegular, "Nilai:", "txtNilai", 10, 44, 120);
    auto* tabExtra = new QWidget;
    txtQty = Field(tabExtra, "Qty:", "txtQty", 10, 12, 80);
    txtExtraQty = Field(tabExtra, "Extra Qty:", "txtExtraQty", 10, 44, 80);
    isSameItem = new QCheckBox("Item Yang Sama", tabExtra);
    isSameItem->setObjectName("isSameItem");
    isSameItem->setGeometry(10, 76, 160, 24);
    ui::Label(tabExtra, "Bonus Item", QRect(290, 4, 100, 20));
    List3 = ListBox(tabExtra, "List3", QRect(290, 24, 380, 88));
    cmdAddXtraItem =
        ui::Button(tabExtra, "cmdAddXtraItem", "+", QRect(676, 24, 30, 26), [this] { cmdAddXtraItem_Click(); });
    cmdRemoveXtraItem =
        ui::Button(tabExtra, "cmdRemoveXtraItem", "_", QRect(676, 56, 30, 26), [this] { cmdRemoveXtraItem_Click(); });
    auto* tabRange = new QWidget;
    cboType1 = TypeList(tabRange, "cboType1", 10, 12);
    txtMinQty = Field(tabRange, "Min Qty:", "txtMinQty", 10, 44, 80);
    txtRange = Field(tabRange, "Nilai", "txtRange", 10, 76, 120);
    auto* tabPrice = new QWidget;
    txtPrice = Field(tabPrice, "Set Price", "txtPrice", 10, 12, 120);
    // The order of the tabs is the order of the kinds: kind 1 is tab 0 and kind 4 is tab 3.
    // ShowOnlyTab, LoadPromotion and cmdSimpan_Click all count on it, so a tab moved or put in
    // between would change the kind that is stored.
    SSTab1->addTab(tabRegular, "Regular");
    SSTab1->addTab(tabExtra, "Extra Qty");
    SSTab1->addTab(tabRange, "Range");
    SSTab1->addTab(tabPrice, "Set One Price");
    for (QLineEdit* n : {txtNilai, txtQty, txtExtraQty, txtMinQty, txtRange, txtPrice}) n->setAlignment(Qt::AlignRight);
    // These two boxes are never shown. They are handed to the pickers as the buddy widget, Text1
    // for promotions and Text2 for bonus items, and each callback checks that it got its own.
    Text1 = ui::Box(this, "Text1", QRect(0, 0, 10, 10));
    Text2 = ui::Box(this, "Text2", QRect(0, 0, 10, 10));
    Text1->hide();
    Text2->hide();

    ui::Label(this, "Category", QRect(12, 276, 70, 24));
    cboCategory = ui::Make<QComboBox>(this, "cboCategory", QRect(86, 276, 200, 24));
    cmdSearchCat = ui::Button(this, "cmdSearchCat", "...", QRect(290, 276, 30, 24), [this] { cmdSearchCat_Click(); });
    List1 = ListBox(this, "List1", QRect(12, 306, 320, 240));
    ui::Label(this, "Daftar Item dikenakan Promosi", QRect(428, 280, 300, 22));
    List2 = ListBox(this, "List2", QRect(428, 306, 320, 240));
    const char* moves[] = {">>", ">", "<", "<<"};
    const char* moveNames[] = {"cmdMoveAllRight", "cmdMoveRight", "cmdMoveLeft", "cmdMoveAllLeft"};
    // Buttons 0 and 1 move from List1 to List2, 2 and 3 move back. The outer two, 0 and 3, move
    // the whole list and the inner two just the selection.
    for (int i = 0; i < 4; ++i) {
        cmdMove[i] = ui::Button(this, moveNames[i], moves[i], QRect(350, 340 + i * 40, 60, 30), [this, i] {
            if (i < 2)
                MoveItems(List1, List2, i == 0);
            else
                MoveItems(List2, List1, i == 3);
        });
    }
    // takeItem gives up ownership and addItem takes it on, so the same entry changes lists and
    // nothing is copied or freed.
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { List2->addItem(List1->takeItem(List1->row(it))); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { List1->addItem(List2->takeItem(List2->row(it))); });
    ui::Label(this, "Atau Ketik Kode Item", QRect(428, 556, 130, 24));
    txtItem = ui::Box(this, "txtItem", QRect(562, 556, 140, 24));
    cmdAddItem = ui::Button(this, "cmdAddItem", "+", QRect(708, 556, 40, 24), [this] { cmdAddItem_Click(); });
    connect(txtNama, &QLineEdit::returnPressed, this, [this] { LoadPromotion(S(txtNama)); });
    ui::HighlightOnFocus({txtNama, txtDesc, txtNilai, txtQty, txtExtraQty, txtMinQty, txtRange, txtPrice, txtItem});

    // Load
    cboCategory->addItem("[ALL]");
    // "[ALL]" was added first and must stay at index 0, which cmdSearchCat_Click reads as no
    // category chosen. If the query fails the form still opens with that entry.
    try {
        // Each category's name shown, its code kept beside it: the items are found by either.
        ado::RecordsetPtr rs =
            gAdoConnection->Execute("SELECT Category, Kode FROM [Inventory Categories] ORDER BY Category");
        for (; !rs->EOF_(); rs->MoveNext())
            cboCategory->addItem(Q(rt::CStr(rt::Nz(rs->Fields(0L).Value(), rt::Variant("")))),
                                 Q(rt::CStr(rt::Nz(rs->Fields(1L).Value(), rt::Variant("")))));
        rs->Close();
    } catch (...) {
        modError::ShowError();
    }
    cboCategory->setCurrentIndex(0);
    SetBrowseMode(true);
}

// Defined here, where c_Lov is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
frmPromosiItem::~frmPromosiItem() = default;

// Switches the two sets of command buttons and enables the edit widgets only in edit mode. The
// promotion picker works the other way round, so another promotion cannot be picked over unsaved
// changes. Code that wants a different state for one box, as cmdUbah_Click does for txtNama, must
// set it after this call.
void frmPromosiItem::SetBrowseMode(bool browse) {
    for (QPushButton* b : {cmdTambah, cmdUbah, cmdHapus, cmdKeluar}) b->setVisible(browse);
    for (QPushButton* b : {cmdSimpan, cmdBatal}) b->setVisible(!browse);
    cmdSearchPromo->setEnabled(browse);
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdSearchCat, cmdMove[0], cmdMove[1], cmdMove[2], cmdMove[3], cmdAddXtraItem, cmdRemoveXtraItem, txtNama,
             txtDesc,      dtpStart,   dtpFinish,  cboType,    txtNilai,   txtQty,         txtExtraQty,       cboType1,
             txtMinQty,    txtRange,   txtPrice,   List1,      List2,      cboCategory})
        w->setEnabled(!browse);
}

void frmPromosiItem::ClearFields() {
    txtNama->clear();
    txtDesc->clear();
    // The till takes a promotion while the present moment lies between its
    // start and its end: a new one holds the whole of today.
    const QDateTime today = ToQt(rt::Date());
    dtpStart->setDateTime(today);
    // One second short of a full day: a promotion begun today runs from 00:00:00 to 23:59:59 of
    // the same date.
    dtpFinish->setDateTime(today.addSecs(24 * 60 * 60 - 1));
    cboType->setCurrentIndex(0);
    cboType1->setCurrentIndex(0);
    cboCategory->setCurrentIndex(0);
    for (QLineEdit* b : {txtNilai, txtQty, txtExtraQty, txtMinQty, txtRange, txtPrice}) b->clear();
    // A rate box can hold on to the stored rate behind the percent it shows. It is dropped here so
    // that one promotion's rate is not given back for the next.
    for (QLineEdit* b : {txtNilai, txtRange}) NumberBox::ForgetRate(b);
    List1->clear();
    List2->clear();
    List3->clear();
}

// Disabling the other tabs fixes the kind while a promotion is on the form, since cmdSimpan_Click
// takes the kind from the current tab.
void frmPromosiItem::ShowOnlyTab(int index) {
    for (int i = 0; i < SSTab1->count(); ++i) SSTab1->setTabEnabled(i, i == index);
    SSTab1->setCurrentIndex(index);
}

void frmPromosiItem::cmdTambah_Click() {
    frmPromosi chooser(this);
    chooser.exec();
    // Kind stays 0 when the chooser ends without its button having been pressed, and then nothing
    // begins.
    if (chooser.Kind() > 0) BeginNew(chooser.Kind());
}

// mbAddNewFlag makes cmdSimpan_Click refuse a code that already exists and tells the store that
// the promotion is new. Edit mode has to come before the focus call, because a disabled box cannot
// take the focus.
void frmPromosiItem::BeginNew(int kind) {
    mbAddNewFlag = true;
    ShowOnlyTab(kind - 1);
    SetBrowseMode(false);
    ClearFields();
    txtNama->setEnabled(true);
    txtNama->setFocus();
}

void frmPromosiItem::cmdSearchPromo_Click() {
    // The picker is kept in a member because its callback reads LOV again when the list closes. A
    // new one replaces the one used before, whichever button opened it.
    LOV = std::make_unique<c_Lov>();
    LOV->ConnectionString = gAdoConnection->ConnectionString();
    LOV->RecordSource =
        "SELECT Promosi_Code,Description,Date_From,Date_To,Category FROM [Promosi_Disc] ORDER BY [Promosi_Code]";
    LOV->AfterListClose = [this](QWidget* buddy, const LovResults& results) {
        // A list closed without a pick ends here and leaves the form as it was. The column name
        // read below must be one that RecordSource selects.
        if (!LOV->IsSuccess() || buddy != Text1) return;
        try {
            txtNama->setText(Q(rt::CStr(results.Item("Promosi_Code"))));
            LoadPromotion(S(txtNama));
        } catch (...) {
            // A pick that cannot be read changes nothing.
        }
    };
    LOV->OpenList(Text1);
}

// Clearing comes first because only the boxes of the loaded kind are filled below; values from the
// promotion shown before would otherwise stay in the rest. A code that is not found leaves a blank
// form.
void frmPromosiItem::LoadPromotion(const std::string& code) {
    ClearFields();
    try {
        auto p = PromotionStore::Load(*gAdoConnection, code);
        if (!p) {
            ClearFields();
            return;
        }
        txtNama->setText(Q(p->code));
        txtDesc->setText(Q(p->description));
        dtpStart->setDateTime(ToQt(p->dateFrom));
        dtpFinish->setDateTime(ToQt(p->dateTo));
        isSameItem->setChecked(p->isSameItem);
        // A stored kind outside 1 to 4 has no tab: the tabs stay as they are and the switch fills
        // nothing, while the name, the dates and the items are still shown.
        if (p->kind >= 1 && p->kind <= 4) ShowOnlyTab(p->kind - 1);
        // `nilai` changes its meaning with the kind: the amount or rate for 1 and 3, the extra
        // quantity for 2, the price for 4. `qty` is the quantity for 2 and the minimum for 3.
        // cmdSimpan_Click writes them back by the same scheme, so the two switches must change
        // together.
        switch (p->kind) {
        case 1:
            // The entry is found by its stored number, not by its position in the list.
            cboType->setCurrentIndex(cboType->findData(p->tipe));
            ShowValue(txtNilai, p->tipe, p->nilai);
            break;
        case 2:
            txtQty->setText(Q(Plain(p->qty)));
            txtExtraQty->setText(Q(Plain(p->nilai)));
            for (const auto& x : p->extraItems) List3->addItem(Q(PromotionStore::Entry(x)));
            break;
        case 3:
            cboType1->setCurrentIndex(cboType1->findData(p->tipe));
            txtMinQty->setText(Q(Plain(p->qty)));
            ShowValue(txtRange, p->tipe, p->nilai);
            break;
        case 4: txtPrice->setText(Q(Plain(p->nilai))); break;
        }
        for (const auto& x : p->items) List2->addItem(Q(PromotionStore::Entry(x)));
    } catch (const std::exception&) {
        // The fields filled so far stay; the user is told that the
        // promotion was not read whole before saving it again.
        modError::ShowError();
    }
}

// Needs a promotion on the form. mbAddNewFlag stays false, so the save skips the check for an
// existing code and the store is told that the promotion is not new.
void frmPromosiItem::cmdUbah_Click() {
    if (S(txtNama).empty()) return;
    editFlag_ = true;
    SetBrowseMode(false);
    txtNama->setEnabled(false);  // the code of a stored promotion stays
    txtDesc->setFocus();
}

// Clears the form and does not reload the promotion. With the code box blank, cmdUbah_Click and
// cmdHapus_Click do nothing until another one is picked.
void frmPromosiItem::cmdBatal_Click() {
    SetBrowseMode(true);
    mbAddNewFlag = editFlag_ = false;
    ClearFields();
}

void frmPromosiItem::cmdHapus_Click() {
    const std::string code = S(txtNama);
    if (code.empty()) return;
    try {
        PromotionStore::Delete(*gAdoConnection, code);
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "cmdHapus_Click@frmPromosiItem", rt::Variant());
        // After a failed delete the fields stay, so the promotion is still on the form.
        return;
    }
    ClearFields();
}

void frmPromosiItem::cmdSearchCat_Click() {
    // Only the list of candidates is replaced. Items already moved to List2 stay there, so one
    // promotion can collect items from several categories.
    List1->clear();
    try {
        // A category without a code is found by its name alone.
        std::string category;
        // Index 0 is "[ALL]" and leaves the category blank. For the others the code kept beside
        // the name goes first.
        if (cboCategory->currentIndex() > 0) {
            category = cboCategory->currentData().toString().toStdString();
            if (category.empty()) category = cboCategory->currentText().toStdString();
        }
        ado::RecordsetPtr rs = CategoryItems::Open(*gAdoConnection, "[Item Number], [Description]", category);
        // Nulls become blank text, so an item without a description is still listed.
        for (; !rs->EOF_(); rs->MoveNext())
            List1->addItem(Q(PromotionStore::Entry({rt::CStr(rt::Nz(rs->Fields(0L).Value(), rt::Variant(""))),
                                                    rt::CStr(rt::Nz(rs->Fields(1L).Value(), rt::Variant("")))})));
        rs->Close();
    } catch (...) {
        modError::ShowError();
    }
}

// Going backwards keeps the loop right while entries leave: takeItem(i) shifts only the entries
// after i, which were already visited. Moving all of A, B, C therefore appends C, B, A.
void frmPromosiItem::MoveItems(QListWidget* from, QListWidget* to, bool all) {
    // From the last entry to the first: a block moved together arrives reversed.
    for (int i = from->count() - 1; i >= 0; --i)
        if (all || from->item(i)->isSelected()) to->addItem(from->takeItem(i));
}

void frmPromosiItem::cmdAddItem_Click() {
    const std::string code = S(txtItem);
    tol::Inventory item;
    // The entry joins the code as typed with the description from the inventory. Text put into
    // List2 or List3 has to be made by Entry, since cmdSimpan_Click takes it apart with FromEntry.
    if (item.Load(rt::Variant(code), true))
        List2->addItem(Q(PromotionStore::Entry({code, item.Description()})));
    else
        win::MsgBox("Item Tidak Terdaftar");
}

void frmPromosiItem::cmdAddXtraItem_Click() {
    LOV = std::make_unique<c_Lov>();
    LOV->ConnectionString = gAdoConnection->ConnectionString();
    LOV->RecordSource = "SELECT [Item Number],Description FROM [Inventory] ORDER BY [item number]";
    LOV->AfterListClose = [this](QWidget* buddy, const LovResults& results) {
        // Text2 marks this pick as a bonus item, so it goes to List3 and not to the promotion's
        // own items.
        if (!LOV->IsSuccess() || buddy != Text2) return;
        try {
            List3->addItem(Q(PromotionStore::Entry({rt::CStr(results.Item("Item Number")),
                                                    rt::CStr(rt::Nz(results.Item("Description"), rt::Variant("")))})));
        } catch (...) {
            // A pick that cannot be read changes nothing.
        }
    };
    LOV->OpenList(Text2);
}

void frmPromosiItem::cmdRemoveXtraItem_Click() {
    const std::string code = S(txtNama);
    try {
        // Backwards again, so that removing an entry does not shift those still to be looked at.
        for (int i = List3->count() - 1; i >= 0; --i) {
            if (!List3->item(i)->isSelected()) continue;
            // The code is read before the entry is deleted, as its text goes with it. takeItem
            // hands the entry to the caller, hence the delete.
            const std::string item = PromotionStore::FromEntry(List3->item(i)->text().toStdString()).code;
            delete List3->takeItem(i);
            // An entry added since the last save may have no stored row yet, so the row is looked
            // up before it is deleted.
            if (PromotionStore::ExtraItemExists(*gAdoConnection, item, code))
                PromotionStore::DeleteExtraItem(*gAdoConnection, item, code);
        }
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "cmdRemoveXtraItem_Click@frmPromosiItem", rt::Variant());
    }
}

// True means that the item belongs to another promotion and the save must stop; the user has then
// been told which one. Outside a new or changed promotion it answers false without a message.
bool frmPromosiItem::CheckItemPromotion(const std::string& item, const std::string& code) {
    const std::string other = PromotionStore::OtherPromotionOf(*gAdoConnection, item, code);
    if (other.empty()) return false;
    if (!mbAddNewFlag && !editFlag_) return false;
    win::MsgBox("Item #= " + item + " termasuk Promosi Code " + other + " !", win::vbExclamation, "Info");
    return true;
}

// A discount's rate as stored, shown as a percent and given back as it was
// while left as shown; an amount as it is.
void frmPromosiItem::ShowValue(QLineEdit* box, int tipe, double value) {
    if (tipe == 2)
        NumberBox::ShowRate(box, rt::Variant(value));
    else
        box->setText(Q(Plain(value)));
}

// The box itself decides how its text is read, and an empty result means refused, which keeps a
// refusal apart from a real 0. NumberBox gets the refusal text for an empty box along with the
// value.
std::optional<double> frmPromosiItem::BoxValue(QLineEdit* box) {
    const std::string text = S(box);
    const std::string empty = NumberBox::EmptyRefusal("Nilai");
    const auto discount = [](QComboBox* type) { return type->currentData().toInt() == 2; };
    // This test must come before the next one, which also names txtNilai and txtRange. With
    // cboType1 on "Discount" txtRange is read as a rate; on "Nominal" it falls through and is read
    // as an amount. Each box follows the type list of its own tab.
    if ((box == txtNilai && discount(cboType)) || (box == txtRange && discount(cboType1))) {
        const auto rate = NumberBox::TakeRate(box, "Discount", empty);
        return rate ? std::optional<double>(rate->toDouble()) : std::nullopt;
    }
    if (box == txtNilai || box == txtRange || box == txtPrice) {
        const auto amount = NumberBox::Take(box, till::TypedStoredAmount(text), empty);
        return amount ? std::optional<double>(amount->toDouble()) : std::nullopt;
    }
    // What is left are the quantities: txtQty, txtExtraQty and txtMinQty.
    till::Typed<rt::Exact> qty = till::TypedQuantity(text);
    // Only a number that was read well gets this refusal, so an earlier reason is not overwritten.
    // 0 passes and -1 is refused.
    if (qty.Taken() && qty.value < rt::Exact()) qty.refusal = "Qty tidak boleh kurang dari 0.";
    const auto taken = NumberBox::Take(box, qty, empty);
    return taken ? std::optional<double>(taken->toDouble()) : std::nullopt;
}

// Returns true only once the store has taken the promotion. Each false leaves the form in edit
// mode with its contents. The checks and the reading of the boxes all come before Save, so a
// refusal on the way writes nothing.
bool frmPromosiItem::cmdSimpan_Click() {
    const std::string code = S(txtNama);
    if (code.empty()) {
        win::MsgBox("Kode Promosi tidak boleh kosong!", win::vbExclamation, "Info");
        return false;
    }
    try {
        // Asked for new promotions only; a changed one is expected to be in the store under this
        // code.
        if (mbAddNewFlag && PromotionStore::Exists(*gAdoConnection, code)) {
            win::MsgBox("Kode Promosi sudah ada, tidak bisa diteruskan !", win::vbExclamation, "Info");
            txtNama->setFocus();
            return false;
        }
        // A period that holds no moment would be stored and never be in force.
        if (dtpFinish->dateTime() <= dtpStart->dateTime()) {
            win::MsgBox("Periode promosi kosong: Tgl. berakhir harus sesudah Tgl. mulai !", win::vbExclamation, "Info");
            dtpFinish->setFocus();
            return false;
        }
        PromotionStore::Promotion p;
        p.code = code;
        p.description = S(txtDesc);
        p.dateFrom = FromQt(dtpStart->dateTime());
        p.dateTo = FromQt(dtpFinish->dateTime());
        p.kind = SSTab1->currentIndex() + 1;
        // Each number of the kind, read in the order of the boxes: the first
        // one refused stops the save.
        const auto number = [this](QLineEdit* box, double& into) {
            const std::optional<double> v = BoxValue(box);
            // A refused box leaves the promotion's field untouched, and the caller stops on the
            // false that follows.
            if (v) into = *v;
            return v.has_value();
        };
        switch (p.kind) {
        case 1:
            p.tipe = cboType->currentData().toInt();
            if (!number(txtNilai, p.nilai)) return false;
            break;
        case 2:
            // If the first box is refused the second is not read, so the user gets one message at
            // a time.
            if (!number(txtQty, p.qty) || !number(txtExtraQty, p.nilai)) return false;
            p.isSameItem = isSameItem->isChecked();
            break;
        case 3:
            p.tipe = cboType1->currentData().toInt();
            if (!number(txtMinQty, p.qty) || !number(txtRange, p.nilai)) return false;
            break;
        // Kind 4, the last tab: a single price and no type.
        default:
            if (!number(txtPrice, p.nilai)) return false;
            break;
        }
        // Items are checked one at a time, and the first that belongs to another promotion ends
        // the save.
        for (int i = 0; i < List2->count(); ++i) {
            p.items.push_back(PromotionStore::FromEntry(List2->item(i)->text().toStdString()));
            if (CheckItemPromotion(p.items.back().code, code)) return false;
        }
        // Collected whatever the kind. For kinds other than 2 the list is normally empty, because
        // ClearFields empties it and LoadPromotion fills it for kind 2 alone.
        for (int i = 0; i < List3->count(); ++i)
            p.extraItems.push_back(PromotionStore::FromEntry(List3->item(i)->text().toStdString()));
        PromotionStore::Save(*gAdoConnection, p, mbAddNewFlag);
    } catch (const ado::Error& e) {
        // Nothing was written; the form stays in edit mode with what was
        // typed. One box: the database's own words go to the log.
        modError::ReportFailure(e, "Data tidak bisa disimpan !", "cmdSimpan_Click@frmPromosiItem");
        return false;
    } catch (const rt::Error& e) {
        // Here the error's own description is shown to the user as well as logged, unlike the
        // database errors above.
        modError::LogDetail(e.Number, e.Description, "cmdSimpan_Click@frmPromosiItem", "TOLVANE");
        win::MsgBox("Data tidak bisa disimpan !\n" + e.Description, win::vbCritical, "Info");
        return false;
    }
    // Reached only after Save came back without an error. The fields are not cleared, so
    // cmdUbah_Click can go on with the same promotion at once.
    mbAddNewFlag = editFlag_ = false;
    SetBrowseMode(true);
    win::MsgBox("Data sudah tersimpan", win::vbInformation, "Info");
    return true;
}
