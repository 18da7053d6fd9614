/*
 * Changes whole bills or whole tables, each command in one transaction with its log entry written
 * inside. VoidBill and RenumberBill also run under TillRetry, so their bodies can run more than
 * once and may leave nothing behind outside the database that a second run would trip over. Both
 * compare the stored bill with the caller's stamp before writing to it.
 */
#include "pos/till/store/BillAdmin.h"

#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/ActivityLog.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"
#include "pos/till/store/c_Nota.h"
#include "pos/till/store/modNota.h"

namespace BillAdmin {
namespace {

using TillSql::BillExists;
using TillSql::Count;
using TillSql::Exec;

// Every command here uses this one connection, which must be set before the first call.
ado::Connection& AdminConn() { return *gAdoConnection; }

}  // namespace

VoidResult VoidBill(const std::string& number, const BillStamp::Stamp& loaded, std::string* nextNumber) {
    const std::string no = tol::SqlQuote(number);
    return TillRetry::Run(AdminConn(), number, "VoidBill", [&] {
        return ado::InTransaction(AdminConn(), [&] {
            // A bill that was never stored skips the state, the stamp and the updates.
            if (loaded.Stored()) {
                // The state is read before the stamp check, so a bill paid at another till is
                // reported as Paid and not as changed. Both early returns come before the log
                // entry, so a refused void is not logged.
                switch (TillSql::StateOf(AdminConn(), number)) {
                case TillSql::BillState::Paid: return VoidResult::Paid;
                case TillSql::BillState::Cancelled: return VoidResult::Cancelled;
                default: break;
                }
                BillStamp::Check(AdminConn(), number, loaded);
                Exec("Update Invoice Set [Payment Terms]='CANCELED',Paid=-1 where [Invoice Number]=" + no);
                for (const std::string& sql : TillSql::LeaveTablesSql(number)) Exec(sql);
            }
            // A bill never stored changes no row; its void is logged all the same.
            ActivityLog::Add(AdminConn(), "Dibatalkan nomor nota " + number);
            // Read after the void and in the same transaction. A repeated run simply overwrites
            // it.
            if (nextNumber) *nextNumber = modNota::ProposeNext(AdminConn(), [] { return c_Nota().NextNumber(); });
            return VoidResult::Voided;
        });
    });
}

RenumberResult RenumberBill(const std::string& oldNumber, const std::string& newNumber, BillStamp::Stamp& stamp) {
    const std::string o = tol::SqlQuote(oldNumber), n = tol::SqlQuote(newNumber);
    // The new stamp waits here until the transaction has succeeded. Written straight into stamp,
    // it would make a repeated run compare the old bill with the stamp of a renumbering that was
    // rolled back.
    BillStamp::Stamp renumbered;
    const RenumberResult result = TillRetry::Run(AdminConn(), oldNumber, "RenumberBill", [&] {
        return ado::InTransaction(AdminConn(), [&] {
            // Tested inside the transaction and before any change, so a refusal writes and logs
            // nothing.
            if (BillExists(newNumber)) return RenumberResult::Exists;
            BillStamp::Check(AdminConn(), oldNumber, stamp);
            // The bill's tables first: a bill closing at another till hands
            // them over after the renumbering, to the new number.
            Exec(TillSql::LockTablesSql(oldNumber));
            // These five share the column name [invoice number]; [fb room] keeps the number in
            // nota and needs its own statement.
            for (const char* table :
                 {"[fb room reservation]", "[Invoice]", "[invoice lineitems]", "[Payments]", "[Inv_Pay]"})
                Exec(std::string("update ") + table + " set [invoice number]=" + n + " where [invoice number]=" + o);
            Exec("update [fb room] set nota=" + n + " where nota=" + o);
            ActivityLog::Add(AdminConn(), "Nomor nota " + oldNumber + " diganti menjadi " + newNumber);
            // Must follow the updates, since the bill is found under its new number only then.
            renumbered = BillStamp::Of(AdminConn(), newNumber);
            return RenumberResult::Renumbered;
        });
    });
    if (result == RenumberResult::Renumbered) stamp = renumbered;
    return result;
}

// No such bill and a Null customer both give "", so the answer does not tell whether the bill
// exists.
std::string SoldTo(const std::string& number) {
    auto rs =
        AdminConn().Execute("select [Sold to Customer] from Invoice where [Invoice Number]=" + tol::SqlQuote(number));
    if (rs->EOF_() || rs->Fields(0L).Value().isNull()) return "";
    return rt::CStr(rs->Fields(0L).Value());
}

bool ResetNumbering() {
    return ado::InTransaction(AdminConn(), [&] {
        // Counted in the same transaction as the change; a single bill ends the command before the
        // setting or the log is touched.
        if (Count("select count(1) from Invoice") > 0) return false;
        tol::SysVar::UpdateVar("POS Numbering", "#YY~#MM~$00001");
        ActivityLog::Add(AdminConn(), "Reset nomor nota.");
        return true;
    });
}

void DeleteAllTransactions() {
    ado::InTransaction(AdminConn(), [&] {
        // The rows of [fb room] are kept and only set free, with status 0 and no bill number; the
        // other tables are emptied.
        for (const char* sql :
             {"delete * from [invoice lineitems]", "delete * from Inv_Pay", "delete * from [kas kasir]",
              "delete * from [inventory products]", "delete * from Invoice", "delete * from Payments",
              "delete * from [fb room reservation]", "update [fb room] set status=0,nota=''"})
            Exec(sql);
        ActivityLog::Add(AdminConn(), "Hapus semua data transaksi.");
    });
}

// Empties two stock tables and leaves bills and payments alone.
void DeleteAllStock() {
    ado::InTransaction(AdminConn(), [&] {
        Exec("delete * from [inventory assembly]");
        Exec("delete * from Inventory");
        ActivityLog::Add(AdminConn(), "Hapus semua data master.");
    });
}

}  // namespace BillAdmin
