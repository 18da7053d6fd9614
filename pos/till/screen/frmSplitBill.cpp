/*
 * Lets the cashier divide the bill on the sale screen into new bills, kept in memory until they
 * are processed. Adding and editing open frmSplitBillAed on a copy of one bill, and its result
 * goes into bills_ only when it was saved there. RefreshList then rebuilds the list from bills_,
 * and Selected goes the other way, from the chosen row back to its bill by number. ProsesSplit
 * checks the source bill, then the new bills against its rows, and only then has BillSplit write
 * them.
 */
#include "pos/till/screen/frmSplitBill.h"

#include <exception>

#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmSplitBillAed.h"

frmSplitBill::frmSplitBill(BillSplit::Source source, std::vector<BillSplit::BillRow> rows, QWidget* parent)
    : SkinnedDialog(parent), source_(std::move(source)), rows_(std::move(rows)) {
    setObjectName("frmSplitBill");
    setWindowTitle("Split Bill");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("P R O S E S    S P L I T    B I L L");
    const int w = width();
    ui::Label(picMainSkin,
              "Split bill adalah proses untuk memecah satu bill/nota/tagihan menjadi beberapa bill atau tagihan "
              "untuk dibayar  secara terpisah oleh pelanggan.",
              QRect(20, 34, w - 40, 40));
    ui::Label(picMainSkin, "Tekan tombol TAMBAH untuk menambah nota baru dan memilih item-itemnya.",
              QRect(20, 76, w - 40, 20));
    ui::Label(picMainSkin, "Tekan tombol HAPUS untuk menghapus didalam daftar dibawah ini.", QRect(20, 96, w - 40, 20));
    lstNota = ui::Make<QListWidget>(picMainSkin, "lstNota", QRect(20, 122, w - 180, 170));
    connect(lstNota, &QListWidget::itemDoubleClicked, this, [this] { cmdUbah_Click(); });
    const int x = w - 150;
    cmdButtons[0] =
        ui::Button(picMainSkin, "cmdTambah", "&T a m b a h", QRect(x, 122, 130, 30), [this] { cmdTambah_Click(); });
    cmdButtons[5] = ui::Button(picMainSkin, "cmdUbah", "&U b a h", QRect(x, 156, 130, 30), [this] { cmdUbah_Click(); });
    cmdButtons[1] =
        ui::Button(picMainSkin, "cmdHapus", "&H a p u s", QRect(x, 190, 130, 30), [this] { cmdHapus_Click(); });
    // A refused or failed split returns false and leaves the window open with the composed bills
    // still in it.
    cmdButtons[3] = ui::Button(picMainSkin, "cmdProses", "&P r o s e s", QRect(x, 228, 130, 30), [this] {
        if (ProsesSplit()) modEtc::CloseForm(this);
    });
    cmdButtons[4] =
        ui::Button(picMainSkin, "cmdBatal", "&B a t a l", QRect(x, 262, 130, 30), [this] { modEtc::CloseForm(this); });
}

// Bills without lines are left out, so a list row is not an index into bills_: with the second of
// three bills empty, row 1 shows bills_[2]. Clearing also drops the selection.
void frmSplitBill::RefreshList() {
    lstNota->clear();
    for (const auto& b : bills_)
        if (!b.lines.empty()) lstNota->addItem(QString::fromStdString(b.number));
}

// The pointer goes straight into bills_, so adding or erasing a bill makes it invalid; use it
// before either. Null when no row is chosen.
BillSplit::NewBill* frmSplitBill::Selected() {
    const QListWidgetItem* item = lstNota->currentItem();
    const std::string text = item ? rt::Trim(item->text().toStdString()) : std::string();
    for (auto& b : bills_)
        if (!text.empty() && b.number == text) return &b;
    return nullptr;
}

void frmSplitBill::cmdTambah_Click() {
    if (rt::Trim(source_.number).empty()) {
        win::MsgBox("Invalid State !", win::vbExclamation);
        return;
    }
    // The proposal starts without lines and joins bills_ only once saved, so a cancelled entry
    // leaves nothing behind.
    BillSplit::NewBill proposed{BillSplit::FreeNumber(source_.number, bills_), {}};
    frmSplitBillAed aed(source_.number, proposed, this);
    aed.exec();
    if (aed.Saved()) bills_.push_back(aed.Bill());
    RefreshList();
}

void frmSplitBill::cmdUbah_Click() {
    BillSplit::NewBill* bill = Selected();
    if (!bill) {
        win::MsgBox("Pilih baris yang akan di edit", win::vbInformation);
        return;
    }
    frmSplitBillAed aed(source_.number, *bill, this);
    aed.exec();
    if (aed.Saved()) *bill = aed.Bill();  // the entry carries the number it was saved under
    RefreshList();
}

void frmSplitBill::cmdHapus_Click() {
    BillSplit::NewBill* bill = Selected();
    if (!bill) {
        win::MsgBox("Pilih baris yang akan di edit !", win::vbInformation);
        return;
    }
    // The pointer's distance from the start of the vector is the index to erase: the third bill
    // gives 2.
    bills_.erase(bills_.begin() + (bill - bills_.data()));
    RefreshList();
}

bool frmSplitBill::ProsesSplit() {
    try {
        // The bill first: split meanwhile at another till, it is told as
        // changed there, not as its new numbers taken.
        BillStamp::CheckNow(*gAdoConnection, source_.number, source_.loaded);
        const std::string refusal = BillSplit::Check(rows_, bills_);
        if (!refusal.empty()) {
            win::MsgBox(refusal, win::vbExclamation);
            return false;
        }
        BillSplit::Process(source_, rows_, bills_);
    } catch (const BillStamp::BillChanged&) {
        // The window closes itself here, because the false returned keeps the button from doing
        // it.
        changedElsewhere_ = true;
        modEtc::CloseForm(this);
        return false;
    } catch (const std::exception& e) {
        win::MsgBox("Split bill gagal, tidak ada data yang diubah.\n" + modError::CashierText(e, "ProsesSplit"),
                    win::vbExclamation);
        return false;
    }
    win::MsgBox("Selesai buat nota-nota baru. \nSelanjutnya silahkan cek nota-nota tersebut.", win::vbInformation);
    // Set only after Process has returned without throwing, so Processed() stays false after any
    // refusal or failure.
    processed_ = true;
    return true;
}
