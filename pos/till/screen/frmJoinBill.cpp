/*
 * Lets the cashier gather open bills in a list and joins them into one new bill. cmdAdd_Click puts
 * a bill in the list with a stamp of its stored state, and ProsesJoin passes numbers and stamps to
 * BillJoin::Join, which can thus refuse a bill that has changed since. A successful join is kept
 * in joinedBill_ and the window closes; after a failure the window stays open with its list.
 */
#include "pos/till/screen/frmJoinBill.h"

#include <exception>

#include "platform/runtime/Conversions.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/BillJoin.h"
#include "pos/till/store/TillQueries.h"
#include "pos/till/store/c_Nota.h"

frmJoinBill::frmJoinBill(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmJoinBill");
    setWindowTitle("Join Bill / Menggabungkan nomor bill.");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("Join Bill / Menggabungkan nomor bill.");
    const int w = width();
    ui::Label(picMainSkin,
              "Join Bill adalah proses untuk menggabungkan banyak bill menjadi satu bill. Setelah proses ini "
              "dilakukan nomor-nomor bill yang digabungkan akan di batalkan (CANCEL) . Dan akan terbit satu nomor "
              "bill yang baru sebagai gabungan nomor-nomor bill yang lama.",
              QRect(20, 34, w - 40, 64));
    ui::Label(picMainSkin, "Nomor Bill yang baru:", QRect(20, 104, 160, 22));
    txtNoBill = ui::Box(picMainSkin, "txtNoBill", QRect(180, 102, 160, 24));
    ui::Label(picMainSkin, "Pilih nomor bill berikut yang akan di gabungkan kemudian tekan tombol ADD",
              QRect(20, 132, w - 40, 36));
    cbDaftarBill = new QComboBox(picMainSkin);
    cbDaftarBill->setObjectName("cbDaftarBill");
    cbDaftarBill->setEditable(false);
    cbDaftarBill->setGeometry(20, 170, 200, 26);
    cmdButtons[0] = ui::Button(picMainSkin, "cmdAdd", "&ADD", QRect(230, 168, 90, 30), [this] { cmdAdd_Click(); });
    ui::Label(picMainSkin,
              "* Nomor bill yang teratas dari daftar dibawah ini dianggap bill master untuk nomor bill "
              "yang baru",
              QRect(20, 202, w - 40, 36));
    lstBill = ui::Make<QListWidget>(picMainSkin, "lstBill", QRect(20, 240, w - 40, 120));
    cmdButtons[1] = ui::Button(picMainSkin, "cmdProses", "&P r o s e s", QRect(w / 2 - 130, 370, 120, 30),
                               [this] { ProsesJoin(); });
    cmdButtons[2] = ui::Button(picMainSkin, "cmdBatal", "&B a t a l", QRect(w / 2 + 10, 370, 120, 30),
                               [this] { modEtc::CloseForm(this); });
    // Deleting a QListWidgetItem also takes it out of its list, and its stamp goes with it. With
    // no current row the pointer is null and the delete does nothing.
    keys_ = ui::KeyMap{{Qt::Key_Delete, [this] { delete lstBill->currentItem(); }}};
    LoadBills();
}

// Delete removes a bill only while the list has the focus; elsewhere the key goes to the base
// class as usual.
void frmJoinBill::keyPressEvent(QKeyEvent* event) {
    if (!(lstBill->hasFocus() && keys_.Handle(event))) SkinnedDialog::keyPressEvent(event);
}

// Refills the combo box and the proposed number but leaves lstBill alone, so ProsesJoin can call
// it without losing the cashier's choice. If the bill numbers cannot be read, the combo box stays
// empty, as it is cleared first. The number shown is a preview, which ProsesJoin replaces with the
// one the join returns.
void frmJoinBill::LoadBills() {
    try {
        cbDaftarBill->clear();
        for (const std::string& number : TillQueries::OpenBillNumbers())
            cbDaftarBill->addItem(QString::fromStdString(number));
        txtNoBill->setText(QString::fromStdString(c_Nota().NextNumber()));
    } catch (...) {
        modError::ShowError();
    }
}

void frmJoinBill::cmdAdd_Click() {
    const QString chosen = cbDaftarBill->currentText().trimmed();
    if (chosen.isEmpty()) return;
    // A bill already in the list is passed over without a message, so each number is joined once.
    // New ones go to the end, which keeps the first bill added as the master until it is deleted.
    for (int i = 0; i < lstBill->count(); ++i)
        if (lstBill->item(i)->text().trimmed() == chosen) return;
    lstBill->addItem(chosen);
    Stamp(lstBill->item(lstBill->count() - 1));
}

// Only the digest is stored, under the item's user role; the number is the item's own text, and
// Listed puts the two together again.
void frmJoinBill::Stamp(QListWidgetItem* item) {
    const BillStamp::Stamp stamp = BillStamp::Of(*gAdoConnection, item->text().trimmed().toStdString());
    item->setData(Qt::UserRole, QString::fromStdString(stamp.digest));
}

std::vector<BillStamp::Stamp> frmJoinBill::Listed() const {
    std::vector<BillStamp::Stamp> listed;
    for (int i = 0; i < lstBill->count(); ++i)
        listed.push_back({lstBill->item(i)->text().trimmed().toStdString(),
                          lstBill->item(i)->data(Qt::UserRole).toString().toStdString()});
    return listed;
}

std::vector<std::string> frmJoinBill::Bills() const {
    std::vector<std::string> bills;
    for (int i = 0; i < lstBill->count(); ++i) bills.push_back(lstBill->item(i)->text().trimmed().toStdString());
    return bills;
}

bool frmJoinBill::Valid() {
    if (lstBill->count() > 0) return true;
    win::MsgBox("Belum diisi daftar nota !", win::vbExclamation);
    return false;
}

void frmJoinBill::ProsesJoin() {
    if (!Valid()) return;
    BillJoin::Joined joined;
    try {
        // Listed keeps the order of the rows, so the master bill comes first.
        joined = BillJoin::Join(Listed(), c_Nota::BillNumbering());
    } catch (const BillStamp::BillChanged&) {
        // The list is read again as it is stored now: the cashier checks it and joins again.
        win::MsgBox(BillStamp::kChangedMessage, win::vbExclamation);
        LoadBills();
        // The old digests would make the next attempt fail in the same way, so each listed bill is
        // stamped again from its present state.
        for (int i = 0; i < lstBill->count(); ++i) Stamp(lstBill->item(i));
        return;
    } catch (const std::exception& e) {
        win::MsgBox("Gabung bill gagal, tidak ada data yang diubah.\n" + modError::CashierText(e, "ProsesJoin"),
                    win::vbExclamation);
        return;
    }
    txtNoBill->setText(QString::fromStdString(joined.number));
    // Stored before the window closes, as the caller reads it through JoinedBill or Joined
    // afterwards.
    joinedBill_ = joined;
    win::MsgBox("Selesai menggabungkan nomor bill.\nNomor bill hasil gabungan dapat dilihat setelah tombol OK ditekan",
                win::vbInformation);
    modEtc::CloseForm(this);
}
