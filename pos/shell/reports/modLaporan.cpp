/*
 * Prints four stock lists from one query, differing in order, columns and filter. Each public
 * routine goes through Run, which checks the password, asks for the period and calls
 * PrintStockList; a direct call of PrintStockList skips both questions. The statement, the ruler
 * and the formats are matched by column position, so a column moved in one has to move in the
 * others.
 */
#include "pos/shell/reports/modLaporan.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/frmDateFromTo.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/c_rpt_Simple.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

namespace modLaporan {
namespace {

// Runs of dashes of the given lengths, each followed by a back-quote.
std::string Runs(std::initializer_list<int> lengths) {
    // {8, 26} gives eight dashes, a back-quote, 26 dashes and a back-quote: two complete pieces,
    // so such strings can be joined end to end.
    std::string s;
    for (int n : lengths) s += rt::String(n, '-') + rpt::kSep;
    return s;
}

// Ruler and formats in two halves each, which PrintStockList joins. The halves need not break at
// the same column; only the joined strings have to agree.
struct Layout {
    std::string garis1, garis2, format1, format2;
};

// Item, date, description, quantity, document.
Layout ByItemLayout() {
    // Quantity is the fourth of five columns, so "#,##0" is the fourth format piece. The dash runs
    // in the formats only hold the places of the text columns.
    return {Runs({15, 15, 25}), Runs({8, 26}), Runs({15, 15, 25}), std::string("#,##0") + rpt::kSep + Runs({26})};
}

// Document, date, quantity, item, description.
Layout ByDocumentLayout() {
    // Here quantity comes third. Widths are taken from the ruler, so the item column is 17 wide
    // although its format run has 18 dashes.
    return {Runs({15, 15, 8, 17}), Runs({26}), Runs({15, 15}) + "#,##0" + rpt::kSep + Runs({18}), Runs({26})};
}

std::string Range(const rt::DateTime& from, const rt::DateTime& to) {
    return " where [Tanggal] between " + modString::SqlDateTime(rt::Variant(from)) + " and " +
           modString::SqlDateTime(rt::Variant(to));
}

const char* TitleOf(StockList list) {
    switch (list) {
    case StockList::ByDate: return "DAFTAR TERIMA BARANG - URUT TANGGAL";
    case StockList::ByDocument: return "DAFTAR TERIMA BARANG - URUT NOMOR BUKTI";
    case StockList::ByItem: return "DAFTAR TERIMA BARANG - URUT ITEM";
    default: return "DAFTAR KELUAR BARANG - URUT NOMOR BUKTI";
    }
}

// The administrator password, the period, then the list; the report reports
// its own errors, and a period that cannot be read is shown here.
void Run(StockList list) {
    if (!modPOS::CheckAdminPassword()) return;
    {
        // The block destroys the prompt before the report starts; its answer stays behind in
        // gReturnValue.
        frmDateFromTo prompt;
        prompt.exec();
    }
    // An empty answer ends the routine without a report or a message.
    if (gReturnValue.empty()) return;
    try {
        // The answer reads "start|end". Without a bar the whole text is taken as the start and the
        // end is left as an empty text.
        const size_t bar = gReturnValue.find('|');
        const rt::DateTime from = rt::CDate(rt::Variant(gReturnValue.substr(0, bar)));
        const rt::DateTime to =
            rt::CDate(rt::Variant(bar == std::string::npos ? std::string() : gReturnValue.substr(bar + 1)));
        PrintStockList(list, from, to);
    } catch (const std::exception&) {
        modError::ShowError();
    }
}

}  // namespace

std::string StockListSql(StockList list, const rt::DateTime& from, const rt::DateTime& to) {
    switch (list) {
    case StockList::ByDate:
        // The star takes the columns in the query's own order, and ByItemLayout depends on that
        // order.
        return "select * from qry_BarangInOut" + Range(from, to) + " order by [Tanggal],[item number]";
    case StockList::ByDocument:
        return "select NoBukti,Tanggal,[QtyRecv],[Item Number],[Description] from qry_BarangInOut" + Range(from, to) +
               " order by [NoBukti],[Tanggal],[item number]";
    case StockList::ByItem:
        return "select [Item Number],[Tanggal],[Description],QtyRecv,NoBukti from qry_BarangInOut" + Range(from, to) +
               " order by [Item Number],[Tanggal]";
    default:
        // Goods out are the movements with a negative quantity. The alias changes only the
        // column's head: an issue of 5 still prints as -5, and the total is negative.
        return std::string(
                   "select NoBukti,Tanggal,[QtyRecv] as QtyOut,[Item Number],[Description] from qry_BarangInOut") +
               " where [Tanggal] between " + modString::SqlDateTime(rt::Variant(from)) + " " + " and " +
               modString::SqlDateTime(rt::Variant(to)) + " and QtyRecv<0" +
               " order by [NoBukti],[Tanggal],[item number]";
    }
}

void PrintStockList(StockList list, const rt::DateTime& from, const rt::DateTime& to) {
    rpt::HourGlass hourglass;
    // The lists by date and by item share a layout; the two by document number share the other.
    const Layout layout = list == StockList::ByDate || list == StockList::ByItem ? ByItemLayout() : ByDocumentLayout();
    c_rpt_Simple report;
    report.setRecordSource(StockListSql(list, from, to));
    report.setGaris(layout.garis1);
    // The setter replaces the whole string, so the second half is joined to what the getter
    // returns.
    report.setGaris(report.Garis() + layout.garis2);
    report.setFormat(layout.format1);
    report.setFormat(report.Format() + layout.format2);
    report.setJudul(TitleOf(list));
    report.Preview();
}

void ReceiptsByDate() { Run(StockList::ByDate); }
void ReceiptsByDocument() { Run(StockList::ByDocument); }
void ReceiptsByItem() { Run(StockList::ByItem); }
void IssuesByDocument() { Run(StockList::IssuesByDocument); }

}  // namespace modLaporan
