/*
 * Asks for the four texts of a new bill and keeps them in its boxes for the caller to read after
 * closing. A box is filled by typing or from a pick list, whose chosen row comes back through a
 * callback to TakeChoice. Saving runs CheckInput and sets accepted_ only when it passes. Each
 * showing sets accepted_ back to false, so the caller must read Accepted after the dialog closes
 * and before it is shown again.
 */
#include "pos/till/screen/frmTambahNota.h"

#include <QKeyEvent>

#include "platform/runtime/Conversions.h"
#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/BillHeaderBoxes.h"
#include "pos/till/store/TillQueries.h"

// The order is that of the boxes in cmdLov_Click and of the F2 to F4 keys: table, customer,
// waiter. A change to one must be made in all.
const char* const frmTambahNota::LovSql[3] = {TillQueries::Lists::kTables, TillQueries::Lists::kCustomerPicks,
                                              TillQueries::Lists::kWaiterNames};

frmTambahNota::frmTambahNota(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmTambahNota");
    setWindowTitle("Tambah Nota Baru");
    setModal(true);
    ApplySkin(gSkinBack2);
    bar->setText("Tambah Nota Baru");
    QWidget* p = picMainSkin;
    struct Field {
        const char* caption;
        const char* key;
        const char* name;
        QLineEdit** box;
    };
    // Each row holds the address of the member that the loop fills with the new box. The first
    // three rows must stay the ones with pick lists, since the loop gives a button to indexes 0 to
    // 2 only.
    const Field fields[4] = {{"Nomor Meja", "F2", "txtTableCode", &txtTableCode},
                             {"&Pelanggan", "F3", "txtCustomer", &txtCustomer},
                             {"&W a i t e r", "F4", "txtWaiter", &txtWaiter},
                             {"&Total Person", "", "txtTotalPerson", &txtTotalPerson}};
    for (int i = 0; i < 4; ++i) {
        // Rows lie 36 apart: y is 44, 80, 116 and 152.
        const int y = 44 + 36 * i;
        // The ampersands are taken out, so "&W a i t e r" is shown as "W a i t e r".
        ui::Label(p, QString(fields[i].caption).remove('&'), QRect(24, y + 3, 110, 22));
        *fields[i].box = ui::Box(p, fields[i].name, QRect(136, y, 170, 26));
        if (i < 3) {
            const std::string name = "cmdLov" + std::to_string(i);
            cmdLov[i] = ui::Button(p, name.c_str(), QString(QChar(0x25BC)), QRect(308, y, 26, 26),
                                   [this, i] { cmdLov_Click(i); });
            // The arrow button never takes the focus, so Tab goes from box to box and a click
            // leaves the cursor where it was.
            cmdLov[i]->setFocusPolicy(Qt::NoFocus);
            ui::Label(p, fields[i].key, QRect(340, y + 3, 40, 22));
        }
    }
    // Must follow the loop, because the box pointers are null until it has run.
    BillHeaderBoxes::FitToColumns({txtTableCode, txtCustomer, txtWaiter});
    // Set once, at construction: a dialog shown again keeps the last number of guests.
    txtTotalPerson->setText("1");
    ui::HighlightOnFocus({txtTableCode, txtCustomer, txtWaiter, txtTotalPerson});
    cmdExit = ui::Button(p, "cmdExit", "&B a t a l - ESC", QRect(60, 204, 140, 32), [this] { cmdExit_Click(); });
    cmdSave = ui::Button(p, "cmdSave", "&S i m p a n - F5", QRect(220, 204, 140, 32), [this] { cmdSave_Click(); });
    ui::Label(p, "X", QRect(width() - 30, 2, 20, 20), "cmdClose")
        ->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    keys_ = ui::KeyMap{{Qt::Key_Escape, [this] { cmdExit_Click(); }},
                       {Qt::Key_F2, [this] { cmdLov_Click(0); }},
                       {Qt::Key_F3, [this] { cmdLov_Click(1); }},
                       {Qt::Key_F4, [this] { cmdLov_Click(2); }},
                       {Qt::Key_F5, [this] { cmdSave_Click(); }}};
}

// Defined here, where c_Lov is a complete type: the header only declares it, and the unique_ptr
// needs the full class to delete it.
frmTambahNota::~frmTambahNota() = default;

