#include "pos/shell/stock/StockDocument.h"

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

std::string FreeNumber(ado::Connection& conn, const std::string& number) {
    if (!NumberTaken(conn, number)) return number;
    const std::string timed = number + rt::Format(rt::Variant(rt::Now()), "hhnn");
    std::string candidate = timed;
    for (int n = 2; NumberTaken(conn, candidate); ++n) candidate = timed + "-" + std::to_string(n);
    return candidate;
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
        tol::SqlQuote(number) + ", " + tol::SqlQuote(line.code) + ", " + SqlNumber(q) + ", " + stock + ", " + cost + ", " +
        tol::SqlQuote(gCurrentGudang) + ", " + tol::SqlLiteral(rt::Variant(date), tol::ColType::Date) +
        ", 'POS', " + total + ", 'ETC', " + tol::SqlQuote(gUserID) + ")");
    if (!found) return;
    // One statement moves the stock, so a sale of another till in between is kept.
    const std::string moved = "Nz([Quantity in Stock],0)+" + SqlNumber(q);
    conn.Execute("UPDATE [Inventory] SET [Quantity in Stock]=" + moved + ", [Gudang 1]=" + moved +
                 (receipt ? ", [qty_awal]=" + moved : std::string()) + " WHERE [Item Number]=" +
                 tol::SqlQuote(line.code));
}

}  // namespace

std::string DayNumber(bool receipt) {
    return std::string(receipt ? "ETC-I-" : "ETC-O-") + rt::Format(rt::Variant(rt::Now()), "YYMMDD");
}

bool NumberTaken(ado::Connection& conn, const std::string& number) {
    ado::RecordsetPtr rs =
        conn.Execute("SELECT TOP 1 [Shipment ID] FROM [Inventory Products] WHERE [Shipment ID]=" + tol::SqlQuote(number));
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
