// What the stock and sales reports read beyond the tables: the saved query of
// the stock movement lists, and the indexes by which the sales reports find
// the lines and payments of a period's bills.
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"

namespace {

// One row per item line of the till's stock documents (receipts and issues,
// [receipt_type] "ETC"): the item, the document's date, the item's
// description, the signed quantity (above 0 in, below 0 out) and the
// document number.
const db::View kBarangInOut{
    "qry_BarangInOut",
    "SELECT p.[Item Number] AS [Item Number], p.[Date Received] AS Tanggal, i.[Description] AS [Description], "
    "p.[Quantity Received] AS QtyRecv, p.[Shipment ID] AS NoBukti "
    "FROM [Inventory Products] p LEFT JOIN [Inventory] i ON p.[Item Number] = i.[Item Number] "
    "WHERE p.[receipt_type] = 'ETC'"};

const db::StarterStep kSalesReportIndexes{
    "sales report indexes", [](ado::Connection& conn, const db::CreateOptions&) {
        conn.Execute("CREATE INDEX [Invoice Lineitems Invoice Number] ON [Invoice Lineitems] ([Invoice Number])");
        conn.Execute("CREATE INDEX [Payments Date Paid] ON [Payments] ([Date Paid])");
    }};

}  // namespace
