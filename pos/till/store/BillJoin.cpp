#include "pos/till/store/BillJoin.h"

#include "core/framework/RowAccess.h"
#include "core/framework/SqlQuote.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/ActivityLog.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace BillJoin {
namespace {

// The columns of a bill line that a join copies, besides its bill number.
const char* const kLineColumns =
    "[item number],[quantity],[Unit],[Description],[Price],[Discount],[Taxable],[Ship Qty],"
    "[Comments],[Cost],[Warehouse Code],[Revenue Acct ID],[Amount],[Currency Code],[Currency Rate],"
    "[Discount Amount],[Multi Unit],[MU Qty],[MU Harga],[PPN Amount],[Nett Amount],[SC Amount]";

using TillSql::Exec;

[[noreturn]] void Refuse(const std::string& text) { throw rt::Error(5, text, "ProsesJoin"); }

// The master's row of table copied under the joined bill's number, every
// other column as stored. The master has one row there at most; none copies
// nothing.
void CopyRow(ado::Connection& conn, const std::string& table, const std::string& master, const std::string& number) {
    tol::RowReader stored(conn, "select * from [" + table + "] where [Invoice Number]=" + tol::SqlQuote(master));
    if (!stored.Next()) return;
    tol::RowWrite row(nullptr);
    const ado::ColumnSet& columns = stored.Columns();
    for (size_t i = 0; i < columns.columns.size(); ++i)
        row.Set(columns.columns[i].name, stored.Value(static_cast<int>(i)));
    row.Set("Invoice Number", number);
    tol::InsertRow(conn, table, row);
}

}  // namespace

std::string QuotedList(const std::vector<std::string>& bills) {
    std::string list;
    for (const std::string& b : bills) list += (list.empty() ? "" : ",") + tol::SqlQuote(b);
    return list;
}

Joined Join(const std::vector<BillStamp::Stamp>& listed, const modNota::Numbering& numbering) {
    if (listed.empty()) Refuse("Belum diisi daftar nota !");
    std::vector<std::string> bills;
    for (const BillStamp::Stamp& b : listed) bills.push_back(b.number);
    const std::string L = QuotedList(bills);
    const std::string M = tol::SqlQuote(bills.front());
    ado::Connection& conn = *gAdoConnection;
    return TillRetry::Run(conn, bills.front(), "ProsesJoin", [&] {
        ado::Transaction tx(conn);
        Joined joined;
        for (const BillStamp::Stamp& b : listed) {
            switch (TillSql::StateOf(conn, b.number)) {
            case TillSql::BillState::Missing: Refuse("Nota " + b.number + " tidak ada.");
            case TillSql::BillState::Paid: Refuse("Nota " + b.number + " sudah dibayar, tidak bisa digabung.");
            case TillSql::BillState::Cancelled: Refuse("Nota " + b.number + " sudah dibatalkan, tidak bisa digabung.");
            case TillSql::BillState::Open: break;
            }
            BillStamp::Check(conn, b.number, b);
        }
        // The joined bill charges every listed bill's lines at the master's rates.
        const BillFigures::Figures figures =
            BillFigures::Of(BillFigures::StoredLines(conn, L), BillFigures::ChargedRates(conn, bills.front(), Refuse));
        const std::string number = modNota::DrawNumber(
            conn, numbering, [&](const std::string& n) { CopyRow(conn, "Invoice", bills.front(), n); });
        const std::string N = tol::SqlQuote(number);
        CopyRow(conn, "FB Room Reservation", bills.front(), number);
        // The lines in the order they had, bill by bill, with the figures
        // they were stored with; then the header's figures.
        Exec(std::string("INSERT INTO [Invoice Lineitems]([Invoice number],") + kLineColumns + ") SELECT " + N + "," +
             kLineColumns + " FROM [Invoice Lineitems] WHERE [Invoice Number] in (" + L +
             ") ORDER BY [Invoice Number],[Line Number]");
        BillFigures::Store(conn, number, figures);
        Exec("UPDATE Invoice set [Payment Terms]='CANCELED',Paid=-1 where [invoice number] in (" + L + ")");
        Exec("UPDATE [FB Room] set nota=" + N + " where nota=" + M);
        // The listed bills are closed now: each lets go of its tables,
        // to another open bill booked there or free.
        for (const std::string& bill : bills)
            for (const std::string& sql : TillSql::LeaveTablesSql(bill)) Exec(sql);
        // The master's table holds the joined bill, also when it held
        // another bill of the list (the last new bill of a split does).
        Exec("UPDATE [FB Room] set status=1,nota=" + N +
             " where [Room Code] in (select [Room Number] from [FB Room Reservation] where [Invoice Number]=" + N +
             ")");
        joined.booking = BillBooking::CurrentIn(conn, number);
        ActivityLog::Add(conn, "Gabung bill nomor " + L + " ke " + number);
        joined.number = number;
        // The stamp, the header and the lines are read with the commit.
        joined.bill = BillStamp::OfCommittingWithLines(tx, number);
        return joined;
    });
}

}  // namespace BillJoin
