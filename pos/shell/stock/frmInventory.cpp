/*
 * Edits one inventory item together with the parts that make it a package. PrepareNew and
 * PrepareDisplay set modeNew_, which decides whether an existing code is refused or loaded;
 * FillFrom and RebuildComponents then bring the stored values into the boxes and the grid.
 * CheckCode runs when the code box is left, with checkedCode_ stopping repeated checks. Save first
 * tests what was typed, then writes a goods-in line, the item and its parts in one transaction.
 * Deleting a part row, in contrast, reaches the database at once.
 */
#include "pos/shell/stock/frmInventory.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "core/framework/Globals.h"
#include "core/framework/SqlQuote.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryAssembly.h"
#include "core/items/InventoryCategories.h"
#include "core/items/InventoryProducts.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/StockDocument.h"
#include "pos/shell/stock/StockFormKit.h"

namespace {
// Column indexes of the parts grid, in the order of its header labels.
enum PartCol { partQty = 0, partKode = 1, partKet = 2 };
using StockFormKit::Cell;
using StockFormKit::Plain;
using StockFormKit::SetCell;
using ui::Q;
using ui::S;
// The thousands commas are taken out first because Val stops at a character it cannot read:
// "1,250" would give 1 instead of 1250.
double BoxNumber(const QLineEdit* box) { return rt::Val(rt::Replace(S(box), ",", "")); }

// A failed library save inside the item's transaction: the whole save is undone.
struct SaveFailed {};
}  // namespace

