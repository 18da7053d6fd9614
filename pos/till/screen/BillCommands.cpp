#include "pos/till/screen/BillCommands.h"

#include <QApplication>
#include <exception>
#include <functional>

#include "core/invoices/Invoice.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/store/TillQueries.h"

namespace BillCommands {
namespace {

// Runs a command's work with the busy pointer; a failure is said and the
// transaction inside the work has rolled back. True when it went through.
// A bill changed at another till goes on to the sale screen.
bool Attempt(const std::string& what, const std::function<void()>& work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string error;
    try {
        work();
    } catch (const BillStamp::BillChanged&) {
        QApplication::restoreOverrideCursor();
        throw;
    } catch (const std::exception& e) {
        error = modError::CashierText(e, what);
    }
    QApplication::restoreOverrideCursor();
    if (error.empty()) return true;
    win::MsgBox(what + " gagal, tidak ada data yang diubah.\n" + error, win::vbCritical, "Pesan");
    return false;
}

bool Confirmed(const std::string& question) {
    return win::MsgBox(question, win::vbInformation | win::vbYesNo) == win::vbYes;
}

// The bill's new number as typed, or none: the box left empty, or a number
// the bill cannot be stored under (a control character: a tab, an escape
// that a receipt would print; longer than its column), refused naming the
// box.
std::optional<std::string> NewNumber() {
    const std::string typed = rt::Trim(win::InputBox("Masukkan nomor pengganti ?", "Ganti Nomor Bill"));
    if (typed.empty()) return std::nullopt;
    const std::string why = NumberBox::TextRefusal(typed, "Nomor Bill pengganti",
                                                   NumberBox::ColumnWidth(tol::Invoice::Def(), "Invoice Number"));
    if (why.empty()) return typed;
    win::MsgBox(why, win::vbExclamation);
    return std::nullopt;
}

}  // namespace

bool mnBatalNota_Click(const std::string& mNo, const BillStamp::Stamp& loaded, std::string* nextNumber) {
    if (!modPOS::CheckAdminPassword()) return false;
    VoidResult result = VoidResult::Voided;
    if (!Attempt("Pembatalan nota", [&] { result = VoidBill(mNo, loaded, nextNumber); })) return false;
    if (result == VoidResult::Paid) {
        win::MsgBox("Nota sudah dibayar, tidak bisa dibatalkan.", win::vbExclamation, "Pesan");
        return false;
    }
    if (result == VoidResult::Cancelled) {
        win::MsgBox("Nota sudah dibatalkan.", win::vbExclamation, "Pesan");
        return false;
    }
    return true;
}

std::optional<std::string> mnChangeBillNo_Click(const std::string& numberBox, BillStamp::Stamp& stamp) {
    if (!modPOS::CheckAdminPassword()) return std::nullopt;
    const std::string old = rt::Trim(numberBox);
    if (old.empty()) return std::nullopt;
    const std::optional<std::string> typed = NewNumber();
    if (!typed) return std::nullopt;
    const std::string& fresh = *typed;
    RenumberResult result = RenumberResult::Renumbered;
    if (!Attempt("Penggantian nomor nota", [&] { result = RenumberBill(old, fresh, stamp); })) return std::nullopt;
    if (result == RenumberResult::Exists) {
        win::MsgBox("Nomor Bill pengganti sudah ada \nTidak bisa diteruskan ?", win::vbInformation);
        return std::nullopt;
    }
    win::MsgBox("Selesai nomor sudah diganti !", win::vbInformation);
    return fresh;
}

std::optional<ReturnNote> mnNotaRetur_Click() {
    if (!modPOS::AskAdminPass()) return std::nullopt;
    const std::string number = win::InputBox("Masukkan No Nota", "Nota Retur");
    if (number.empty()) return std::nullopt;
    std::optional<BillFigures::HeaderRates> stored;
    std::string customer;
    if (!Attempt("Nota retur", [&] {
            stored = BillFigures::StoredRates(*gAdoConnection, number);
            if (stored) customer = SoldTo(number);
        }))
        return std::nullopt;
    if (!stored) {
        win::MsgBox("No Nota tidak ada!", win::vbExclamation, "Pesan");
        return std::nullopt;
    }
    // A note refunds what the bill charged: never at a rate other than the bill's.
    if (!stored->refusal.empty()) {
        win::MsgBox(stored->refusal + "\nNota retur tidak dibuat.", win::vbExclamation, "Pesan");
        return std::nullopt;
    }
    ReturnNote note{number, stored->rates, customer, std::nullopt};
    try {
        const TillQueries::Customer c = TillQueries::CustomerOf(customer);
        if (!c.number.empty()) note.shown.emplace(c.company, TillQueries::CreditBalance(customer));
    } catch (const rt::Error& e) {
        // The name is only shown: the note is made out to the customer all the same.
        modError::LogDetail(e.Number, e.Description, "mnNotaRetur_Click", "TOLVANE");
    }
    return note;
}

bool mnResetNota_Click() {
    if (!Confirmed("Yakin mau direset nomor nota !!") || !modPOS::CheckAdminPassword()) return false;
    bool reset = false;
    if (!Attempt("Reset nomor nota", [&] { reset = ResetNumbering(); })) return false;
    if (!reset) {
        win::MsgBox("Masih ada data transaksi, tidak bisa di reset !", win::vbInformation);
        return false;
    }
    win::MsgBox("SELESAI", win::vbInformation);
    return true;
}

namespace {
// The two deletes of everything: question, password, the work (with its log entry).
bool DeleteEverything(const std::string& question, const std::string& what, void (*work)()) {
    if (!Confirmed(question) || !modPOS::CheckAdminPassword()) return false;
    if (!Attempt(what, work)) return false;
    win::MsgBox("SELESAI DATA TERHAPUS SEMUA ", win::vbInformation);
    return true;
}
}  // namespace

bool mnDelTrans_Click() {
    return DeleteEverything("Yakin mau dihapus semua data transaksi !!", "Hapus data transaksi", DeleteAllTransactions);
}

bool mnDelStock_Click() {
    return DeleteEverything("Yakin mau dihapus semua data master stock !!", "Hapus data master stock", DeleteAllStock);
}

}  // namespace BillCommands
