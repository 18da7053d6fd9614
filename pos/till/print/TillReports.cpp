#include "pos/till/print/TillReports.h"

#include <initializer_list>

#include "platform/ado/Connection.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/c_rpt_Simple.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace TillReports {
namespace {

// One column of a report: its width, and its number format (none: a text column).
struct ReportColumn {
    int width;
    const char* format = nullptr;
};

// The report's ruler and formats from its columns, each entry ended by a back-quote.
void Lay(c_rpt_Simple& report, std::initializer_list<ReportColumn> columns) {
    std::string garis, format;
    for (const ReportColumn& c : columns) {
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

// The two dates of a saved-query call.
std::string PeriodArguments(const rt::DateTime& from, const rt::DateTime& to) {
    return modString::SqlDateTime(rt::Variant(from)) + "," + modString::SqlDateTime(rt::Variant(to));
}

void Execute(const std::string& sql) { gAdoConnection->Execute(sql); }

}  // namespace

bool AskPeriod(rt::DateTime& from, rt::DateTime& to) {
    {
        frmDateFromTo prompt;
        prompt.exec();
    }
    if (gReturnValue.empty()) return false;
    const size_t bar = gReturnValue.find('|');
    from = rt::CDate(rt::Variant(gReturnValue.substr(0, bar)));
    to = rt::CDate(rt::Variant(bar == std::string::npos ? std::string() : gReturnValue.substr(bar + 1)));
    return true;
}

void FillSellers(Sellers which, const rt::DateTime& from, const rt::DateTime& to) {
    Execute("delete * from TMP_ITEM_PALING_LAKU");
    Execute(std::string(which == Sellers::Best ? "exec qry_itempalinglaku " : "exec qry_ItemPalingTdkLaku ") +
            PeriodArguments(from, to));
}

// The first ten rows in the order the saved query ranked them.
std::string SellersSql() {
    return "select  top 10 [Item Number],[Description],TotalQty as Qty, TotalAmount as Amount "
           "from TMP_ITEM_PALING_LAKU order by [Urut]";
}

void PreviewSellers(Sellers which) {
    c_rpt_Simple report;
    Lay(report, {{15}, {45}, {6, "##0.##"}, {11, "###,###,##0"}, {10, "###,##0.##"}});
    Show(report, SellersSql(),
         which == Sellers::Best ? "DAFTAR 10 ITEM PALING LAKU" : "DAFTAR 10 ITEM PALING TIDAK LAKU");
}

void FillProfit(const rt::DateTime& from, const rt::DateTime& to) {
    Execute("delete * from TMP_RL_JUAL");
    Execute("INSERT INTO TMP_RL_JUAL"
            " SELECT a.[Item Number], a.[Description], Sum(a.Quantity) as TotalQty,"
            "  0 as [H Beli], SUM([Amount]) as [H Jual],  0 as Profit  "
            " FROM [Invoice Lineitems] a"
            " Where a.[Invoice Number] "
            " in (select [invoice number] from payments "
            " where [date paid]>= " + modString::SqlDateTime(rt::Variant(from)) +
            " and [date paid]<=" + modString::SqlDateTime(rt::Variant(to)) + ")"
            " group by a.[item number],a.description");
    Execute("UPDATE TMP_RL_JUAL t, [inventory] i"
            " SET [H Beli]=TotalQty*i.Cost, "
            " [Profit]=[H Jual]-(TotalQty*i.Cost) where t.[item number]=i.[item number]");
}

void PreviewProfit() {
    c_rpt_Simple report;
    Lay(report, {{15}, {31}, {8, "####0.##"}, {14, "##,###,###,##0"}, {14, "##,###,###,##0"}, {14, "##,###,###,##0"}});
    Show(report, "select [Item Number],[Description],TotalQty as Qty, [H Beli],[H Jual],[Profit] from TMP_RL_JUAL",
         "LAPORAN RUGI-LABA PENJUALAN");
}

void FillStockTrans(const rt::DateTime& from, const rt::DateTime& to) {
    try {
        Execute("drop table tmp_stock_trans");
    } catch (const std::exception&) {
        // No table of an earlier run: the fill below makes it.
    }
    try {
        Execute("sp_stock_trans " + PeriodArguments(from, to));
    } catch (const std::exception& e) {
        // Passed over: the list shows whatever tmp_stock_trans holds, and the
        // error log says why.
        modError::LogError(0, e.what(), "FillStockTrans", "TOLVANE");
    }
}

void PreviewStockTrans() {
    c_rpt_Simple report;
    Lay(report, {{15}, {25}, {11, "###,###,##0"}, {10, "###,##0.##"}, {10, "###,##0.##"}, {10, "###,##0.##"},
                 {10, "###,##0.##"}});
    Show(report,
         "select [item number],[description],qty_awal as awal,qty_akhir as akhir,qty_jual as jual,"
         "qty_terima as terima,qty_keluar as keluar from tmp_stock_trans",
         "DAFTAR KELUAR MASUK BARANG");
}

void PreviewStock(StockOrder order) {
    // The first two columns change places and widths between the two lists.
    const bool byCode = order == StockOrder::ByCode;
    c_rpt_Simple report;
    Lay(report, {{byCode ? 15 : 45}, {byCode ? 35 : 5}, {6, "##0.##"}, {11, "###,###,##0"}, {10, "###,##0.##"},
                 {10, "###,##0.##"}, {10, "###,##0.##"}});
    const std::string rest = ",[discount percent] as [Disc%], retail as Harga,qty_awal,"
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
    FillSellers(which, from, to);
    PreviewSellers(which);
}

void RunProfit() {
    rt::DateTime from, to;
    if (!AskPeriod(from, to)) return;
    rpt::HourGlass hourglass;
    FillProfit(from, to);
    PreviewProfit();
}

void RunStockTrans() {
    rt::DateTime from, to;
    if (!AskPeriod(from, to)) return;
    {
        rpt::HourGlass hourglass;
        FillStockTrans(from, to);
    }
    PreviewStockTrans();
}

}  // namespace TillReports
