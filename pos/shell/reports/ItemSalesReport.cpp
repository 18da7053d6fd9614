#include "pos/shell/reports/ItemSalesReport.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/SalesData.h"
#include "pos/shell/startup/modGlobal.h"

namespace rpt {
namespace {

const char* const kRuler = "---`-------------`-----------------------------`--------------`-------------`--------------";

std::string TotalCell(const ItemTotals& t, double v) { return t.set ? AmountCell(v) : std::string(); }

// The bills whose lines count: paid and not voided.
BillSet CountedBills(const rt::DateTime& from, const rt::DateTime& to) {
    BillSet counted;
    ForEachBill(from, to, "", [&](const Bill& b) {
        if (b.paid && !b.voided) counted.insert(b.number);
    });
    return counted;
}

// Category names by code.
std::unordered_map<std::string, std::string> CategoryNames() {
    std::unordered_map<std::string, std::string> names;
    auto rs = ado::Recordset::Create();
    rs->Open("select kode,category from [inventory categories]", gAdoConnection);
    for (; !rs->EOF_(); rs->MoveNext()) names.emplace(rt::UCase(TextOf(rs->Fields(0L).Value())), TextOf(rs->Fields(1L).Value()));
    return names;
}

}  // namespace

ItemSalesReport::ItemSalesReport(bool perCategory)
    : perCategory_(perCategory),
      title_(perCategory ? "LAPORAN PENJUALAN - PER KELOMPOK BARANG" : "LAPORAN PENJUALAN - PER JENIS BARANG") {
    SetUpDocument(preview_, true);
    rpt_.oPreview = &preview_;
    rpt_.SetXY(0, 0);
}

void ItemSalesReport::PageHead() {
    ++page_;
    lines_ = 6;
    StartPage(preview_);
    rpt_.CalcColWidth(kLeft, kRuler);
    rpt_.PrintXY(kLeft, 0.5f, title_);
    rpt_.PrintXY(kLeft, rpt_.row() + rpt_.Sp(), "Dari Tanggal: " + HeadDate(from_));
    // Two cells apart, so that the end of the period does not run into its start.
    rpt_.PrintXY(rpt_.col() + 2 * rpt_.FontWidth, rpt_.row(), "s/d Tanggal : " + HeadDate(to_));
    if (perCategory_)
        rpt_.PrintXY(rpt_.col() + 2.0f, rpt_.row(), "Page: " + std::to_string(page_));
    else
        rpt_.PrintXY(rpt_.col(), rpt_.row(), "       Page: " + std::to_string(page_));
    rpt_.PrLN(rpt_.row() + rpt_.Sp(), kRuler);
    const float y = rpt_.row() + rpt_.Sp();
    const char* const heads[] = {"No", "Item Number", "Description", ">Gross Amount", ">Disc Amt", ">Net Amount"};
    for (int i = 0; i < 6; ++i) rpt_.PrCol(i, y, heads[i]);
    rpt_.PrLN(y + rpt_.Sp(), kRuler);
    Bold(preview_, false);
}

void ItemSalesReport::PrintItem(long row, const std::string& item, const std::string& description,
                                const ItemTotals& t) {
    rpt_.PrLN(rpt_.row() + rpt_.Sp(), std::to_string(row) + kSep + item + kSep + description + kSep +
                                          TotalCell(t, t.gross) + kSep + TotalCell(t, t.discount) + kSep + TotalCell(t, t.net));
}

void ItemSalesReport::PrintTotals(const std::string& label, const ItemTotals& t, bool closingRuler) {
    Bold(preview_, true);
    rpt_.PrLN(rpt_.row() + rpt_.Sp(), kRuler);
    const float y = rpt_.row() + rpt_.Sp();
    rpt_.PrCol(2, y, label);
    rpt_.PrCol(3, y, TotalCell(t, t.gross));
    rpt_.PrCol(4, y, TotalCell(t, t.discount));
    rpt_.PrCol(5, y, TotalCell(t, t.net));
    rpt_.SetXY(rpt_.col(), y);
    if (closingRuler) rpt_.PrLN(y + rpt_.Sp(), kRuler);
    Bold(preview_, false);
}

void ItemSalesReport::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    HourGlass hourglass;
    from_ = dateFrom;
    to_ = dateTo;
    const std::string paid = PaidWithin(dateFrom, dateTo);
    ado::RecordsetPtr rs;
    try {
        rs = ado::Recordset::Create();
        const std::string sql =
            perCategory_ ? "select s.[Category],i.[Invoice Number],i.[Item Number],i.[Description],i.[Quantity],"
                           "i.[Price],i.[Discount] from [Invoice Lineitems] i "
                           " LEFT JOIN [Inventory] s ON i.[Item Number]=s.[item number] "
                           " Where i.[Invoice Number] " + paid + " order by s.[Category],i.[Item Number] "
                         : "select Null,[Invoice Number],[Item Number],[Description],[Quantity],[Price],[Discount] "
                           "from [Invoice Lineitems] Where [Invoice Number] " + paid + " order by [Item Number] ";
        rs->Open(sql, gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        if (rs->EOF_()) {
            NoDataFound();
            return;
        }
    } catch (...) {
        ReportError("load_main_table");
        return;
    }
    try {
        const BillSet counted = CountedBills(dateFrom, dateTo);
        const auto names = perCategory_ ? CategoryNames() : std::unordered_map<std::string, std::string>();
        PageHead();
        long row = 0;
        ItemTotals grand, category;
        std::string currentCategory;
        bool inCategory = false;
        // The category and item of the current line, each read once.
        std::string cat, item;
        auto readKey = [&] {
            if (perCategory_) cat = TextOf(rs->Fields(0L).Value());
            item = TextOf(rs->Fields(2L).Value());
        };
        readKey();
        while (!rs->EOF_()) {
            if (perCategory_ && (!inCategory || cat != currentCategory)) {
                if (inCategory) {
                    PrintTotals("SUB TOTAL : ", category, false);
                    lines_ += 3;
                    grand.Add(category);
                }
                const auto name = names.find(rt::UCase(cat));
                Bold(preview_, true);
                rpt_.PrintXY(kLeft, rpt_.row() + rpt_.Sp(), " ");
                rpt_.PrintXY(kLeft, rpt_.row() + rpt_.Sp(),
                             "KELOMPOK : [" + cat + "]  " + (name == names.end() ? std::string() : name->second));
                rpt_.PrLN(rpt_.row() + rpt_.Sp(), kRuler);
                Bold(preview_, false);
                lines_ += 3;
                row = 0;
                category = ItemTotals();
                currentCategory = cat;
                inCategory = true;
            }
            const std::string groupItem = item;
            const std::string description = TextOf(rs->Fields(3L).Value());
            if (!perCategory_) ++row;
            ItemTotals totals;
            while (!rs->EOF_() && item == groupItem && (!perCategory_ || cat == currentCategory)) {
                if (counted.count(TextOf(rs->Fields(1L).Value()))) {
                    const LineSums line = LineAmounts(NumberOf(rs->Fields(4L).Value()), NumberOf(rs->Fields(5L).Value()),
                                                      NumberOf(rs->Fields(6L).Value()), 0);
                    totals.Add({true, line.gross, line.discount, line.net()});
                }
                rs->MoveNext();
                if (!rs->EOF_()) readKey();
            }
            if (perCategory_) ++row;
            PrintItem(row, groupItem, description, totals);
            if (perCategory_) {
                ++lines_;
                category.Add(totals);
            } else {
                lines_ += 3;
                grand.Add(totals);
            }
            if (lines_ > kLastLine) PageHead();
        }
        if (perCategory_) {
            PrintTotals("SUB TOTAL : ", category, false);
            lines_ += 3;
            grand.Add(category);
        }
        PrintTotals("GRAND TOTAL: ", grand, true);
        rs.reset();
        preview_.Show();
    } catch (...) {
        ReportError(perCategory_ ? "Preview@c_rpt_JualItemCat" : "Preview@c_rpt_JualItem");
    }
}

}  // namespace rpt
