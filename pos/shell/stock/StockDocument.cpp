#include "pos/shell/stock/StockDocument.h"

#include <algorithm>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "pos/shell/startup/modGlobal.h"

namespace StockDocument {
namespace {

std::string SqlNumber(double v) { return tol::SqlLiteral(rt::Variant(v), tol::ColType::Double); }

// The number itself when it is free, else the number with the time (hhnn),
// else that with "-n" after it, n one past the highest such number taken.
// The numbers of the minute are read in one statement, so a busy day's
// documents save as fast as its first.
std::string FreeNumber(ado::Connection& conn, const std::string& number) {
    if (!NumberTaken(conn, number)) return number;
    const std::string timed = number + rt::Format(rt::Variant(rt::Now()), "hhnn");
    // "-" and "." are neighbours in every collation of these numbers: the
    // range holds exactly the numbers that begin with timed + "-".
    ado::RecordsetPtr rs = conn.Execute(
        "SELECT DISTINCT [Shipment ID] FROM [Inventory Products] WHERE [Shipment ID]=" + tol::SqlQuote(timed) +
        " OR ([Shipment ID]>" + tol::SqlQuote(timed + "-") + " AND [Shipment ID]<" + tol::SqlQuote(timed + ".") + ")");
    bool timedTaken = false;
    long highest = 1;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const std::string taken = rt::CStr(rs->Fields(0).Value());
        if (taken.size() == timed.size()) {
            timedTaken = true;
            continue;
        }
        const std::string suffix = taken.substr(timed.size() + 1);
        if (suffix.empty() || suffix.size() > 9 || suffix.find_first_not_of("0123456789") != std::string::npos)
            continue;
        highest = std::max(highest, std::stol(suffix));
    }
    rs->Close();
    if (!timedTaken) return timed;
    return timed + "-" + std::to_string(highest + 1);
}

void StoreLine(ado::Connection& conn, bool receipt, const std::string& number, const rt::DateTime& date,
               const Line& line) {
    const double q = (receipt ? 1 : -1) * rt::Val(line.quantity);
    ado::RecordsetPtr rs = conn.Execute("SELECT [Quantity in Stock], [Cost] FROM [Inventory] WHERE [Item Number]=" +
                                        tol::SqlQuote(line.code));
    const bool found = !line.code.empty() && !rs->EOF_();
    std::string stock = "Null", cost = "Null", total = "Null";
    if (found) {
        const double before = rt::CDbl(rt::Nz(rs->Fields("Quantity in Stock").Value(), rt::Variant(0)));
        const rt::Currency c = rt::CCur(rt::Nz(rs->Fields("Cost").Value(), rt::Variant(0)));
        stock = SqlNumber(before);
        cost = tol::SqlLiteral(rt::Variant(c), tol::ColType::Currency);
        total = tol::SqlLiteral(rt::Variant(rt::CCur(rt::Variant(q * c.toDouble()))), tol::ColType::Currency);
    }
    rs->Close();
    conn.Execute(
        "INSERT INTO [Inventory Products] ([Shipment ID], [Item Number], [Quantity Received], [Quantity In Stock], "
        "[Cost], [Warehouse Code], [Date Received], [Supplier Number], [Total Amount], [receipt_type], [receipt_by]) "
        "VALUES (" +
        tol::SqlQuote(number) + ", " + tol::SqlQuote(line.code) + ", " + SqlNumber(q) + ", " + stock + ", " + cost +
        ", " + tol::SqlQuote(gCurrentGudang) + ", " + tol::SqlLiteral(rt::Variant(date), tol::ColType::Date) +
        ", 'POS', " + total + ", 'ETC', " + tol::SqlQuote(gUserID) + ")");
    if (!found) return;
    // One statement moves the stock, so a sale of another till in between is kept.
    const std::string moved = "Nz([Quantity in Stock],0)+" + SqlNumber(q);
    conn.Execute("UPDATE [Inventory] SET [Quantity in Stock]=" + moved + ", [Gudang 1]=" + moved +
                 (receipt ? ", [qty_awal]=" + moved : std::string()) +
                 " WHERE [Item Number]=" + tol::SqlQuote(line.code));
}

}  // namespace

std::string DayNumber(bool receipt) {
    return std::string(receipt ? "ETC-I-" : "ETC-O-") + rt::Format(rt::Variant(rt::Now()), "YYMMDD");
}

bool NumberTaken(ado::Connection& conn, const std::string& number) {
    ado::RecordsetPtr rs = conn.Execute("SELECT TOP 1 [Shipment ID] FROM [Inventory Products] WHERE [Shipment ID]=" +
                                        tol::SqlQuote(number));
    const bool taken = !rs->EOF_();
    rs->Close();
    return taken;
}

std::string Save(ado::Connection& conn, bool receipt, const std::string& number, const rt::DateTime& date,
                 const std::vector<Line>& lines) {
    return ado::InTransaction(conn, [&] {
        const std::string used = FreeNumber(conn, number);
        for (const Line& line : lines) StoreLine(conn, receipt, used, date, line);
        return used;
    });
}

}  // namespace StockDocument
