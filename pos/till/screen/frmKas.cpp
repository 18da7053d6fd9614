/*
 * Runs the cash dialogs of the till, in which an opening float and a pick-up share one window and
 * differ by pickUp_. Saving and printing both go through SupervisorTaken and TakeJumlah first, so
 * they accept the same input. Saving writes a cash row through KasKasir::Ins and closes the
 * window; printing builds the slip from the boxes, writes it to the port and leaves the window
 * open.
 */
#include "pos/till/screen/frmKas.h"

#include "core/posrecords/KasKasir.h"
#include "platform/printing/PrinterPort.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/modLPT.h"
#include "pos/till/store/KasKasir.h"

frmKas::frmKas(const char* objectName, const QString& caption, const QString& title, const QString& notice, bool pickUp,
               QWidget* parent)
    : TillDialog(objectName, caption, title, gSkinBack4, parent), pickUp_(pickUp) {
    const int w = width();
    QLabel* lbl = ui::Label(picMainSkin, notice, QRect(20, 40, w - 40, 70), "Label5");
    lbl->setFrameShape(QFrame::Box);
    txtComNo = Row("Comp. NO.", "txtComNo", 130, 80);
    txtTgl = DateRow("Per Tanggal:", "txtTgl", 165, "dd-MMM-yyyy");
    txtSpv = Row("Supervisor:", "txtSpv", 200, 260);
    txtJumlah = Row("Jumlah:", "txtJumlah", 235, 180);
    MakeAmountBox(txtJumlah);
    NumberBox::FitToColumns(tol::KasKasir::Def(), SupervisorColumn());
    // The computer number is the first row but is disabled below, so typing starts at the
    // supervisor.
    firstField_ = txtSpv;
    ui::Button(picMainSkin, "cmdSimpan", "&S i m p a n - F12", QRect(20, 300, 180, 32), [this] { cmdSimpan_Click(); });
    ui::Button(picMainSkin, "cmdCetak", "&Cetak Bukti - F8", QRect(w / 2 - 90, 300, 180, 32),
               [this] { cmdCetak_Click(); });
    ui::Button(picMainSkin, "cmdKeluar", "&K e l u a r  - F3", QRect(w - 200, 300, 180, 32),
               [this] { cmdKeluar_Click(); });
    ui::HighlightOnFocus({txtSpv, txtJumlah});
    keys_ = ui::KeyMap{{Qt::Key_F12, [this] { cmdSimpan_Click(); }},
                       {Qt::Key_F8, [this] { cmdCetak_Click(); }},
                       {Qt::Key_F3, [this] { cmdKeluar_Click(); }}};
    // Load
    txtTgl->setDate(QDate::currentDate());
    // Saving and the slip both read the number back from this box; locking it keeps them to this
    // till's own number.
    txtComNo->setText(QString::number(gComputerNo));
    txtComNo->setReadOnly(true);
    txtComNo->setEnabled(false);
}

void frmKas::cmdSimpan_Click() {
    try {
        if (!SupervisorTaken()) return;
        const QDate d = txtTgl->date();
        const std::optional<rt::Currency> typed = TakeJumlah();
        if (!typed) return;
        // The sign tells the two kinds of row apart: 50000 typed is stored as 50000 for a float
        // and as -50000 for a pick-up.
        KasKasir::Ins(txtComNo->text().toStdString(), rt::DateTime::fromParts(d.year(), d.month(), d.day()),
                      pickUp_ ? -*typed : *typed, txtSpv->text().toStdString(), rt::Currency());
        // Reached only when the row was written; an error skips it, so the window stays open with
        // its values.
        Close();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "Simpan", rt::Variant(int32_t(0)));
    } catch (const std::exception& e) {
        modError::LogError(0, e.what(), "Simpan", "TOLVANE");
    }
}

std::vector<NumberBox::TextColumn> frmKas::SupervisorColumn() const { return {{txtSpv, "Supervisor", "Supervisor"}}; }

bool frmKas::SupervisorTaken() { return NumberBox::TextsTaken(tol::KasKasir::Def(), SupervisorColumn()); }

// Turns the box into an amount, or none. The optional itself carries the verdict: a float typed as
// 0 comes back as a value of 0, which counts as present when the callers test it, while a pick-up
// of 0 and an empty box come back as none.
std::optional<rt::Currency> frmKas::TakeJumlah() {
    const std::string text = txtJumlah->text().toStdString();
    std::optional<rt::Currency> typed = TakeStoredAmount(text);
    // A till may start the day without cash (a float of 0 typed as such); a
    // pick-up of nothing takes nothing, and an empty box says nothing.
    if (typed && (AmountOf(text).empty || (pickUp_ && typed->raw == 0))) {
        win::MsgBox(pickUp_ ? "Jumlah kas tidak boleh kosong atau 0." : "Jumlah kas tidak boleh kosong.",
                    win::vbExclamation);
        typed.reset();
    }
    // Serves both kinds of refusal, the one by TakeStoredAmount and the one just above, so the
    // cashier can type over the wrong amount at once.
    if (!typed) {
        txtJumlah->setFocus();
        txtJumlah->selectAll();
    }
    return typed;
}

// Reads the boxes and not the stored row, so the amount of a pick-up is printed as typed, without
// the minus sign it is saved with.
std::string frmKas::SlipText() const {
    const QDate d = txtTgl->date();
    const rt::DateTime day = rt::DateTime::fromParts(d.year(), d.month(), d.day());
    return "Comp No.: " + txtComNo->text().toStdString() + "\r\n" +
           "Tanggal.: " + rt::FormatDateTime(rt::Variant(day), 2) + "\r\n" +
           "Jumlah. : " + rt::CStr(rt::Variant(AmountOf(txtJumlah->text().toStdString()).value)) + "\r\n" +
           "Spv.    : " + txtSpv->text().toStdString() + "\r\n";
}

// The slip goes straight to the printer port, past the receipt channel and
// its settings. A port that cannot be written is reported.
void frmKas::cmdCetak_Click() {
    if (!SupervisorTaken() || !TakeJumlah()) return;  // no slip of what is not stored
    printing::PrinterPort port;
    // The steps stop at the first one that fails: after a failed Open nothing is written. Close
    // counts as a step too, so an error that shows up only on closing is also reported.
    const bool ok = port.Open("LPT1:") && port.Write(modLPT::ToPrinterCodePage(SlipText())) && port.Close();
    if (!ok) modError::LogError(75, port.LastError(), "Cetak", "TOLVANE");
}

void frmKas::cmdKeluar_Click() { Close(); }

frmKasAwal::frmKasAwal(QWidget* parent)
    : frmKas("frmKasAwal", "Input Kas Awal", "Input Kas Awal Kasir",
             "Prosedur untuk input kas awal kasir sebagai modal awal yang dilakukan oleh supervisor setiap hari", false,
             parent) {}

// The true passed here is pickUp_: it makes the saved amount negative and has 0 refused.
frmKasAmbil::frmKasAmbil(QWidget* parent)
    : frmKas("frmKasAmbil", "Pengambilan uang kasir", "Pengambilan Uang Kasir",
             "Prosedur untuk pengambilan uang kasih harus dilakukan atas sepengetahuan supervisor anda, silahkan isi "
             "jumlah yang diambil dari kas kasir ini. ",
             true, parent) {}
