#include "pos/till/screen/BillCommands.h"

#include <QApplication>
#include <exception>
#include <functional>

#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace BillCommands {
namespace {

using TillSql::BillExists;
using TillSql::Count;
using TillSql::Exec;

ado::Connection& Conn() { return *gAdoConnection; }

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

}  // namespace

VoidResult VoidBill(const std::string& number, const BillStamp::Stamp& loaded) {
    const std::string no = tol::SqlQuote(number);
    return TillRetry::Run(Conn(), number, "VoidBill", [&] {
        return ado::InTransaction(Conn(), [&] {
            if (!loaded.Stored()) return VoidResult::Voided;
            switch (TillSql::StateOf(Conn(), number)) {
            case TillSql::BillState::Paid: return VoidResult::Paid;
            case TillSql::BillState::Cancelled: return VoidResult::Cancelled;
            default: break;
            }
            BillStamp::Check(Conn(), number, loaded);
            Exec("Update Invoice Set [Payment Terms]='CANCELED',Paid=-1 where [Invoice Number]=" + no);
            Exec("update [fb room] set status=0, nota='' where nota=" + no);
            return VoidResult::Voided;
        });
    });
}

RenumberResult RenumberBill(const std::string& oldNumber, const std::string& newNumber, BillStamp::Stamp& stamp) {
    const std::string o = tol::SqlQuote(oldNumber), n = tol::SqlQuote(newNumber);
    BillStamp::Stamp renumbered;
    const RenumberResult result = TillRetry::Run(Conn(), oldNumber, "RenumberBill", [&] {
        return ado::InTransaction(Conn(), [&] {
            if (BillExists(newNumber)) return RenumberResult::Exists;
            BillStamp::Check(Conn(), oldNumber, stamp);
            for (const char* table :
                 {"[fb room reservation]", "[Invoice]", "[invoice lineitems]", "[Payments]", "[Inv_Pay]"})
                Exec(std::string("update ") + table + " set [invoice number]=" + n + " where [invoice number]=" + o);
            Exec("update [fb room] set nota=" + n + " where nota=" + o);
            renumbered = BillStamp::Of(Conn(), newNumber);
            return RenumberResult::Renumbered;
        });
    });
    if (result == RenumberResult::Renumbered) stamp = renumbered;
    return result;
}

bool ResetNumbering() {
    return ado::InTransaction(Conn(), [&] {
        if (Count("select count(1) from Invoice") > 0) return false;
        tol::SysVar::UpdateVar("POS Numbering", "#YY~#MM~$00001");
        return true;
    });
}

void DeleteAllTransactions() {
    ado::InTransaction(Conn(), [&] {
        for (const char* sql : {"delete * from [invoice lineitems]", "delete * from Inv_Pay", "delete * from [kas kasir]",
                                "delete * from [inventory products]", "delete * from Invoice", "delete * from Payments",
                                "delete * from [fb room reservation]", "update [fb room] set status=0,nota=''"})
            Exec(sql);
    });
}

void DeleteAllStock() {
    ado::InTransaction(Conn(), [&] {
        Exec("delete * from [inventory assembly]");
        Exec("delete * from Inventory");
    });
}

bool mnBatalNota_Click(const std::string& mNo, const BillStamp::Stamp& loaded) {
    if (!modPOS::CheckAdminPassword()) return false;
    VoidResult result = VoidResult::Voided;
    if (!Attempt("Pembatalan nota", [&] { result = VoidBill(mNo, loaded); })) return false;
    if (result == VoidResult::Paid) {
        win::MsgBox("Nota sudah dibayar, tidak bisa dibatalkan.", win::vbExclamation, "Pesan");
        return false;
    }
    if (result == VoidResult::Cancelled) {
        win::MsgBox("Nota sudah dibatalkan.", win::vbExclamation, "Pesan");
        return false;
    }
    modMain::WriteSysLog("Dibatalkan nomor nota " + mNo);
    return true;
}

std::optional<std::string> mnChangeBillNo_Click(const std::string& numberBox, BillStamp::Stamp& stamp) {
    if (!modPOS::CheckAdminPassword()) return std::nullopt;
    const std::string old = rt::Trim(numberBox);
    if (old.empty()) return std::nullopt;
    const std::string fresh = rt::Trim(win::InputBox("Masukkan nomor pengganti ?", "Ganti Nomor Bill"));
    if (fresh.empty()) return std::nullopt;
    RenumberResult result = RenumberResult::Renumbered;
    if (!Attempt("Penggantian nomor nota", [&] { result = RenumberBill(old, fresh, stamp); })) return std::nullopt;
    if (result == RenumberResult::Exists) {
        win::MsgBox("Nomor Bill pengganti sudah ada \nTidak bisa diteruskan ?", win::vbInformation);
        return std::nullopt;
    }
    modMain::WriteSysLog("Nomor nota " + old + " diganti menjadi " + fresh);
    win::MsgBox("Selesai nomor sudah diganti !", win::vbInformation);
    return fresh;
}

std::optional<ReturnNote> mnNotaRetur_Click() {
    if (!modPOS::AskAdminPass()) return std::nullopt;
    const std::string number = win::InputBox("Masukkan No Nota", "Nota Retur");
    if (number.empty()) return std::nullopt;
    std::optional<ReturnNote> note;
    Attempt("Nota retur", [&] {
        auto rs = Conn().Execute("SELECT [Discount] FROM Invoice WHERE [Invoice Number]=" + tol::SqlQuote(number));
        if (!rs->EOF_()) {
            const rt::Variant d = rs->Fields(0L).Value();
            note = ReturnNote{number, d.isNull() || d.isEmpty() ? "0" : rt::CStr(d)};
        }
    });
    if (!note) win::MsgBox("No Nota tidak ada!", win::vbExclamation, "Pesan");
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
    modMain::WriteSysLog("Reset nomor nota.");
    win::MsgBox("SELESAI", win::vbInformation);
    return true;
}

namespace {
// The two deletes of everything: question, password, the work, the log.
bool DeleteEverything(const std::string& question, const std::string& what, void (*work)(), const std::string& log) {
    if (!Confirmed(question) || !modPOS::CheckAdminPassword()) return false;
    if (!Attempt(what, work)) return false;
    modMain::WriteSysLog(log);
    win::MsgBox("SELESAI DATA TERHAPUS SEMUA ", win::vbInformation);
    return true;
}
}  // namespace

bool mnDelTrans_Click() {
    return DeleteEverything("Yakin mau dihapus semua data transaksi !!", "Hapus data transaksi",
                            DeleteAllTransactions, "Hapus semua data transaksi.");
}

bool mnDelStock_Click() {
    return DeleteEverything("Yakin mau dihapus semua data master stock !!", "Hapus data master stock",
                            DeleteAllStock, "Hapus semua data master.");
}

}  // namespace BillCommands
