/*
 * Builds and runs the SQL by which bill commands test, lock and read a bill and hand over its
 * tables. Exec, Count and BillExists use the shared connection; the lock and the state reads take
 * the caller's. The functions ending in Sql only return text, which the caller runs in its own
 * transaction.
 */
#include "pos/till/store/TillSql.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modGlobal.h"

namespace TillSql {

void Exec(const std::string& sql) { gAdoConnection->Execute(sql); }

long Count(const std::string& sql) {
    auto rs = gAdoConnection->Execute(sql);
    return rs->EOF_() ? 0 : rt::CLng(rs->Fields(0L).Value());
}

bool BillExists(const std::string& number, bool paidOnly) {
    return Count(std::string("select count(1) from Invoice where ") + (paidOnly ? "Paid<>0 and " : "") +
                 "[Invoice Number]=" + tol::SqlQuote(number)) != 0;
}

std::string LockBillSql(const std::string& number) {
    return "update Invoice set Paid=Paid where [Invoice Number]=" + tol::SqlQuote(number);
}

void LockBill(ado::Connection& conn, const std::string& number) { conn.Execute(LockBillSql(number)); }

BillState StateOf(ado::Connection& conn, const std::string& number) {
    LockBill(conn, number);
    return StateNow(conn, number);
}

BillState StateNow(ado::Connection& conn, const std::string& number) {
    auto rs = conn.Execute("select Paid,[Payment Terms] from Invoice where [Invoice Number]=" + tol::SqlQuote(number));
    if (rs->EOF_()) return BillState::Missing;
    return StateOf(rs->Fields(0L).Value(), rs->Fields(1L).Value());
}

BillState StateOf(const rt::Variant& paid, const rt::Variant& terms) {
    // A Null Paid counts as open, and the terms matter only once Paid is set: an unpaid bill with
    // CANCELED terms is still Open.
    if (paid.isNull() || !rt::CBool(paid)) return BillState::Open;
    return !terms.isNull() && rt::EqualsNoCase(rt::Trim(rt::CStr(terms)), "CANCELED") ? BillState::Cancelled
                                                                                      : BillState::Paid;
}

namespace {

// The tables a bill is booked on.
std::string BookedOn(const std::string& no) {
    return "[room code] in (select [room number] from [fb room reservation] where [invoice number]=" + no + ")";
}

std::string Named(const std::string& table) { return table.empty() ? "" : " and [room code]=" + tol::SqlQuote(table); }

}  // namespace

std::string LockTablesSql(const std::string& number, const std::string& table) {
    const std::string no = tol::SqlQuote(number);
    return "update [fb room] set status=status where (nota=" + no + " or " + BookedOn(no) + ")" + Named(table);
}

std::vector<std::string> LeaveTablesSql(const std::string& number, const std::string& table) {
    const std::string no = tol::SqlQuote(number);
    // A table already showing another bill's nota is left out even when this bill is booked on it,
    // so closing one bill cannot take the table from the other.
    const std::string held = "(nota=" + no + " or ((nota='' or nota is null) and " + BookedOn(no) + "))" + Named(table);
    // Tied to the table row being updated; min gives one value, Null when no other open bill is
    // booked there.
    const std::string otherBill =
        "(select min(r.[invoice number]) from [fb room reservation] r inner join invoice i on "
        "r.[invoice number]=i.[invoice number] where r.[room number]=[fb room].[room code] and "
        "r.[invoice number]<>" +
        no + " and (i.paid=0 or i.paid is null))";
    // Order matters. Say T3 has nota A1, and A4 and A6 are open and booked there: the second
    // statement sets nota to A4, so the third no longer matches T3. With no such bill the second
    // skips T3 and the third frees it.
    return {LockTablesSql(number, table),
            "update [fb room] set status=1,nota=" + otherBill + " where " + held + " and " + otherBill + " is not null",
            "update [fb room] set status=0,nota='' where " + held};
}

}  // namespace TillSql
