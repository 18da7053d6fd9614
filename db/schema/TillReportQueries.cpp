// The till's sales and stock analyses. The till runs their SELECTs itself
// (TillReportQueries.h); the scratch tables and the saved queries that fill
// them stay in a new database for programs that call them.
//
// TMP_ITEM_PALING_LAKU holds one row per item, ranked: [Urut] numbers the
// rows in the order the query inserts them, so a report that reads the table
// ordered by [Urut] gets the ranking the query chose (the best sellers by
// quantity sold, then amount, then item number; the worst sellers the other
// way round, every item of the master included, the unsold ones at 0).
// TMP_RL_JUAL holds the profit analysis (the till works it out in a SELECT of
// its own, TillReports.cpp).
// sp_stock_trans makes tmp_stock_trans: per item the stock at the start and
// end of a period and what was sold, received and issued within it.
#include "db/schema/TillReportQueries.h"

#include <string>

#include "db/schema/Schema.h"

namespace tillreportqueries {

const db::Table kItemRanking{"TMP_ITEM_PALING_LAKU",
                             "CREATE TABLE [TMP_ITEM_PALING_LAKU] ([Urut] COUNTER, [Item Number] TEXT(50), "
                             "[Description] TEXT(255), [TotalQty] DOUBLE, [TotalAmount] DOUBLE)"};

const db::Table kProfit{"TMP_RL_JUAL",
                        "CREATE TABLE [TMP_RL_JUAL] ([Item Number] TEXT(50), [Description] TEXT(255), "
                        "[TotalQty] DOUBLE, [H Beli] DOUBLE, [H Jual] DOUBLE, [Profit] DOUBLE)"};

// The lines sold in a period: lines of paid bills dated within it, bills that
// a split or a join cancelled left out.
std::string SoldLinesSql(const std::string& from, const std::string& to) {
    return "SELECT l.[Item Number] AS [Item Number], l.[Description] AS [Description], l.[Quantity] AS [Quantity], "
           "l.[Amount] AS [Amount] FROM [Invoice Lineitems] AS l INNER JOIN [Invoice] AS v "
           "ON l.[Invoice Number]=v.[Invoice Number] WHERE v.[Invoice Date]>=" +
           from + " AND v.[Invoice Date]<=" + to + " AND v.[Paid]=True AND UCase(Nz(v.[Payment Terms],''))<>'CANCELED'";
}

// SELECT with its first `top` rows only (0: all).
std::string Select(int top) { return top > 0 ? "SELECT TOP " + std::to_string(top) + " " : "SELECT "; }

// Every stock movement of an item with its date and signed quantity (above 0
// in): the till's receipts and issues ('T', 'K') and the lines of paid bills
// ('J'), which the payment deducts from the stock.
const db::View kStockMoves{
    "qry_stock_moves",
    "SELECT p.[Item Number] AS [Item Number], p.[Date Received] AS Tanggal, p.[Quantity Received] AS Qty, "
    "IIf(p.[Quantity Received]>0,'T','K') AS Jenis FROM [Inventory Products] AS p WHERE p.[receipt_type]='ETC' "
    "UNION ALL SELECT l.[Item Number], v.[Invoice Date], -Nz(l.[Quantity],0), 'J' "
    "FROM [Invoice Lineitems] AS l INNER JOIN [Invoice] AS v ON l.[Invoice Number]=v.[Invoice Number] "
    "WHERE v.[Paid]=True AND UCase(Nz(v.[Payment Terms],''))<>'CANCELED'"};

// The sum of an item's movements that meet a condition on the movement m.
std::string MovesOf(const std::string& condition) {
    return "Nz((SELECT Sum(m.Qty) FROM qry_stock_moves AS m WHERE m.[Item Number]=i.[Item Number] AND " + condition +
           "),0)";
}

// The stock movement's columns, put INTO a table when into is not empty.
std::string StockMovementSql(const std::string& from, const std::string& to, const std::string& into) {
    const std::string within = "m.Tanggal>=" + from + " AND m.Tanggal<=" + to;
    return "SELECT i.[Item Number] AS [item number], i.[Description] AS [description], "
           "Nz(i.[Quantity In Stock],0)-" +
           MovesOf("m.Tanggal>=" + from) +
           " AS qty_awal, "
           "Nz(i.[Quantity In Stock],0)-" +
           MovesOf("m.Tanggal>" + to) +
           " AS qty_akhir, "
           "-" +
           MovesOf(within + " AND m.Jenis='J'") + " AS qty_jual, " + MovesOf(within + " AND m.Jenis='T'") +
           " AS qty_terima, "
           "-" +
           MovesOf(within + " AND m.Jenis='K'") + " AS qty_keluar" + into +
           " FROM [Inventory] AS i ORDER BY i.[Item Number]";
}

// The saved queries fill the scratch tables for programs that call them.
const char* const kIntoRanking =
    "INSERT INTO TMP_ITEM_PALING_LAKU ([Item Number],[Description],[TotalQty],[TotalAmount]) ";

const db::Query kBestSellers{
    "qry_itempalinglaku", {"pFrom", "pTo"}, kIntoRanking + db::SellersRankingSql(true, 0, "[pFrom]", "[pTo]")};
const db::Query kWorstSellers{
    "qry_ItemPalingTdkLaku", {"pFrom", "pTo"}, kIntoRanking + db::SellersRankingSql(false, 0, "[pFrom]", "[pTo]")};
const db::Query kStockTrans{
    "sp_stock_trans", {"pFrom", "pTo"}, StockMovementSql("[pFrom]", "[pTo]", " INTO tmp_stock_trans")};

}  // namespace tillreportqueries

std::string db::SellersRankingSql(bool best, int top, const std::string& from, const std::string& to) {
    using namespace tillreportqueries;
    if (best)
        return Select(top) +
               "s.[Item Number] AS [Item Number], Max(s.[Description]) AS [Description], "
               "Sum(Nz(s.[Quantity],0)) AS Qty, Sum(Nz(s.[Amount],0)) AS Amount FROM (" +
               SoldLinesSql(from, to) +
               ") AS s GROUP BY s.[Item Number] "
               "ORDER BY Sum(Nz(s.[Quantity],0)) DESC, Sum(Nz(s.[Amount],0)) DESC, s.[Item Number]";
    return Select(top) +
           "i.[Item Number] AS [Item Number], i.[Description] AS [Description], Nz(s.[TotalQty],0) AS Qty, "
           "Nz(s.[TotalAmount],0) AS Amount FROM [Inventory] AS i LEFT JOIN (SELECT t.[Item Number] AS [Item Number], "
           "Sum(Nz(t.[Quantity],0)) AS [TotalQty], Sum(Nz(t.[Amount],0)) AS [TotalAmount] FROM (" +
           SoldLinesSql(from, to) +
           ") AS t GROUP BY t.[Item Number]) AS s ON i.[Item Number]=s.[Item Number] "
           "ORDER BY Nz(s.[TotalQty],0), Nz(s.[TotalAmount],0), i.[Item Number]";
}

std::string db::StockMovementSql(const std::string& from, const std::string& to) {
    return tillreportqueries::StockMovementSql(from, to, "");
}