// These four read the boxes directly, so they need the dialog object to be alive but not visible.
// The number of guests is handed over as text, too.
std::string frmTambahNota::TableCode() const { return txtTableCode->text().toStdString(); }
std::string frmTambahNota::CustomerCode() const { return txtCustomer->text().toStdString(); }
std::string frmTambahNota::Waiter() const { return txtWaiter->text().toStdString(); }
std::string frmTambahNota::TotalPerson() const { return txtTotalPerson->text().toStdString(); }

// Clearing accepted_ here means that a dialog closed other than by saving does not report the
// answer of an earlier showing.
void frmTambahNota::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    ui::CentreOnScreen(this);
    accepted_ = false;
    txtTableCode->setFocus();
}

// The dialog's own keys come first, so Esc runs cmdExit_Click; a key not in keys_ goes on to the
// base class.
void frmTambahNota::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

bool frmTambahNota::CheckInput() {
    // Checked from top to bottom, stopping at the first empty box, so one message is shown at a
    // time.
    const std::pair<QLineEdit*, const char*> required[3] = {
        {txtTableCode, "Isi Nomor Meja."}, {txtCustomer, "Isi Kode Pelanggan."}, {txtWaiter, "Isi Waiter."}};
    for (const auto& [box, message] : required) {
        if (box->text().isEmpty()) {
            win::MsgBox(message, win::vbExclamation);
            box->setFocus();
            return false;
        }
    }
    if (!BillHeaderBoxes::TextsTaken({txtTableCode, txtCustomer, txtWaiter})) return false;
    // Val reads the number a text starts with: "" and "abc" count as 0 and are rewritten as "0",
    // while "3 orang" counts as 3 and goes to GuestsTaken as typed.
    if (rt::Val(txtTotalPerson->text().toStdString()) == 0) txtTotalPerson->setText("0");
    return BillHeaderBoxes::GuestsTaken(txtTotalPerson);
}

// When the check fails the dialog stays open and accepted_ stays false. The flag is set before
// closing, so it is ready when the caller goes on.
void frmTambahNota::cmdSave_Click() {
    if (!CheckInput()) return;
    accepted_ = true;
    modEtc::CloseForm(this);
}

void frmTambahNota::cmdExit_Click() {
    accepted_ = false;
    modEtc::CloseForm(this);
}

void frmTambahNota::cmdLov_Click(int index) {
    QLineEdit* boxes[3] = {txtTableCode, txtCustomer, txtWaiter};
    // A new list for each opening; the one opened before is destroyed here.
    LOV = std::make_unique<c_Lov>();
    LOV->RecordSource = LovSql[index];
    // One callback serves all three lists. A column that the list lacks, or that is Null, becomes
    // an empty text, and TakeChoice uses only the values meant for its box.
    LOV->AfterListClose = [this](QWidget* buddy, const LovResults& r) {
        auto text = [&r](const char* key) {
            return r.Exists(key) && !rt::IsNull(r.Item(key)) ? rt::CStr(r.Item(key)) : std::string();
        };
        // The cast needs buddy to be a QLineEdit, so OpenList must be given one of the boxes
        // above.
        TakeChoice(static_cast<QLineEdit*>(buddy), text("Meja"), r.Exists("Status") ? r.Item("Status") : rt::Variant(),
                   text("Kode"), text("Nama"));
    };
    LOV->OpenList(boxes[index]);
}

// The box pointer decides which value is used: meja for the table, kode for the customer, nama for
// the waiter.
void frmTambahNota::TakeChoice(QLineEdit* box, const std::string& meja, const rt::Variant& status,
                               const std::string& kode, const std::string& nama) {
    if (box == txtTableCode) {
        // The question comes only for a numeric status other than 0. With status 1 and the answer
        // No, the table box is emptied, even of an earlier choice, and CheckInput then asks for a
        // table.
        if (rt::IsNumeric(status) && rt::CDbl(status) != 0 &&
            win::MsgBox("Nomor meja ini sedang dipakai\nMau pakai meja ini juga ?\n",
                        win::vbYesNo | win::vbExclamation) == win::vbNo) {
            txtTableCode->clear();
            return;
        }
        txtTableCode->setText(QString::fromStdString(meja));
    } else if (box == txtCustomer) {
        txtCustomer->setText(QString::fromStdString(kode));
    } else if (box == txtWaiter) {
        txtWaiter->setText(QString::fromStdString(nama));
    }
}
