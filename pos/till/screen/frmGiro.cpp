/*
 * Takes the details of a giro payment in a modal dialog and returns them as an optional. Only
 * cmdSave_Click fills result_, after the texts and the amount have passed their checks;
 * cmdExit_Click empties it, so no value means that the cashier left without a giro.
 */
#include "pos/till/screen/frmGiro.h"

#include "core/receivables/Payments.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "pos/shell/startup/modGlobal.h"

frmGiro::frmGiro(QWidget* parent) : TillDialog("frmGiro", "Giro", "Pembayaran dg Giro", gSkinBack2, parent) {
    const int w = width();
    txtGiro = Row("Nomor Giro", "txtGiro", 45);
    txtBank = Row("Nama Bank", "txtBank", 78);
    txtTgl = DateRow("Tgl. J.Tempo", "txtTgl", 111, "dd-MMM-yy");
    txtJumlah = Row("Jumlah Rp.", "txtJumlah", 144, 160);
    MakeAmountBox(txtJumlah);
    NumberBox::FitToColumns(tol::Payments::Def(), TextColumns());
    ui::Button(picMainSkin, "cmdSave", "&S i m p a n - F12", QRect(w / 2 - 165, 195, 155, 30),
               [this] { cmdSave_Click(); });
    ui::Button(picMainSkin, "cmdExit", "&K e l u a r - ESC", QRect(w / 2 + 10, 195, 155, 30),
               [this] { cmdExit_Click(); });
    auto* cmdClose = ui::Button(picMainSkin, "cmdClose", "X", QRect(w - 34, 6, 26, 24), [this] { cmdExit_Click(); });
    cmdClose->setStyleSheet("QPushButton { color: red; font-weight: bold; }");
    ui::HighlightOnFocus({txtGiro, txtBank, txtJumlah});
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdSave_Click(); }}, {Qt::Key_Escape, [this] { cmdExit_Click(); }}};
}

// The giro shares the payment row's columns with the card dialog: its number goes where the name
// on the card goes, and the bank where the card type goes.
std::vector<NumberBox::TextColumn> frmGiro::TextColumns() const {
    return {{txtGiro, "Nomor Giro", "Authorization"}, {txtBank, "Nama Bank", "credit_card_type"}};
}

void frmGiro::cmdSave_Click() {
    if (!NumberBox::TextsTaken(tol::Payments::Def(), TextColumns())) return;
    const std::optional<rt::Currency> amount = TakeStoredAmount(txtJumlah->text().toStdString());
    if (!amount) {
        txtJumlah->setFocus();
        txtJumlah->selectAll();
        return;
    }
    // An amount of 0 can be stored and so passes the check above, which is why it is refused
    // separately here.
    if (!PaysSomething(*amount, txtJumlah)) return;
    const QDate d = txtTgl->date();
    // The due date travels as short-date text; the dd-MMM-yy format of the box affects only what
    // is shown there.
    result_ =
        GiroDetails{txtGiro->text().toStdString(), txtBank->text().toStdString(),
                    rt::FormatDateTime(rt::Variant(rt::DateTime::fromParts(d.year(), d.month(), d.day())), 2), *amount};
    Close();
}

void frmGiro::cmdExit_Click() {
    result_.reset();
    Close();
}

std::optional<GiroDetails> frmGiro::Ask() {
    frmGiro f;
    f.exec();
    return f.Result();
}