frmInventory::frmInventory(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmInventory");
    setWindowTitle("Inventory");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("Kelola file master barang.");

    struct Field {
        const char* caption;
        const char* name;
        QLineEdit** box;
        int y;
    };
    // Each entry holds the address of the member pointer, so the loop below can create the box and
    // store it in the form. The gap between y 68 and 124 is left for the category box.
    const Field left[] = {{"Kode:", "txtKode", &txtKode, 40},
                          {"Keterangan:", "txtDesc", &txtDesc, 68},
                          {"Satuan:", "txtSatuan", &txtSatuan, 124},
                          {"Harga Beli:", "txtBeli", &txtBeli, 152},
                          {"Harga Jual:", "txtJual", &txtJual, 180}};
    for (const Field& f : left) {
        // The description is recognised by the address of its member, not by the box, which does
        // not exist until this line has run.
        ui::Label(picMainSkin, f.caption, QRect(16, f.y, 90, 24));
        *f.box = ui::Box(picMainSkin, f.name, QRect(110, f.y, f.box == &txtDesc ? 330 : 160, 24));
    }
    ui::Label(picMainSkin, "Kategori:", QRect(16, 96, 90, 24));
    txtKategori = new QComboBox(picMainSkin);
    txtKategori->setObjectName("txtKategori");
    // Editable, so that a category not yet in the list can be typed; Save takes the text and not
    // the index.
    txtKategori->setEditable(true);
    txtKategori->setGeometry(110, 96, 220, 24);
    ui::Label(picMainSkin, "Discount:", QRect(300, 124, 70, 24));
    txtDisc = ui::Box(picMainSkin, "txtDisc", QRect(374, 124, 66, 24));
    ui::Label(picMainSkin, "Qty Awal", QRect(300, 152, 70, 24));
    txtQtyAwal = ui::Box(picMainSkin, "txtQtyAwal", QRect(374, 152, 66, 24));
    ui::Label(picMainSkin, "Qty Akhir", QRect(300, 180, 70, 24));
    txtJumlah = ui::Box(picMainSkin, "txtJumlah", QRect(374, 180, 66, 24));
    for (QLineEdit* n : {txtBeli, txtJual, txtQtyAwal, txtJumlah}) n->setAlignment(Qt::AlignRight);
    chkPajak = new QCheckBox("Pajak", picMainSkin);
    chkPajak->setObjectName("chkPajak");
    chkPajak->hide();
    chkAssembly = new QCheckBox("Assembly", picMainSkin);
    chkAssembly->setObjectName("chkAssembly");
    chkAssembly->hide();
    // Must come after the text boxes and the category box are made, since TextColumns hands out
    // their pointers.
    NumberBox::FitToColumns(tol::Inventory::Def(), TextColumns());
    // This hidden box is the anchor the pick list is opened for. The callback in
    // dgItem_ButtonClick recognises it by its object name, so the name must stay the same in both
    // places.
    txtLovKode = ui::Box(picMainSkin, "txtLovKode", QRect(0, 0, 10, 10));
    txtLovKode->setText("X");
    txtLovKode->hide();

    auto* note = ui::Label(picMainSkin,
                           "Dibawah ini adalah daftar barang yang menyusun Paket Menu ini:", QRect(16, 214, 460, 22));
    note->setStyleSheet("color: red;");
    dgItem = new QTableWidget(0, 3, picMainSkin);
    dgItem->setObjectName("dgItem");
    dgItem->setGeometry(16, 238, std::max(width(), 640) - 32, 170);
    dgItem->setHorizontalHeaderLabels({"Qty", "Kode ...", "Keterangan"});
    dgItem->horizontalHeader()->resizeSection(partQty, 60);
    dgItem->horizontalHeader()->resizeSection(partKode, 140);
    dgItem->horizontalHeader()->setStretchLastSection(true);
    dgItem->verticalHeader()->setDefaultSectionSize(22);
    connect(dgItem, &QTableWidget::cellChanged, this, [this](int row, int) {
        // Typing into the new-row line makes it a row and opens another.
        if (!filling_ && row == dgItem->rowCount() - 1) dgItem->setRowCount(row + 2);
    });
    // A double click on the code column opens the item list; on the other columns
    // dgItem_ButtonClick does nothing.
    connect(dgItem, &QTableWidget::cellDoubleClicked, this, [this](int, int column) { dgItem_ButtonClick(column); });

    ui::Button(picMainSkin, "cmdSave", "&S i m p a n - F12", QRect(16, 420, 160, 32), [this] { Save(); });
    ui::Button(picMainSkin, "cmdClose", "&K e l u a r - F3", QRect(std::max(width(), 640) - 176, 420, 160, 32),
               [this] { modEtc::CloseForm(this); });
    ui::HighlightOnFocus({txtKode, txtDesc, txtSatuan, txtBeli, txtJual, txtDisc});
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { Save(); }}, {Qt::Key_F3, [this] { modEtc::CloseForm(this); }}};
    connect(txtKode, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // editingFinished comes on Enter and on loss of focus alike, so CheckCode itself sorts out
    // which of these count.
    connect(txtKode, &QLineEdit::editingFinished, this, &frmInventory::CheckCode);

    // Load. The categories are only the box's choices, read before the list
    // that opens this form: a server out of reach is told by that list, in
    // its one box, not here as well.
    try {
        tol::Globals::QuietConflicts quiet;
        tol::InventoryCategories cat;
        if (auto list = cat.LoadList(""))
            for (int i = 1; i <= list->Count(); ++i) txtKategori->addItem(Q(list->Item(i)->Category()));
    } catch (...) {
        modError::ShowError();
    }
    // A new item starts with the first category instead of an empty one. The zeros below are
    // starting values too; the stock boxes are later locked on them for a new item.
    if (txtKategori->count() > 0) txtKategori->setCurrentIndex(0);
    NumberBox::ShowRate(txtDisc, rt::Variant(0.0));
    txtJual->setText("0");
    txtBeli->setText("0");
    txtQtyAwal->setText("0");
    txtJumlah->setText("0");
    txtSatuan->setText("");
}

// The Kode box loses the focus while the dialog is taken down: no check runs
// on a form that is no more.
frmInventory::~frmInventory() { ui::DisconnectControls(this); }

