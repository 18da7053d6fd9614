/*
 * Turns each sales or stock analysis into one SELECT and previews it through the generic tabular
 * report. A Run function asks for the period and passes it to a Preview function, which lays out
 * the columns and shows the SQL text under a title. The column list given to Lay has to match the
 * SELECT in number and order, so the two change together. The period reaches the SQL as date
 * literals.
 */
#include "pos/till/print/TillReports.h"

#include <initializer_list>

#include "db/schema/TillReportQueries.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/c_rpt_Simple.h"
#include "pos/shell/startup/modGlobal.h"

namespace TillReports {
namespace {

// One column of a report: its width, and its number format (none: a text column).
struct ReportColumn {
    // Counted in characters; each number format used below is exactly as long as its width.
    int width;
    const char* format = nullptr;
};

// The report's ruler and formats from its columns, each entry ended by a back-quote.
void Lay(c_rpt_Simple& report, std::initializer_list<ReportColumn> columns) {
    std::string garis, format;
    for (const ReportColumn& c : columns) {
        // A column {6, "##0.##"} adds six dashes to the ruler and ##0.## to the formats, while a
        // text column such as {15} adds fifteen dashes to both.
        garis += rt::String(c.width, '-') + rpt::kSep;
        format += (c.format ? std::string(c.format) : rt::String(c.width, '-')) + rpt::kSep;
    }
    report.setGaris(garis);
    report.setFormat(format);
}

void Show(c_rpt_Simple& report, const std::string& sql, const std::string& title) {
    report.setRecordSource(sql);
    report.setJudul(title);
    report.Preview();
}

// A bound of the period as a date literal.
std::string Period(const rt::DateTime& at) { return modString::SqlDateTime(rt::Variant(at)); }

}  // namespace

bool AskPeriod(rt::DateTime& from, rt::DateTime& to) {
    {
        // The dialog answers through the global gReturnValue, not through exec, and the inner
        // block destroys it before the answer is read.
        frmDateFromTo prompt;
        prompt.exec();
    }
    if (gReturnValue.empty()) return false;
    // The answer holds both dates as start|end, split at the first bar. After a cancel, from and
    // to keep their old values.
    const size_t bar = gReturnValue.find('|');
    from = rt::CDate(rt::Variant(gReturnValue.substr(0, bar)));
    to = rt::CDate(rt::Variant(bar == std::string::npos ? std::string() : gReturnValue.substr(bar + 1)));
    return true;
}

std::string SellersSql(Sellers which, const rt::DateTime& from, const rt::DateTime& to) {
    // The count of 10 is also written into both titles in PreviewSellers.
    return db::SellersRankingSql(which == Sellers::Best, 10, Period(from), Period(to));
}

void PreviewSellers(Sellers which, const rt::DateTime& from, const rt::DateTime& to) {
    c_rpt_Simple report;
    Lay(report, {{15}, {45}, {6, "##0.##"}, {11, "###,###,##0"}, {10, "###,##0.##"}});
    Show(report, SellersSql(which, from, to),
         which == Sellers::Best ? "DAFTAR 10 ITEM PALING LAKU" : "DAFTAR 10 ITEM PALING TIDAK LAKU");
}

// An item that is not in the master, or has no cost there, shows no cost and
// no profit. No figure is Null: the report tells a number column by its values.
std::string ProfitSql(const rt::DateTime& from, const rt::DateTime& to) {
    // The inner query sums per item and description, so an item sold under two descriptions gets
    // two rows. Testing the bill with IN, not a join, counts a bill with two payments in the
    // period once. For 3 sold at 7500 in all with a cost of 2000, H Beli is 6000 and Profit 1500.
    // The LEFT JOIN keeps items that Inventory lacks, whose Null cost Nz turns into 0.
    return "SELECT s.[Item Number] AS [Item Number], s.[Description] AS [Description], s.TotalQty AS Qty,"
           " Nz(s.TotalQty*i.Cost, 0) AS [H Beli], s.[H Jual] AS [H Jual],"
           " Nz(s.[H Jual]-s.TotalQty*i.Cost, 0) AS [Profit]"
           " FROM (SELECT a.[Item Number] AS [Item Number], a.[Description] AS [Description],"
           "  Nz(Sum(a.Quantity), 0) AS TotalQty, Nz(Sum(a.[Amount]), 0) AS [H Jual]"
           "  FROM [Invoice Lineitems] AS a WHERE a.[Invoice Number] IN (SELECT [Invoice Number] FROM Payments"
           "  WHERE [Date Paid]>=" +
           Period(from) + " AND [Date Paid]<=" + Period(to) +
           ")"
           "  GROUP BY a.[Item Number], a.[Description]) AS s"
           " LEFT JOIN [Inventory] AS i ON s.[Item Number]=i.[Item Number]"
           " ORDER BY s.[Item Number], s.[Description]";
}

void PreviewProfit(const rt::DateTime& from, const rt::DateTime& to) {
    c_rpt_Simple report;
    Lay(report, {{15}, {31}, {8, "####0.##"}, {14, "##,###,###,##0"}, {14, "##,###,###,##0"}, {14, "##,###,###,##0"}});
    Show(report, ProfitSql(from, to), "LAPORAN RUGI-LABA PENJUALAN");
}

std::string StockTransSql(const rt::DateTime& from, const rt::DateTime& to) {
    // The outer SELECT fixes the column order that PreviewStockTrans lays out.
    return "SELECT [item number],[description],qty_awal AS awal,qty_akhir AS akhir,qty_jual AS jual,"
           "qty_terima AS terima,qty_keluar AS keluar FROM (" +
           db::StockMovementSql(Period(from), Period(to)) + ") AS m ORDER BY [item number]";
}

void PreviewStockTrans(const rt::DateTime& from, const rt::DateTime& to) {
    c_rpt_Simple report;
    Lay(report, {{15},
                 {25},
                 {11, "###,###,##0"},
                 {10, "###,##0.##"},
                 {10, "###,##0.##"},
                 {10, "###,##0.##"},
                 {10, "###,##0.##"}});
    Show(report, StockTransSql(from, to), "DAFTAR KELUAR MASUK BARANG");
}

void PreviewStock(StockOrder order) {
    // The first two columns change places and widths between the two lists.
    const bool byCode = order == StockOrder::ByCode;
    c_rpt_Simple report;
    // Both layouts give the first two columns 50 characters together (15+35 or 45+5), so the
    // number columns start at the same place in either list.
    Lay(report, {{byCode ? 15 : 45},
                 {byCode ? 35 : 5},
                 {6, "##0.##"},
                 {11, "###,###,##0"},
                 {10, "###,##0.##"},
                 {10, "###,##0.##"},
                 {10, "###,##0.##"}});
    // Shared tail of both lists: it starts with a comma and ends at Order by, so the caller must
    // append the sort column. An opening stock of 20 with 14 left gives a qty_trans of 6; stock
    // that has grown gives a negative one.
    const std::string rest =
        ",[discount percent] as [Disc%], retail as Harga,qty_awal,"
        "qty_awal-[quantity in stock] as qty_trans,[quantity in stock] as qty_akhir "
        " from Inventory Order by ";
    if (byCode)
        Show(report, "select [Item Number],[Description] " + rest + "[item number]", "DAFTAR STOCK - URUT ITEM NUMBER");
    else
        Show(report, "select [Description] ,[Item Number]" + rest + "[Description]",
             "DAFTAR STOCK - URUT ITEM DESCRIPTION");
}

void RunSellers(Sellers which) {
    rt::DateTime from, to;
    if (!AskPeriod(from, to)) return;
    PreviewSellers(which, from, to);
}

void RunProfit() {
    rt::DateTime from, to;
    if (!AskPeriod(from, to)) return;
    // Created only after the period is confirmed, and held until the preview returns.
    rpt::HourGlass hourglass;
    PreviewProfit(from, to);
}

void RunStockTrans() {
    rt::DateTime from, to;
    if (!AskPeriod(from, to)) return;
    PreviewStockTrans(from, to);
}

}  // namespace TillReports
