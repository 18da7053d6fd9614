#include "pos/till/store/BillJoin.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/TillSql.h"

namespace BillJoin {
namespace {

// The columns of a bill line that a join copies, besides its bill number.
const char* const kLineColumns =
    "[item number],[quantity],[Unit],[Description],[Price],[Discount],[Taxable],[Ship Qty],"
    "[Comments],[Cost],[Warehouse Code],[Revenue Acct ID],[Amount],[Currency Code],[Currency Rate],"
    "[Discount Amount],[Multi Unit],[MU Qty],[MU Harga],[PPN Amount],[Nett Amount],[SC Amount]";

using modNota::kNumberDraws;

using TillSql::BillExists;
using TillSql::Exec;

[[noreturn]] void Refuse(const std::string& text) { throw rt::Error(5, text, "ProsesJoin"); }

// The next free bill number: one that another till stored meanwhile moves
// the numbering on.
std::string FreeBillNumber(const modNota::Numbering& numbering) {
    for (int draw = 0; draw < kNumberDraws; ++draw) {
        const std::string n = numbering.NextNumber();
        if (!BillExists(n)) return n;
        numbering.Advance();
    }
    Refuse("Nomor nota tidak bisa diambil.");
}

}  // namespace

std::string QuotedList(const std::vector<std::string>& bills) {
    std::string list;
    for (const std::string& b : bills) list += (list.empty() ? "" : ",") + tol::SqlQuote(b);
    return list;
}

std::string Join(const std::vector<BillStamp::Stamp>& listed, const modNota::Numbering& numbering) {
    if (listed.empty()) Refuse("Belum diisi daftar nota !");
    if (!numbering.NextNumber || !numbering.Advance) Refuse("The bill numbering is not set.");
    std::vector<std::string> bills;
    for (const BillStamp::Stamp& b : listed) bills.push_back(b.number);
    const std::string L = QuotedList(bills);
    const std::string M = tol::SqlQuote(bills.front());
    ado::Connection& conn = *gAdoConnection;
    return ado::InTransaction(conn, [&] {
        for (const BillStamp::Stamp& b : listed) {
            switch (TillSql::StateOf(conn, b.number)) {
            case TillSql::BillState::Missing: Refuse("Nota " + b.number + " tidak ada.");
            case TillSql::BillState::Paid: Refuse("Nota " + b.number + " sudah dibayar, tidak bisa digabung.");
            case TillSql::BillState::Cancelled: Refuse("Nota " + b.number + " sudah dibatalkan, tidak bisa digabung.");
            case TillSql::BillState::Open: break;
            }
            BillStamp::Check(conn, b.number, b);
        }
        const std::string number = FreeBillNumber(numbering);
        const std::string N = tol::SqlQuote(number);
        Exec("DROP TABLE IF EXISTS TMP_BILL");
        Exec("SELECT * INTO TMP_BILL FROM Invoice where [invoice number]=" + M);
        Exec("UPDATE TMP_BILL SET [Invoice Number]=" + N);
        Exec("INSERT INTO Invoice Select * from TMP_BILL");
        Exec("DROP TABLE IF EXISTS TMP_ROOM");
        Exec("SELECT * INTO TMP_ROOM FROM [FB Room Reservation] where [invoice number]=" + M);
        Exec("UPDATE TMP_ROOM SET [Invoice Number]=" + N);
        Exec("INSERT INTO [FB Room Reservation] SELECT * FROM TMP_ROOM");
        Exec("DROP TABLE IF EXISTS TMP_ITEMS");
        Exec("SELECT * INTO TMP_ITEMS FROM [Invoice lineitems] where [invoice number] in (" + L + ")");
        // The lines in the order they had, bill by bill.
        Exec(std::string("INSERT INTO [Invoice Lineitems]([Invoice number],") + kLineColumns + ") SELECT " + N + "," +
             kLineColumns + " FROM TMP_ITEMS ORDER BY [Invoice Number],[Line Number]");
        Exec("UPDATE Invoice set [Payment Terms]='CANCELED',Paid=-1 where [invoice number] in (" + L + ")");
        Exec("UPDATE [FB Room] set nota=" + N + " where nota=" + M);
        Exec("UPDATE [FB Room] set nota='',status=0 where nota in (" + L + ")");
        // The master's table holds the joined bill, also when it held
        // another bill of the list (the last new bill of a split does).
        Exec("UPDATE [FB Room] set status=1,nota=" + N +
             " where [Room Code] in (select [Room Number] from [FB Room Reservation] where [Invoice Number]=" + N +
             ")");
        numbering.Advance();
        return number;
    });
}

}  // namespace BillJoin
