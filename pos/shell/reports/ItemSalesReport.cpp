/*
 * Reads the lines of the bills paid in a period, folds them into one row per item, sorts the rows
 * and prints them with totals on a preview. Preview drives the run: it loads and sorts everything
 * first, then calls PageHead, PrintItem and PrintTotals in print order. PageHead has to come
 * before the first row, since it sets the columns and the line count. The printing methods share
 * the writer's current row, each starting one line below the last. Both report kinds take this
 * path, with perCategory_ switching the grouping on.
 */
#include "pos/shell/reports/ItemSalesReport.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/reports/ReportFrame.h"
#include "pos/shell/reports/SalesData.h"
#include "pos/shell/startup/modGlobal.h"

namespace rpt {
namespace {

const char* const kRuler =
    "---`-------------`-----------------------------`--------------`-------------`--------------";

// An unset sum gives an empty cell rather than a 0, which tells an item without counted sales from
// one whose sales add up to nothing.
std::string TotalCell(const ItemTotals& t, rt::Currency v) { return t.set ? AmountCell(v) : std::string(); }

// The bills whose lines count: paid and not voided.
BillSet CountedBills(const rt::DateTime& from, const rt::DateTime& to) {
    // A payment in the period is not enough: the bill's own paid and voided flags decide here, so
    // the lines query can return bills that are missing from this set.
    BillSet counted;
    ForEachBill(PaidWithin(from, to), "", [&](const Bill& b) {
        if (b.paid && !b.voided) counted.insert(b.number);
    });
    return counted;
}

// Category names by code.
std::unordered_map<std::string, std::string> CategoryNames() {
    // Keys are upper-cased, and the lookup in Preview upper-cases its code too; both must stay
    // alike or names go missing. For codes that differ only in case, the first one read is kept.
    std::unordered_map<std::string, std::string> names;
    auto rs = ado::Recordset::Create();
    rs->Open("select kode,category from [inventory categories]", gAdoConnection);
    for (; !rs->EOF_(); rs->MoveNext())
        names.emplace(rt::UCase(TextOf(rs->Fields(0L).Value())), TextOf(rs->Fields(1L).Value()));
    return names;
}

// One row of the report: an item as its first line names it, its category
// ("" when it has none) and the sums of its lines on counted bills (unset
// when it was sold only on bills that do not count).
struct ItemRow {
    std::string item, description, category;
    ItemTotals totals;
};

// The category of every item, by item number.
ByCode<std::string> ItemCategories() {
    ByCode<std::string> categories;
    auto rs = ado::Recordset::Create();
    rs->Open("select [item number],[category] from [inventory]", gAdoConnection, ado::adOpenForwardOnly,
             ado::adLockReadOnly);
    for (; !rs->EOF_(); rs->MoveNext())
        categories.emplace(TextOf(rs->Fields(0L).Value()), TextOf(rs->Fields(1L).Value()));
    return categories;
}

// The items of the period's lines, each once, in the order first read; the
// lines are summed into their item as they come, so no sort of the lines is needed.
std::vector<ItemRow> ReadItemRows(ado::Recordset& rs, const BillSet& counted, const ByCode<std::string>* categories) {
    std::vector<ItemRow> rows;
    // Holds indexes, not pointers, because rows may move its elements when it grows.
    ByCode<size_t> at;  // item number -> its row
    std::string bill;
    // The first flag forces a lookup for the first line even when its bill number is empty and so
    // equals the initial value of bill.
    bool billCounts = false, first = true;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // The lines come bill by bill: the counted bills are looked up once per bill.
        std::string number = TextOf(rs.Fields(0L).Value());
        if (first || number != bill) {
            billCounts = counted.count(number) > 0;
            bill = std::move(number);
            first = false;
        }
        std::string item = TextOf(rs.Fields(1L).Value());
        // rows.size() is the index a new item is about to get, so a row must be appended whenever
        // the insertion succeeds. With two items known, a third is stored as 2 and lands in
        // rows[2].
        auto [found, added] = at.try_emplace(item, rows.size());
        if (added) {
            ItemRow row;
            row.description = TextOf(rs.Fields(2L).Value());
            if (categories) {
                // Looked up before item is moved into the row below; an item not found keeps an
                // empty category.
                const auto c = categories->find(item);
                if (c != categories->end()) row.category = c->second;
            }
            row.item = std::move(item);
            rows.push_back(std::move(row));
        }
        // The row exists by now even if the bill does not count, so such an item is still listed,
        // with empty amounts.
        if (billCounts) {
            const LineSums line = LineOf(rs.Fields(3L).Value(), rs.Fields(4L).Value());
            rows[found->second].totals.Add({true, line.gross, line.discount, line.net()});
        }
    }
    return rows;
}

}  // namespace

ItemSalesReport::ItemSalesReport(bool perCategory)
    : perCategory_(perCategory),
      title_(perCategory ? "LAPORAN PENJUALAN - PER KELOMPOK BARANG" : "LAPORAN PENJUALAN - PER JENIS BARANG") {
    SetUpDocument(preview_, true);
    // The writer prints through this pointer to the member preview_, so it has to be set before
    // anything is printed.
    rpt_.oPreview = &preview_;
    rpt_.SetXY(0, 0);
}