void frmInventory::keyPressEvent(QKeyEvent* event) {
    // While a cell editor is open it has the focus and not the grid, so Delete then erases a
    // character. With the grid itself focused, the key removes the whole row.
    if (event->key() == Qt::Key_Delete && dgItem->hasFocus()) {
        dgItem_DeleteRow();
        return;
    }
    // Keys the map does not know go on to the base dialog, which keeps its usual handling.
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

// The stock boxes are for display only: stock is moved by documents and sales. With the code box
// empty, RebuildComponents leaves just the new-row line.
void frmInventory::PrepareNew() {
    txtQtyAwal->setEnabled(false);
    txtJumlah->setEnabled(false);
    RebuildComponents();
    modeNew_ = true;
}

void frmInventory::Tambah() {
    PrepareNew();
    exec();
}

// Answers whether there is an item to show, and Display opens the window on that answer alone. An
// empty code is refused silently, an unknown one with a message.
bool frmInventory::PrepareDisplay(const std::string& kode) {
    txtQtyAwal->setEnabled(false);
    txtJumlah->setEnabled(false);
    if (kode.empty()) return false;
    try {
        tol::Inventory item;
        if (!item.Load(rt::Variant(kode))) {
            win::MsgBox("Tidak ada kode stock !", win::vbInformation);
            modeNew_ = true;
            return false;
        }
        modeNew_ = false;
        txtKode->setText(Q(kode));
        // Marks the code as checked, so leaving the box unchanged does not load the item again
        // over what has been typed since.
        checkedCode_ = kode;
        FillFrom(kode, true);
        return true;
    } catch (...) {
        modError::ShowError();
        return false;
    }
}

void frmInventory::Display(const std::string& kode) {
    if (PrepareDisplay(kode)) exec();
}

// The code box must already hold the same code, because RebuildComponents reads the parts by that
// box and not by the argument. An unknown code leaves the form as it was.
void frmInventory::FillFrom(const std::string& kode, bool withAssembly) {
    tol::Inventory item;
    if (!item.Load(rt::Variant(kode))) return;
    txtKategori->setCurrentText(Q(item.Category()));
    txtDesc->setText(Q(item.Description()));
    txtSatuan->setText(Q(item.UnitofMeasure()));
    txtJual->setText(Q(rt::CStr(rt::Variant(item.Retail()))));
    txtBeli->setText(Q(rt::CStr(rt::Variant(item.Cost()))));
    txtJumlah->setText(Q(Plain(item.QuantityinStock())));
    NumberBox::ShowRate(txtDisc, rt::Variant(item.DiscountPercent()));
    chkPajak->setChecked(item.Taxable());
    // Only the first display takes over the stored flag; after a change of code in the box it
    // keeps its state. Save does not read this box but counts the parts.
    if (withAssembly) chkAssembly->setChecked(item.Assembly());
    txtQtyAwal->setText(Q(Plain(item.qty_awal())));
    RebuildComponents();
}

void frmInventory::CheckCode() {
    // Checked when the person goes on to another box of the form (Enter, Tab,
    // a click); not when the form closes or another window takes the focus
    // (a message box, the save's own): the save checks the code in any case.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != this) return;
    const std::string kode = S(txtKode);
    // Leaving the box with the code it had changes nothing (the components
    // being typed stay).
    if (kode == checkedCode_) return;
    // Noted before the lookup, so a refused code brings its message once. Going on with it
    // afterwards is still stopped by Save.
    checkedCode_ = kode;
    tol::Inventory item;
    if (kode.empty() || !item.Load(rt::Variant(kode))) return;  // a new code
    // In edit mode, typing the code of another item switches the form to that item and replaces
    // the values shown.
    if (!modeNew_) {
        FillFrom(kode, false);
        return;
    }
    win::MsgBox("Kode barang sudah ada, tidak bisa diteruskan !", win::vbExclamation);
    txtKode->setFocus();
}

// Throws away the rows in the grid, typed ones included, and reads the stored parts of the code in
// the box. It ends with an empty line in which the next part can be typed.
void frmInventory::RebuildComponents() {
    filling_ = true;
    dgItem->setRowCount(0);
    const std::string kode = rt::Trim(S(txtKode));
    if (!kode.empty()) {
        tol::InventoryAssembly asm_;
        if (auto list = asm_.LoadList(" where [item number]=" + tol::SqlQuote(kode))) {
            dgItem->setRowCount(list->Count());
            for (int i = 1; i <= list->Count(); ++i) {
                auto row = list->Item(i);
                tol::Inventory part;
                SetCell(dgItem, i - 1, partQty, Plain(row->Quantity()));
                SetCell(dgItem, i - 1, partKode, row->AssemblyItemNumber());
                // The name is looked up for display and is not part of the stored row. A part
                // missing from the inventory keeps its code and gets an empty name.
                SetCell(dgItem, i - 1, partKet,
                        part.Load(rt::Variant(row->AssemblyItemNumber())) ? part.Description() : std::string());
            }
        }
    }
    dgItem->setRowCount(dgItem->rowCount() + 1);  // the new-row line
    filling_ = false;
}

void frmInventory::dgItem_ButtonClick(int column) {
    if (column != partKode) return;
    // Without a current row the pick goes to the new-row line at the bottom.
    const int row = dgItem->currentRow() < 0 ? dgItem->rowCount() - 1 : dgItem->currentRow();
    // The list is held by the form because the callback below still asks it for the outcome; a new
    // pick replaces the previous one.
    LOV = std::make_unique<c_Lov>();
    LOV->ConnectionString = gAdoConnection->ConnectionString();
    LOV->RecordSource = "select [item number] as Kode,[description] as Nama from inventory";
    // The row is captured by value, so the pick lands in the row it was opened for even if the
    // current cell has moved.
    LOV->AfterListClose = [this, row](QWidget* buddy, const LovResults& results) {
        try {
            if (!LOV->IsSuccess() || !buddy || buddy->objectName().toLower() != "txtlovkode") return;
            // These writes are not guarded by filling_, so a pick into the last line opens the
            // next one just as typing does.
            SetCell(dgItem, row, partKode, rt::CStr(results.Item("kode")));
            SetCell(dgItem, row, partKet, rt::CStr(results.Item("nama")));
            // An empty or zero quantity becomes 1, since Save refuses a part without a quantity
            // above 0. A quantity typed before the pick is kept.
            if (rt::Val(Cell(dgItem, row, partQty)) == 0) SetCell(dgItem, row, partQty, "1");
        } catch (...) {
            // A pick that cannot be read leaves the row as it was.
        }
    };
    LOV->OpenList(txtLovKode, -1, -1);
}

// A stored part is deleted in the database right away, so closing the form without saving does not
// bring it back. A row that was only typed is simply taken out of the grid.
void frmInventory::dgItem_DeleteRow() {
    const int row = dgItem->currentRow();
    if (row < 0) return;
    const std::string part = Cell(dgItem, row, partKode);
    if (!part.empty()) {
        tol::InventoryAssembly asm_;
        auto list = asm_.LoadList(" where [item number]=" + tol::SqlQuote(S(txtKode)) +
                                  " and [assembly item number]=" + tol::SqlQuote(part));
        if (list && list->Count() > 0) {
            auto stored = list->Item(1);
            stored->Delete();
            // When the database refuses, the row stays visible, so the grid goes on showing what
            // is stored.
            if (!stored->Save(true)) {
                win::MsgBox("Gagal hapus baris ini.", win::vbExclamation);
                return;
            }
        }
    }
    dgItem->removeRow(row);
    // Removing the last row would leave nowhere to type, so one empty line is put back.
    if (dgItem->rowCount() == 0) dgItem->setRowCount(1);
}

// To be called inside Save's transaction and after its quantity check. A part already stored under
// the package is updated, another is added; a failure is thrown so that the item and the goods-in
// line are undone with it.
void frmInventory::SaveComponents() {
    const std::string kode = S(txtKode);
    for (int r = 0; r < dgItem->rowCount(); ++r) {
        const std::string part = Cell(dgItem, r, partKode);
        // The new-row line and rows without a code are not parts. Save skips them in the same way
        // when it checks quantities.
        if (part.empty()) continue;
        tol::InventoryAssembly fresh;
        auto list = fresh.LoadList(" where [item number]=" + tol::SqlQuote(kode) +
                                   " and [assembly item number]=" + tol::SqlQuote(part));
        std::shared_ptr<tol::InventoryAssembly> row =
            list && list->Count() > 0 ? list->Item(1) : std::make_shared<tol::InventoryAssembly>();
        row->setItemNumber(kode);
        row->setAssemblyItemNumber(part);
        // Save checked the quantity: above 0.
        row->setQuantity(till::TypedQuantity(Cell(dgItem, r, partQty)).value.toSingle());
        if (!row->Save(true)) throw SaveFailed{};
    }
}

// Ties each text box to the name used for it in messages and to its database column. The
// constructor and Save share the list, so the limit set on a box and the check before saving speak
// of the same columns.
std::vector<NumberBox::TextColumn> frmInventory::TextColumns() const {
    return {{txtKode, "Kode", "Item Number"},
            {txtDesc, "Keterangan", "Description"},
            {txtKategori->lineEdit(), "Kategori", "Category"},
            {txtSatuan, "Satuan", "Unit of Measure"}};
}

// Works in three stages: checks on the typed values, which return with the form untouched; the
// writes in one transaction; and the question of what comes next. Answers true only after the
// commit.
bool frmInventory::Save() {
    const std::string kode = S(txtKode);
    // The save checks the code itself, inside its transaction: leaving the
    // box afterwards (for the message that follows) checks it no second time.
    checkedCode_ = kode;
    if (rt::Trim(kode).empty()) {
        win::MsgBox("Kode barang tidak boleh kosong !", win::vbExclamation);
        txtKode->setFocus();
        return false;
    }
    if (!NumberBox::TextsTaken(tol::Inventory::Def(), TextColumns())) return false;
    // The prices as typed, of 0 or more and no more than their columns hold;
    // an emptied price is no price of 0.
    const std::optional<rt::Currency> cost =
        NumberBox::Take(txtBeli, till::TypedStoredAmount(S(txtBeli)), NumberBox::EmptyRefusal("Harga Beli"));
    // No value means the box was refused, so the save ends before anything is written.
    if (!cost) return false;
    const std::optional<rt::Currency> retail =
        NumberBox::Take(txtJual, till::TypedStoredAmount(S(txtJual)), NumberBox::EmptyRefusal("Harga Jual"));
    if (!retail) return false;
    // The discount as typed ("1" is 1 %, stored as 0.01) or as it was stored
    // when left as shown; never more than the price; an empty box is none.
    const std::optional<rt::Exact> discount = NumberBox::TakeRate(txtDisc, "Discount");
    if (!discount) return false;
    // Brings a quantity still open in its editor into the grid, so that the loop below and
    // SaveComponents read the same text.
    StockFormKit::CommitEdit(dgItem);
    int components = 0;
    for (int r = 0; r < dgItem->rowCount(); ++r) {
        if (Cell(dgItem, r, partKode).empty()) continue;
        ++components;
        // A part goes into the package at least once: a quantity of 0 or
        // less (or none) would give its stock back at every sale.
        const till::Typed<rt::Exact> qty = till::TypedQuantity(Cell(dgItem, r, partQty));
        // A quantity of 0.5 passes; 0, -1 and an empty cell do not. An unreadable one fails on
        // Taken and shows its own refusal text instead of the general one.
        if (qty.Taken() && !qty.empty && qty.value > rt::Exact()) continue;
        win::MsgBox(qty.Taken() ? "Qty barang paket " + Cell(dgItem, r, partKode) + " harus lebih dari 0."
                                : "Qty barang paket: " + qty.refusal,
                    win::vbExclamation);
        dgItem->setFocus();
        // Puts the cursor on the quantity that has to be corrected.
        dgItem->setCurrentCell(r, partQty);
        return false;
    }
    try {
        // Leaving the block without Commit undoes the writes, so the early returns and the
        // exceptions below need no rollback of their own.
        ado::Transaction tx(*gAdoConnection);
        tol::Inventory item;
        // found decides between a new record and a change to the stored one; a code not in the
        // inventory is added even in edit mode.
        const bool found = item.Load(rt::Variant(kode));
        if (found && modeNew_) {
            win::MsgBox("Kode barang sudah ada, tidak bisa diteruskan !", win::vbExclamation);
            txtKode->setFocus();
            return false;
        }
        if (!found) {
            item.setItemNumber(kode);
            // For a new item the locked box holds 0, so its stock starts at 0.
            item.setQuantityinStock(static_cast<float>(BoxNumber(txtJumlah)));
        }
        // An item in edit mode keeps the stock just read: the box cannot
        // change it, and a sale of another till meanwhile is not overwritten.
        item.setCategory(txtKategori->currentText().toStdString());
        item.setDescription(S(txtDesc));
        item.setUnitofMeasure(S(txtSatuan));
        item.setRetail(*retail);
        item.setCost(*cost);

        // The goods-in line of the day's receipts.
        tol::InventoryProducts line;
        line.setItemNumber(kode);
        line.setQuantityReceived(static_cast<float>(BoxNumber(txtJumlah)));
        if (found) {
            line.setQuantityinStock(item.QuantityinStock());
            // The item already carries the purchase price just typed, so the goods-in line records
            // the new cost and not the stored one.
            line.setCost(item.Cost());
        }
        line.setWarehouseCode(gCurrentGudang);
        line.setDateReceived(rt::Now());
        // The line shares the day's receipt number. A receipt document saved later the same day
        // finds that number taken and gets the time added to its own.
        line.setShipmentID(StockDocument::DayNumber(true));
        line.setSupplierNumber("POS");
        line.setTotalAmount(rt::CCur(rt::Variant(line.Cost().toDouble() * line.QuantityReceived())));
        line.setreceipt_type("ETC");
        line.setreceipt_by(gUserID);
        if (!line.Save(true)) throw SaveFailed{};

        item.setDiscountPercent(discount->toDouble());
        item.setTaxable(chkPajak->isChecked());
        // Taken from the rows counted above: one part is enough to make the item a package, and
        // none makes it a plain item again.
        item.setAssembly(components > 0);
        item.setqty_awal(BoxNumber(txtQtyAwal));
        if (!item.Save(true)) {
            win::MsgBox("Tidak bisa simpan !", win::vbExclamation);
            return false;
        }
        // The parts come after the item and before the commit, so a package is never stored with
        // half of its list.
        SaveComponents();
        tx.Commit();
    } catch (const SaveFailed&) {
        win::MsgBox("Tidak bisa simpan !", win::vbExclamation);
        return false;
    } catch (const std::exception& e) {
        win::MsgBox(e.what(), win::vbCritical, "Error");
        return false;
    }
    // An edited item ends the work of the form. After a new one the person may go on, and the form
    // stays open in new mode with its category.
    if (!modeNew_) {
        win::MsgBox("Data sudah tersimpan", win::vbInformation, "Pesan");
        modEtc::CloseForm(this);
    } else if (win::MsgBox("Data sudah tersimpan, \nMau nambah data lagi ?", win::vbYesNo | win::vbInformation) ==
               win::vbYes) {
        ClearForNext();
    } else {
        modEtc::CloseForm(this);
    }
    return true;
}

// The next item starts in the category of the one just stored: items are
// mostly added a category at a time.
void frmInventory::ClearForNext() {
    txtDesc->clear();
    txtSatuan->setText("Pcs");
    txtJual->setText("0");
    txtBeli->setText("0");
    txtJumlah->setText("0");
    NumberBox::ShowRate(txtDisc, rt::Variant(0.0));
    chkPajak->setChecked(false);
    txtQtyAwal->setText("0");
    // The code must be empty before RebuildComponents runs, or the parts of the item just stored
    // would be listed again.
    txtKode->clear();
    // Forgets the last code too, so typing it once more is checked and refused as an existing one.
    checkedCode_.clear();
    RebuildComponents();
    txtKode->setFocus();
}

// Asks first, then removes the item's row by one statement. The caller's list is not updated from
// here, which is why the closing message asks for a refresh.
void frmInventory::Delete(const std::string& kode) {
    if (win::MsgBox("Yakin mau dihapus ?", win::vbYesNo | win::vbExclamation) == win::vbNo) return;
    try {
        gAdoConnection->Execute("delete * from inventory where [item number]=" + tol::SqlQuote(kode));
    } catch (...) {
        modError::ShowError();
        return;
    }
    win::MsgBox("Data terhapus, tolong di refresh ");
    close();
}

void frmInventory::Hapus(const std::string& kode) { win::MsgBox("Hapus " + kode); }