void ItemSalesReport::PageHead() {
    ++page_;
    lines_ = 6;
    // StartPage leaves the font bold for the whole head; the Bold call at the end returns to
    // regular type for the rows.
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
                                          TotalCell(t, t.gross) + kSep + TotalCell(t, t.discount) + kSep +
                                          TotalCell(t, t.net));
}

// Prints a ruler and then the sums under the amount columns, with the label in the description
// column.
void ItemSalesReport::PrintTotals(const std::string& label, const ItemTotals& t, bool closingRuler) {
    Bold(preview_, true);
    rpt_.PrLN(rpt_.row() + rpt_.Sp(), kRuler);
    const float y = rpt_.row() + rpt_.Sp();
    rpt_.PrCol(2, y, label);
    rpt_.PrCol(3, y, TotalCell(t, t.gross));
    rpt_.PrCol(4, y, TotalCell(t, t.discount));
    rpt_.PrCol(5, y, TotalCell(t, t.net));
    // Puts the writer back on the totals row, because whatever is printed next takes its position
    // from row().
    rpt_.SetXY(rpt_.col(), y);
    if (closingRuler) rpt_.PrLN(y + rpt_.Sp(), kRuler);
    Bold(preview_, false);
}

void ItemSalesReport::Preview(const rt::DateTime& dateFrom, const rt::DateTime& dateTo) {
    HourGlass hourglass;
    // Kept in members because each page head prints the period again.
    from_ = dateFrom;
    to_ = dateTo;
    ado::RecordsetPtr rs;
    try {
        rs = ado::Recordset::Create();
        // The order by is required: ReadItemRows looks a bill up again only when the number
        // changes between neighbouring lines.
        rs->Open(
            "select [Invoice Number],[Item Number],[Description],[Amount],[Discount Amount] "
            "from [Invoice Lineitems] Where [Invoice Number] " +
                PaidWithin(dateFrom, dateTo) + " order by [Invoice Number]",
            gAdoConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
        // Only a period without lines ends here; lines that all belong to uncounted bills still
        // give a report.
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
        const ByCode<std::string> categories = perCategory_ ? ItemCategories() : ByCode<std::string>();
        std::vector<ItemRow> items = ReadItemRows(*rs, counted, perCategory_ ? &categories : nullptr);
        // All lines are summed in items now, so the recordset can go before sorting and printing.
        rs.reset();
        // By item number, within their category in the second report, as the
        // database orders codes (letter case ignored; no category first).
        std::sort(items.begin(), items.end(), [this](const ItemRow& a, const ItemRow& b) {
            // The category decides first and the item number breaks ties. Without this order the
            // loop below would open the same category more than once.
            const int c = perCategory_ ? rt::StrComp(a.category, b.category, 1) : 0;
            return c != 0 ? c < 0 : rt::StrComp(a.item, b.item, 1) < 0;
        });
        const auto names = perCategory_ ? CategoryNames() : std::unordered_map<std::string, std::string>();
        PageHead();
        long row = 0;
        ItemTotals grand, category;
        // Points into items, which must not change while the loop runs.
        const ItemRow* categoryHead = nullptr;  // the first item of the current category
        for (const ItemRow& it : items) {
            // Ignores letter case as the sort does, so "a1" and "A1" share one head and one
            // sub-total.
            if (perCategory_ && (!categoryHead || !rt::EqualsNoCase(it.category, categoryHead->category))) {
                // Closes the category before; the grand total takes whole categories here, not
                // single items, so nothing is added twice.
                if (categoryHead) {
                    PrintTotals("SUB TOTAL : ", category, false);
                    lines_ += 3;
                    grand.Add(category);
                }
                // A code without a name still gets its head, with nothing after the brackets.
                const auto name = names.find(rt::UCase(it.category));
                Bold(preview_, true);
                rpt_.PrintXY(kLeft, rpt_.row() + rpt_.Sp(), " ");
                rpt_.PrintXY(
                    kLeft, rpt_.row() + rpt_.Sp(),
                    "KELOMPOK : [" + it.category + "]  " + (name == names.end() ? std::string() : name->second));
                rpt_.PrLN(rpt_.row() + rpt_.Sp(), kRuler);
                Bold(preview_, false);
                lines_ += 3;
                row = 0;
                category = ItemTotals();
                categoryHead = &it;
            }
            ++row;
            PrintItem(row, it.item, it.description, it.totals);
            if (perCategory_) {
                // A row counts 1 here: a page head makes 6 and a category head 9, so the 42nd row
                // of that category brings 51 and starts a new page.
                ++lines_;
                category.Add(it.totals);
            } else {
                // A row counts 3 here, so from 6 the fifteenth brings 51 and starts a new page.
                lines_ += 3;
                grand.Add(it.totals);
            }
            // Tested after the row is printed, so when the last item fills the page, the totals
            // follow under a fresh head.
            if (lines_ > kLastLine) PageHead();
        }
        // The last category has no following head to close it, so its sub-total is printed and
        // added here.
        if (perCategory_) {
            PrintTotals("SUB TOTAL : ", category, false);
            lines_ += 3;
            grand.Add(category);
        }
        PrintTotals("GRAND TOTAL: ", grand, true);
        // Reached only when every page is complete; an error before this is logged and no preview
        // is shown.
        preview_.Show();
    } catch (...) {
        ReportError(perCategory_ ? "Preview@c_rpt_JualItemCat" : "Preview@c_rpt_JualItem");
    }
}

}  // namespace rpt
